/*
 * Sets up the supply of jam rolls from the level's data and answers what the inherited drop logic
 * asks about them. The type read at the start decides later whether rolls are offered and whether
 * a new one gets a chestnut.
 */
#include "match3/elements/drops/JamRollMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/board/ChipType.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/drops/JamRoll.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/session/rules/LevelMiniLogic.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(JamRollMiniLogic, Component);

void JamRollMiniLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    // Comes before the early return, so it holds for levels without jam roll data too.
    _complete = true;
    _energyId = ChipType::JamRoll;
    if (!fieldData.jamRollChips)
        return;
    _type = fieldData.jamRollChips->type;
    _bornChance = fieldData.jamRollChips->chance;
    _maxOnField = fieldData.jamRollChips->max;
}

int JamRollMiniLogic::CountOnField() const
{
    return FieldAssistant::GetCachedItemsCount<JamRoll>();
}

bool JamRollMiniLogic::IsOwn(const Chip& chip) const
{
    return chip.id == ChipType::JamRoll;
}

void JamRollMiniLogic::Offer(bool on)
{
    // Turning the offer off is passed on for either type; only turning it on is refused.
    if (on && _type != Plain)
        Log("Frozen jam rolls drop only from generators that name them");
    else
        DropMiniLogic::Offer(on);
}

void JamRollMiniLogic::OnBorn(Ref<Chip> chip)
{
    if (_type == Frozen)
        IceChestnutAbility::AddTo(chip);
}

} // namespace Match3Engine
