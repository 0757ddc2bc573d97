/*
 * Checks how the daily quest controller chooses a quest for a period, counts a level's gain
 * towards it and carries its progress through a save. Counting relies on an order of calls:
 * UpdateCollectedBeforeLevel copies the counters, the TryUpdate calls raise them, and
 * GetQuestCollectedLastLevel adds the difference to the current step. Periods follow local time,
 * so the fixture runs the clock three hours ahead of UTC, where a mix-up of the two would show
 * near midnight. CurrentQuestData is the state that the tests share with the controller, and some
 * write to it directly to set up a case.
 */
#include "events/daily/DailyQuestController.h"

#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "events/daily/DailyQuestSettings.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "support/PlayerTest.h"

using namespace engine;
using Match3Engine::BombType;
using Match3Engine::ChipType;
using Match3Engine::Constants::SimpleChipColor;

namespace {

class DailyQuestControllerTest : public PlayerTest {
protected:
    DailyQuestControllerTest()
    {
        SetLocalTime(5, 10); // a Tuesday
        RunFrames(3);
        // Here the level of the setting is itself enough to open the quest. The open status is
        // refreshed afterwards, so that it takes the new level into account.
        Progress().MaxMatch3Level = Game().GameSettings()->DailyQuestOpenMatch3Level;
        quests = DailyQuestController::Instance();
        quests->RefreshDailyQuestOpenStatus();
    }

    /// March 2030: the 1st is a Friday, the 2nd a Saturday, the 4th a Monday.
    static void SetLocalTime(int day, int hour, int minute = 0)
    {
        // The clock takes UTC, so the three hours are taken off first and come back through the
        // offset. Local 00:01 on the 9th is 21:01 UTC on the 8th: code reading the UTC day would
        // still see Friday.
        Clock::UseVirtual(DateTime(2030, 3, day, hour, minute).AddHours(-3));
        Clock::SetUtcOffset(TimeSpan::FromHours(3));
    }

    static int LocalSeconds(int day, int hour = 0)
    {
        // No offset is taken off here: the controller gives the end of a period as local
        // wall-clock time turned into seconds, and this makes the same kind of number.
        return DateTimeUtils::DateTimeToUnixTime(DateTime(2030, 3, day, hour));
    }

    /// A level in which `play` happens to the board's counters.
    int PlayLevel(const std::function<void()>& play)
    {
        // The copy has to come before play, since the gain is the counters' rise above it. What
        // earlier levels left in the counters therefore does not enter the result.
        quests->UpdateCollectedBeforeLevel();
        play();
        return quests->GetQuestCollectedLastLevel();
    }

    Ref<DailyQuestController> quests;
};

TEST_F(DailyQuestControllerTest, APeriodRunsToSaturdayOnWeekdaysAndToMondayAtTheWeekend)
{
    // Local day of the month, and the end of its period.
    const std::pair<int, int> periods[] = {{4, 9}, {5, 9}, {7, 9}, {8, 9}, {9, 11}, {10, 11}};
    for (const auto& [day, end] : periods) {
        SetLocalTime(day, 23, 59);
        EXPECT_EQ(quests->GetCurrentDailyQuestEndingTime(), LocalSeconds(end)) << day;
    }
}

TEST_F(DailyQuestControllerTest, ANewPeriodResetsOnceAndPicksTheQuestOfItsKindOfDay)
{
    EXPECT_TRUE(quests->CheckDailyQuestReset());
    EXPECT_FALSE(quests->CheckDailyQuestReset());
    // This is a reference to the live record, not a copy, so it would show the weekend's quest
    // after the Saturday reset. It is used for the first period alone.
    const auto& weekday = quests->CurrentQuestData;
    EXPECT_TRUE(weekday.isInitialized);
    EXPECT_EQ(weekday.IndexDiff, DailyQuestPresetSettings::WeekdayEntry);
    EXPECT_EQ(weekday.questIndex, quests->settings->dailyQuestSettings[2]->index);
    EXPECT_EQ(weekday.currentStepGoal, weekday.dailyQuestStepsConfigureList->GetCurrentStepQuestGoal(0));

    // Thursday's quest is Friday's too, and Saturday starts the weekend's.
    SetLocalTime(7, 8);
    EXPECT_FALSE(quests->CheckDailyQuestReset());
    // One minute before midnight on Friday still belongs to the old period, and one minute after
    // it to the new. The same edge is tried once more for Monday the 11th.
    SetLocalTime(8, 23, 59);
    EXPECT_FALSE(quests->CheckDailyQuestReset());
    SetLocalTime(9, 0, 1);
    EXPECT_TRUE(quests->CheckDailyQuestReset());
    EXPECT_EQ(quests->CurrentQuestData.IndexDiff, DailyQuestPresetSettings::WeekendEntry);
    EXPECT_EQ(quests->CurrentQuestData.Action, QuestAction::Create);
    SetLocalTime(11, 0, 1);
    EXPECT_TRUE(quests->CheckDailyQuestReset());
    EXPECT_EQ(quests->CurrentQuestData.IndexDiff, DailyQuestPresetSettings::WeekdayEntry);
}

TEST_F(DailyQuestControllerTest, AMatchQuestCountsOnlyChipsOfItsColourAndTheBoostDoublesTheGain)
{
    quests->CheckDailyQuestReset();
    ASSERT_EQ(quests->CurrentQuestData.ChipColor, SimpleChipColor::Blue);
    const auto match = [this](int color, int times) {
        // Chips are reported one at a time behind the controller's own colour test. Of 7 blue and
        // 5 red just the 7 count, and the bomb adds nothing as this quest is about matches.
        for (int i = 0; i < times; ++i)
            if (quests->IsQuestMatchSimpleChipEnabled(color))
                quests->TryUpdateMatchSimpleChip(color, 1);
    };
    const int gain = PlayLevel([&] {
        match(ChipType::ChipBlue, 7);
        match(ChipType::ChipRed, 5);
        quests->TryUpdateBombCreate(BombType::Bomb_H, 2, 1);
    });
    EXPECT_EQ(gain, 7);
    EXPECT_EQ(quests->GetQuestCollectedLastLevel(), 7);

    // The boost acts on the gain of the level: 3 matched chips are counted as 6.
    Game().UseInfinityDouble(CollectType::Chip, 600);
    EXPECT_EQ(PlayLevel([&] { match(ChipType::ChipBlue, 3); }), 6);
}

TEST_F(DailyQuestControllerTest, ACreateQuestCountsItsKindWhateverTheColour)
{
    quests->CheckDailyQuestReset();
    struct Case {
        int chipType;
        SimpleChipColor color;
        std::vector<BombType> created;
        int gain;
    };
    // In the first case a quest for Bomb_H takes both Bomb_H and Bomb_V and leaves Bomb_X out, so
    // three bombs give 2. The bombs are all reported with colour 3, which makes no difference to a
    // quest for AnyColor.
    const Case cases[] = {
        {ChipType::Bomb_H, SimpleChipColor::AnyColor, {BombType::Bomb_H, BombType::Bomb_V, BombType::Bomb_X}, 2},
        {ChipType::Bomb_V, SimpleChipColor::AnyColor, {BombType::Bomb_H, BombType::Bomb_V}, 0},
        {ChipType::Bomb_FishFly, SimpleChipColor::AnyColor, {BombType::Bomb_FishFly, BombType::Bomb_Splash}, 1},
        {ChipType::Bomb_Square, SimpleChipColor::AnyColor, {BombType::Bomb_Square, BombType::Bomb_Square}, 2},
        {ChipType::Bomb_Rainbow, SimpleChipColor::Red, {BombType::Bomb_Rainbow}, 1},
        // A specific colour other than the first reads an entry that no bomb fills.
        {ChipType::Bomb_Square, SimpleChipColor::Green, {BombType::Bomb_Square}, 0},
    };
    // The counters are not cleared between cases. The copy made in PlayLevel keeps one case's
    // bombs out of the next one's gain.
    for (const Case& c : cases) {
        quests->CurrentQuestData.Action = QuestAction::Create;
        quests->CurrentQuestData.ChipType = c.chipType;
        quests->CurrentQuestData.ChipColor = c.color;
        const int gain = PlayLevel([&] {
            for (const BombType bomb : c.created)
                quests->TryUpdateBombCreate(bomb, 3, 1);
        });
        EXPECT_EQ(gain, c.gain) << c.chipType << " " << static_cast<int>(c.color);
    }
    EXPECT_EQ(quests->GetCurrentDailyQuestChipType(), ChipType::Bomb_Square);
}

TEST_F(DailyQuestControllerTest, ALevelCountedAtItsEndAndAgainAfterItsShowCountsEachChipOnce)
{
    quests->CheckDailyQuestReset();
    const int step = quests->CurrentQuestData.currentStepCollected;
    quests->UpdateCollectedBeforeLevel();
    quests->TryUpdateMatchSimpleChip(ChipType::ChipBlue, 3);
    // Counting again replaces the earlier result for the level instead of adding to it: 3, then 5,
    // then 5 again. The step therefore grows by 5, where plain adding would give 13.
    EXPECT_EQ(quests->GetQuestCollectedLastLevel(), 3);
    quests->TryUpdateMatchSimpleChip(ChipType::ChipBlue, 2);
    EXPECT_EQ(quests->GetQuestCollectedLastLevel(), 5);
    EXPECT_EQ(quests->GetQuestCollectedLastLevel(), 5);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, step + 5);
    EXPECT_EQ(quests->gainToShow, 5);
}

TEST_F(DailyQuestControllerTest, NoGainWithoutACopyAtTheStartOrForAFinishedQuest)
{
    quests->CheckDailyQuestReset();
    // No copy was made for this level, so there is nothing to measure the 4 chips against and the
    // gain is 0. The second half does make the copy, and there it is the finished quest that holds
    // the gain at 0.
    quests->TryUpdateMatchSimpleChip(ChipType::ChipBlue, 4);
    EXPECT_EQ(quests->GetQuestCollectedLastLevel(), 0);
    quests->CurrentQuestData.isComplete = true;
    EXPECT_EQ(PlayLevel([&] { quests->TryUpdateMatchSimpleChip(ChipType::ChipBlue, 4); }), 0);
}

TEST_F(DailyQuestControllerTest, TheLadderStartsAgainAfterItsLastStep)
{
    quests->CheckDailyQuestReset();
    const auto ladder = quests->CurrentQuestData.dailyQuestStepsConfigureList;
    const int steps = ladder->StepCount();
    ASSERT_GE(steps, 2);
    for (int i = 0; i < steps; ++i)
        quests->RefreshCurrentSteps();
    // The index itself does not wrap, it goes on to the number of steps. Only the goal and the box
    // size are taken from step 0 again, so the index must not be used directly as a position in
    // the list.
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, steps);
    EXPECT_EQ(quests->CurrentQuestData.currentStepGoal, ladder->GetCurrentStepQuestGoal(0));
    EXPECT_EQ(quests->CurrentQuestData.currentStepRewardBoxSize, ladder->GetCurrentStepQuestAwardsGiftBox(0));
}

TEST_F(DailyQuestControllerTest, TheSaveKeepsTheStepAndTotalsAndAResetKeepsTheLifeStamps)
{
    quests->CheckDailyQuestReset();
    quests->RefreshCurrentSteps();
    quests->CurrentQuestData.currentStepCollected = 11;
    // These 5 chips go into the counter alone, as no level is counted here. That is why the step
    // must still read 11 after the restart while the counter reads 5.
    quests->TryUpdateMatchSimpleChip(ChipType::ChipBlue, 5);
    DailyQuestData& section = Storage().Data().dailyQuestData;
    section.lifeSendTimeStampList = {17, 18};
    ASSERT_TRUE(Storage().SaveAll());
    Restart();
    RunFrames(3);
    quests = DailyQuestController::Instance();
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 1);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 11);
    EXPECT_EQ(quests->MatchSimpleChip.at(ChipType::ChipBlue).amount, 5);
    EXPECT_EQ(quests->lifeSendTimeStampList, (std::vector<int64_t>{17, 18}));

    // The next pick of the same period takes the saved step again.
    quests->InitQuestThisRound();
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 1);
    EXPECT_EQ(quests->CurrentQuestData.currentStepGoal,
              quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestGoal(1));

    // Saturday starts a new period, which clears the step, its count and the counters. The life
    // stamps do not belong to the quest and have to survive; Update brings the controller's state
    // into the save section before they are compared.
    SetLocalTime(9, 1);
    EXPECT_TRUE(quests->CheckDailyQuestReset());
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 0);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 0);
    EXPECT_EQ(quests->MatchSimpleChip.at(ChipType::ChipBlue).amount, 0);
    Storage().Data().dailyQuestData.Update();
    EXPECT_EQ(Storage().Data().dailyQuestData.lifeSendTimeStampList, (std::vector<int64_t>{17, 18}));
}

} // namespace
