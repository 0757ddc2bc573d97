#pragma once

#include "engine/assets/Assets.h"
#include "events/daily/QuestAction.h"
#include "match3/board/Constants.h"
#include "player/gifts/GiftBoxSize.h"

class WeightedGiftNode;

/// One rung of a daily quest's ladder: what to collect and what it pays.
class DailyQuestStepsRewardItemData : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<DailyQuestStepsRewardItemData>& type);

    int index = 0;
    int QuestGoal = 0;
    int QuestCollected = 0;
    /// `None` pays the first gift alone; any other size pays all the gifts in a box of that size.
    GiftBoxSize giftBoxSize = GiftBoxSize::None;
    std::vector<engine::Asset<WeightedGiftNode>> singleGiftNodeList;
};

/// The ladder of a daily quest. Every query takes a step index that may run past the last step: the ladder starts
/// again.
class DailyQuestStepsConfigure : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<DailyQuestStepsConfigure>& type);

    int StepCount() const { return static_cast<int>(dailyQuestStepsRewardItemData.size()); }
    int GetCurrentStepQuestGoal(int index) const;
    int GetCurrentStepQuestCollected(int index) const;
    GiftBoxSize GetCurrentStepQuestAwardsGiftBox(int index) const;
    const std::vector<engine::Asset<WeightedGiftNode>>& GetCurrentStepQuestAwards(int index) const;

    std::vector<engine::Asset<DailyQuestStepsRewardItemData>> dailyQuestStepsRewardItemData;

private:
    /// Empty for an empty ladder.
    const DailyQuestStepsRewardItemData* Step(int index) const;
};

/// A quest that a period may be given.
class DailyQuestSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<DailyQuestSettings>& type);

    int index = 0;
    ::QuestAction QuestAction = ::QuestAction::Match;
    int QuestTargetChipType = 0;
    Match3Engine::Constants::SimpleChipColor QuestTargetChipColor = Match3Engine::Constants::SimpleChipColor::Red;
    engine::Asset<DailyQuestStepsConfigure> dailyQuestStepsConfigure;
    int QuestAmount = 0;
    std::vector<int> QuestAmountByStep;
    bool activateLocalQuestSystem = false;
};

/// The quests to choose from: entry 2 is the weekday quest, entry 6 the weekend quest.
class DailyQuestPresetSettings : public engine::Resource {
public:
    static constexpr int WeekdayEntry = 2;
    static constexpr int WeekendEntry = 6;

    static void Describe(engine::TypeBuilder<DailyQuestPresetSettings>& type);

    /// Empty when the list is too short for it.
    engine::Asset<DailyQuestSettings> Entry(int entry) const;

    std::vector<engine::Asset<DailyQuestSettings>> dailyQuestSettings;
};
