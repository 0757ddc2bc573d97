/*
 * Drops pebble-like chips as the level's trashChips record asks. Initialize reads the kind, the
 * total and the limit on the field, then takes the chips already there off the total. The
 * overrides tell DropMiniLogic which chips are its own, how many there are, whether more are
 * wanted and what a newborn one gets.
 */
#include "match3/blockers/drops/NonMatchableMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/pebbles/Pebble.h"
#include "match3/blockers/pebbles/PebbleLikeCoin.h"
#include "match3/blockers/pebbles/PebbleLikeJar.h"
#include "match3/blockers/pebbles/PebbleLikePig.h"
#include "match3/blockers/pebbles/PebbleLikeShell.h"
#include "match3/blockers/pebbles/PebbleLikeVase.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"

using namespace engine;

namespace Match3Engine {

namespace {
/// The level's code for pebbles in a frosty burr.
constexpr int IceChestnutTile = 1;
} // namespace

ENGINE_TYPE(NonMatchableMiniLogic, Component);

void NonMatchableMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    _complete = true;
    const TrashChips settings = fieldData.trashChips.value_or(TrashChips());
    _tile = settings.tile;
    _total = settings.total;
    _maxOnField = settings.max;
    // Comes after the fields are set, as the count needs _tile to know which kind to look for.
    updateTotalCount();
}

void NonMatchableMiniLogic::OnDestroy()
{
    Offer(false);
    DropMiniLogic::OnDestroy();
}

void NonMatchableMiniLogic::updateTotalCount()
{
    // With a total of 10 and 4 on the field, 6 are left to drop; with 12 there, the clamp gives 0.
    // Endless must be left alone, or -1 would also end up as 0 and stop the drop.
    if (_total != Endless)
        _total = std::max(_total - CountOnField(), 0);
}

int NonMatchableMiniLogic::ItemId() const
{
    // Frosty pebbles are Pebble chips too, so they share that id and its count.
    return _tile == IceChestnutTile ? int{ChipType::Pebble} : _tile;
}

int NonMatchableMiniLogic::CountOnField() const
{
    switch (ItemId()) {
    case ChipType::Pebble: return FieldAssistant::GetCachedItemsCount<Pebble>();
    case ChipType::Coin: return FieldAssistant::GetCachedItemsCount<PebbleLikeCoin>();
    case ChipType::PebbleLikeJar: return FieldAssistant::GetCachedItemsCount<PebbleLikeJar>();
    case ChipType::PebbleLikePig: return FieldAssistant::GetCachedItemsCount<PebbleLikePig>();
    case ChipType::PebbleLikeShell: return FieldAssistant::GetCachedItemsCount<PebbleLikeShell>();
    case ChipType::PebbleLikeVase: return FieldAssistant::GetCachedItemsCount<PebbleLikeVase>();
    default: return 0;
    }
}

bool NonMatchableMiniLogic::IsOwn(const Chip& chip) const
{
    return chip.id == ItemId();
}

bool NonMatchableMiniLogic::WantsMore() const
{
    return (_total == Endless || _bornCount < _total) && DropMiniLogic::WantsMore();
}

void NonMatchableMiniLogic::OnBorn(Ref<Chip> chip)
{
    if (_tile != IceChestnutTile)
        return;
    IceChestnutAbility::AddTo(chip);
    chip->bonus = Chip::BonusType::Bonus;
}

} // namespace Match3Engine
