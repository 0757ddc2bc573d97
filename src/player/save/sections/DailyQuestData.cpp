#include "player/save/sections/DailyQuestData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"
#include "events/daily/QuestAction.h"
#include "match3/board/Constants.h"

void DailyQuestData::SimpleChipMatched::Describe(engine::TypeBuilder<SimpleChipMatched>& type)
{
    ENGINE_FIELDS(type, chipType, amount);
}

void DailyQuestData::BombCreated::Describe(engine::TypeBuilder<BombCreated>& type)
{
    ENGINE_FIELDS(type, chipColor, amount);
}

void DailyQuestData::CurrentQuestConfigure::Describe(engine::TypeBuilder<CurrentQuestConfigure>& type)
{
    ENGINE_FIELDS(type, IndexDiff, questIndex, isInitialized, isComplete, Action, ChipType, ChipColor, currentStepIndex,
                  currentStepisComplete, currentStepCollected, currentStepGoal, currentStepRewardBoxSize);
}

void DailyQuestData::Describe(engine::TypeBuilder<DailyQuestData>& type)
{
    ENGINE_FIELDS(type, RemoveDefaultTag, lifeSendTimeStampList, LastDailyQuestEndingTime, CurrentDailyQuestEndingTime,
                  LastWeekdayQuestIndex, LastWeekendsQuestIndex, MatchSimpleChip, CreateBombStripped, CreateBombFish,
                  CreateBombSquare, CreateBombRainbow, QuestToday);
}

void DailyQuestData::Update()
{
    Pending();
}

void DailyQuestData::Apply()
{
    Pending();
}
