/*
 * Makes the daily quest resources known to the engine and answers questions about a ladder by step
 * index. The per-step getters all go through Step, which folds the index back into the ladder, so
 * a caller can pass a running step counter as it is. On an empty ladder Step gives null, and the
 * getters then answer with zero, None or an empty list.
 */
#include "events/daily/DailyQuestSettings.h"

#include "engine/reflect/Describe.h"
#include "player/gifts/WeightedGifts.h"

using namespace engine;

ENGINE_TYPE(DailyQuestStepsRewardItemData, Resource);
ENGINE_TYPE(DailyQuestStepsConfigure, Resource);
ENGINE_TYPE(DailyQuestSettings, Resource);
ENGINE_TYPE(DailyQuestPresetSettings, Resource);

void DailyQuestStepsRewardItemData::Describe(TypeBuilder<DailyQuestStepsRewardItemData>& type)
{
    ENGINE_FIELDS(type, index, QuestGoal, QuestCollected, giftBoxSize, singleGiftNodeList);
}

void DailyQuestStepsConfigure::Describe(TypeBuilder<DailyQuestStepsConfigure>& type)
{
    ENGINE_FIELDS(type, dailyQuestStepsRewardItemData);
}

const DailyQuestStepsRewardItemData* DailyQuestStepsConfigure::Step(int index) const
{
    const int count = StepCount();
    if (count == 0)
        return nullptr;
    // Adding count before the second remainder keeps a negative index in range: with 5 steps, 7
    // gives 2 and -1 gives (-1 + 5) % 5 = 4.
    const int wrapped = ((index % count) + count) % count;
    return dailyQuestStepsRewardItemData[wrapped].get();
}

int DailyQuestStepsConfigure::GetCurrentStepQuestGoal(int index) const
{
    const auto* step = Step(index);
    return step ? step->QuestGoal : 0;
}

int DailyQuestStepsConfigure::GetCurrentStepQuestCollected(int index) const
{
    const auto* step = Step(index);
    return step ? step->QuestCollected : 0;
}

GiftBoxSize DailyQuestStepsConfigure::GetCurrentStepQuestAwardsGiftBox(int index) const
{
    const auto* step = Step(index);
    return step ? step->giftBoxSize : GiftBoxSize::None;
}

const std::vector<Asset<WeightedGiftNode>>& DailyQuestStepsConfigure::GetCurrentStepQuestAwards(int index) const
{
    // Static because the result is returned by reference: a local list would be gone by the time
    // the caller read it.
    static const std::vector<Asset<WeightedGiftNode>> none;
    const auto* step = Step(index);
    return step ? step->singleGiftNodeList : none;
}

void DailyQuestSettings::Describe(TypeBuilder<DailyQuestSettings>& type)
{
    ENGINE_FIELDS(type, index, QuestAction, QuestTargetChipType, QuestTargetChipColor, dailyQuestStepsConfigure,
                  QuestAmount, QuestAmountByStep, activateLocalQuestSystem);
}

void DailyQuestPresetSettings::Describe(TypeBuilder<DailyQuestPresetSettings>& type)
{
    ENGINE_FIELDS(type, dailyQuestSettings);
}

Asset<DailyQuestSettings> DailyQuestPresetSettings::Entry(int entry) const
{
    // An entry does not wrap as a step does: with six quests listed, entry 6 gives null, not the
    // first quest.
    if (entry < 0 || entry >= static_cast<int>(dailyQuestSettings.size()))
        return nullptr;
    return dailyQuestSettings[entry];
}
