/*
 * Declares the stored form of the daily quest: the running quest with its current step, the counts
 * of matched chips and created bombs, and the ending times. Update and Apply exchange it with the
 * controller.
 */
#pragma once

#include "events/daily/QuestAction.h"
#include "match3/board/Constants.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/save/BaseData.h"

// Declaring these two is enough, since a shared pointer can be held and copied without the full
// type.
class DailyQuestStepsConfigure;
class WeightedGiftNode;

/// The save's record of the daily quest.
class DailyQuestData : public BaseData {
public:
    struct SimpleChipMatched {
        static void Describe(engine::TypeBuilder<SimpleChipMatched>& type);

        int chipType = 0;
        int amount = 0;
    };

    struct BombCreated {
        static void Describe(engine::TypeBuilder<BombCreated>& type);

        Match3Engine::Constants::SimpleChipColor chipColor{};
        int amount = 0;
    };

    // The quest of the day and how far its current step has come. The step's goal and box size are
    // stored with it, while the settings and rewards behind the step are not.
    struct CurrentQuestConfigure {
        static void Describe(engine::TypeBuilder<CurrentQuestConfigure>& type);

        int IndexDiff = 0;
        int questIndex = 0;
        bool isInitialized = false;
        bool isComplete = false;
        QuestAction Action{};
        int ChipType = 0;
        Match3Engine::Constants::SimpleChipColor ChipColor{};
        int currentStepIndex = 0;
        bool currentStepisComplete = false;
        int currentStepCollected = 0;
        int currentStepGoal = 0;
        GiftBoxSize currentStepRewardBoxSize{};
        // Taken from the settings again in each run.
        std::shared_ptr<DailyQuestStepsConfigure> dailyQuestStepsConfigureList;
        // Not among the described fields, so a record freshly read from the save has it empty.
        std::vector<std::shared_ptr<WeightedGiftNode>> currentStepRewardsList;
    };

    static void Describe(engine::TypeBuilder<DailyQuestData>& type);

    void Update() override;
    void Apply() override;

    bool RemoveDefaultTag = false;
    std::vector<int64_t> lifeSendTimeStampList;
    int LastDailyQuestEndingTime = 0;
    int CurrentDailyQuestEndingTime = 0;
    int LastWeekdayQuestIndex = 0;
    int LastWeekendsQuestIndex = 0;
    std::vector<SimpleChipMatched> MatchSimpleChip;
    std::vector<BombCreated> CreateBombStripped;
    std::vector<BombCreated> CreateBombFish;
    std::vector<BombCreated> CreateBombSquare;
    // A single count, where the other bombs have a list with an amount for each colour.
    int CreateBombRainbow = 0;
    CurrentQuestConfigure QuestToday;
};
