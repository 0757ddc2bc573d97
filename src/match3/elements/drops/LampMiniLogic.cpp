/*
 * Tracks how many carried items have been born against the level's goal. Items on the field at the
 * start count as born. `WantsMore` refuses more once a finite goal is met, which is also when
 * `Update` marks the logic complete.
 */
#include "match3/elements/drops/LampMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/board/ChipType.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/ice/IceMushroom.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/rules/LevelMiniLogic.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int Endless = -1;

}

ENGINE_TYPE(LampMiniLogic, Component);

void LampMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    if (!fieldData.carryChips)
        return;
    _tile = fieldData.carryChips->tile;
    _maxOnField = fieldData.carryChips->max;
    _total = _goal = fieldData.carryChips->total;
    // With a total of 5 and 2 items already placed, `_goal` stays 5, `_bornCount` starts at 2 and
    // `_total` drops to 3.
    _bornCount = CountOnField();
    updateTotalCount();
}

void LampMiniLogic::ResetAll()
{
    DropMiniLogic::ResetAll();
    _total = 0;
    updateNutsCount();
}

void LampMiniLogic::updateTotalCount()
{
    updateNutsCount();
    // Each call takes the current field count off again; `updateNutsCount` does a plain recount.
    if (_total != Endless)
        _total = std::max(_total - _nutsCount, 0);
}

void LampMiniLogic::Update()
{
    DropMiniLogic::Update();
    // An endless supply has a goal of -1, so it is complete from the first update.
    if (_bornCount >= _goal)
        _complete = true;
}

void LampMiniLogic::OnDestroy()
{
    Offer(false);
    DropMiniLogic::OnDestroy();
}

int LampMiniLogic::CountOnField() const
{
    if (_tile == ChipType::IceMushroom)
        return FieldAssistant::GetCachedItemsCount<IceMushroom>();
    // Lamps and milkshakes share a class, and so a count.
    return _tile == ChipType::Lamp || _tile == ChipType::ChipMilkShake ? FieldAssistant::GetCachedItemsCount<Lamp>()
                                                                       : 0;
}

bool LampMiniLogic::IsOwn(const Chip& chip) const
{
    return chip.id == _tile;
}

bool LampMiniLogic::WantsMore() const
{
    return (_total == Endless || _bornCount < _goal) && DropMiniLogic::WantsMore();
}

void LampMiniLogic::Offer(bool on)
{
    EnableExtraChips(on);
}

} // namespace Match3Engine
