/*
 * Moves the daily quest's state between its controller and the save. Update copies the
 * controller's fields into the record and Apply copies them back, both doing nothing while there
 * is no controller. The list of life requests is the exception, as it goes from the record to the
 * controller in both. A field added to the record needs its place in Describe, Update and Apply
 * alike.
 */
#include "player/save/sections/DailyQuestData.h"

#include "engine/reflect/Describe.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/DailyQuestSettings.h"
#include "events/daily/QuestAction.h"
#include "match3/board/Constants.h"
#include "player/gifts/WeightedGifts.h"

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
    // The step settings and the list of rewards are left out here, so neither is written; the
    // step's index, goal, collected amount and box size are.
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
    // Leaving early keeps the record as it was read, rather than filling it with defaults.
    if (!DailyQuestController::HasInstance())
        return;
    DailyQuestController& quests = *DailyQuestController::Instance();
    RemoveDefaultTag = quests.RemoveDefaultTag;
    // The clan screens keep the answered life requests here, in the save itself: the controller follows them.
    quests.lifeSendTimeStampList = lifeSendTimeStampList;
    LastDailyQuestEndingTime = quests.LastDailyQuestEndingTime;
    CurrentDailyQuestEndingTime = quests.CurrentDailyQuestEndingTime;
    LastWeekdayQuestIndex = quests.LastWeekdayQuestIndex;
    LastWeekendsQuestIndex = quests.LastWeekendsQuestIndex;
    MatchSimpleChip = quests.MatchSimpleChip;
    CreateBombStripped = quests.CreateBombStripped;
    CreateBombFish = quests.CreateBombFish;
    CreateBombSquare = quests.CreateBombSquare;
    CreateBombRainbow = quests.CreateBombRainbow;
    // The quest is taken as a whole, so a field added to it needs no line here, only one in its
    // Describe.
    QuestToday = quests.CurrentQuestData;
}

void DailyQuestData::Apply()
{
    if (!DailyQuestController::HasInstance())
        return;
    DailyQuestController& quests = *DailyQuestController::Instance();
    quests.RemoveDefaultTag = RemoveDefaultTag;
    // The record is the owner of this list: a time stamp put into the controller alone is gone
    // after the next Update or Apply.
    quests.lifeSendTimeStampList = lifeSendTimeStampList;
    quests.LastDailyQuestEndingTime = LastDailyQuestEndingTime;
    quests.CurrentDailyQuestEndingTime = CurrentDailyQuestEndingTime;
    quests.LastWeekdayQuestIndex = LastWeekdayQuestIndex;
    quests.LastWeekendsQuestIndex = LastWeekendsQuestIndex;
    quests.MatchSimpleChip = MatchSimpleChip;
    quests.CreateBombStripped = CreateBombStripped;
    quests.CreateBombFish = CreateBombFish;
    quests.CreateBombSquare = CreateBombSquare;
    quests.CreateBombRainbow = CreateBombRainbow;
    // Again the whole quest, so the two members that Describe leaves out go along with whatever
    // the record holds for them.
    quests.CurrentQuestData = QuestToday;
}
