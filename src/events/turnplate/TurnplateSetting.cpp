/*
 * Looks up prizes and chances in the wheel settings by linear search on ids. Both public getters
 * go through Wheel, and a missing id gives null instead of an error. The pointers they return lead
 * into this resource's own vectors, so they hold only while the resource lives and those vectors
 * are not changed.
 */
#include "events/turnplate/TurnplateSetting.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

ENGINE_TYPE(TurnplateSetting, engine::Resource);

void TurnplateSetting::TurnplateData::Describe(engine::TypeBuilder<TurnplateData>& type)
{
    ENGINE_FIELDS(type, desKeyIndex, rewardNode);
}

void TurnplateSetting::TurnplatePropertyData::Describe(engine::TypeBuilder<TurnplatePropertyData>& type)
{
    ENGINE_FIELDS(type, turnplateStepId, propertyList);
}

void TurnplateSetting::TurnplateRewardsList::Describe(engine::TypeBuilder<TurnplateRewardsList>& type)
{
    ENGINE_FIELDS(type, turnplateId, turnplateStepRewardsData, turnplateStepPropertyData);
}

void TurnplateSetting::Describe(engine::TypeBuilder<TurnplateSetting>& type)
{
    ENGINE_FIELDS(type, offset24, AllTurnplateRewardsSettings, compensationOfPastryBag, compensationOfCakeSpade);
}

const TurnplateSetting::TurnplateRewardsList* TurnplateSetting::Wheel(int id) const
{
    const auto found = std::ranges::find(AllTurnplateRewardsSettings, id, &TurnplateRewardsList::turnplateId);
    return found == AllTurnplateRewardsSettings.end() ? nullptr : &*found;
}

const std::vector<TurnplateSetting::TurnplateData>* TurnplateSetting::GetTurnplateStepRewardsListById(int id) const
{
    const TurnplateRewardsList* wheel = Wheel(id);
    // A wheel that exists but has no prizes gives a pointer to an empty list, not null.
    return wheel ? &wheel->turnplateStepRewardsData : nullptr;
}

const std::vector<float>* TurnplateSetting::GetPropertyList(int id, int step) const
{
    const TurnplateRewardsList* wheel = Wheel(id);
    if (!wheel)
        return nullptr;
    // The step must match exactly: with steps 0 and 1 stored, asking for 2 gives null, not the
    // chances of step 1.
    const auto found =
        std::ranges::find(wheel->turnplateStepPropertyData, step, &TurnplatePropertyData::turnplateStepId);
    return found == wheel->turnplateStepPropertyData.end() ? nullptr : &found->propertyList;
}
