/*
 * Puts `IceAbility` frost on single cells or around one. `FreezeAround` calls `FreezeCell` for
 * each neighbour, which either covers the chip that is there or, in an empty cell, has
 * `FillWithIce` put in a frozen dummy chip. Both ways end in `FreezeChip`, so the power must be
 * one that `IceAbility` has pictures for.
 */
#include "match3/elements/ice/Freezing.h"

#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/ice/IceAbility.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

void Freezing::FreezeChip(Ref<Chip> chip, int power)
{
    const auto ice = ContentAssistant::main->GetItem<IceAbility>(Constants::ICE_ABILITY);
    chip->AddAbility(ice);
    ice->Initialize(power);
}

void Freezing::FillWithIce(Ref<Slot> slot, int power)
{
    // The ice sits on a chip, so an empty cell gets a dummy one to carry it.
    const auto dummy = ContentAssistant::main->GetItem<Chip>(Constants::DUMMY_CHIP, slot->WorldPosition());
    FreezeChip(dummy, power);
    slot->SetChip(dummy);
}

bool Freezing::SlotClear(Ref<Slot> slot)
{
    return !slot->GetShell() && !slot->GetLock() && !slot->GetAbility<HoneyAbility>() && !slot->GetBlock();
}

void Freezing::FreezeCell(Ref<Slot> slot, int power)
{
    // The null test comes first because `SlotClear` dereferences the slot.
    if (!slot || !SlotClear(slot) || slot->GetObstacle())
        return;
    const Ref<Chip> chip = slot->GetChip();
    if (!chip)
        FillWithIce(slot, power);
    else if (!chip->GetAbility<IceAbility>() && !chip->GetComponent<Ground>())
        FreezeChip(chip, power);
}

void Freezing::ShowFrost(Vec3 position)
{
    ContentAssistant::main->GetItem(Constants::FROST_BOOM_EFFECT, position);
    ElementKit::PlaySound("frostboom");
}

void Freezing::FreezeAround(Position cell, Vec3 position)
{
    ShowFrost(position);
    // Around (3,3) this takes (3,2), (2,3), (4,3) and (3,4); the centre isn't touched.
    for (const Position offset : {Position{0, -1}, {-1, 0}, {1, 0}, {0, 1}})
        FreezeCell(FieldAssistant::main->GetSlot(cell + offset));
}

} // namespace Match3Engine
