/*
 * Checks the rules of the pass on a clock the tests set: when a period ends, what a new month
 * clears, how points climb through levels and how rewards are claimed. The pass is held twice, in
 * the saved section reached through Section() and in the controller's ZephyDatas for the running
 * round. PopupAt writes the section first and calls InitPassThisRound to bring it into ZephyDatas,
 * and the climb is expected to show in both. Levels count from 1 while rows and tick lists count
 * from 0, so level 3 has rows 0 to 2 within reach.
 */
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "events/pass/ZephyPassPressSettings.h"
#include "events/pass/ZephyPassReward.h"

#include "engine/data/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "support/WindowTest.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;
using gametool::Play;

namespace {

// Counts the seconds from a default DateTime to the given date with no time zone in the sum, which
// is the form PeriodEndAfter takes and returns.
int LocalSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return static_cast<int>((DateTime(year, month, day, hour, minute, second) - DateTime()).TotalSeconds());
}

TEST(PassPeriodTest, APeriodEndsAtTheMidnightThatStartsTheNextMonth)
{
    struct Case {
        int now, end;
    };
    // The cases cover the edges: the last second of a month still belongs to it, while midnight on
    // 1 May already belongs to the period ending on 1 June. February 2028 has 29 days, and
    // December ends in the next year.
    const Case cases[] = {
        {LocalSeconds(2027, 1, 31, 15), LocalSeconds(2027, 2, 1)},
        {LocalSeconds(2027, 4, 30, 23, 59, 59), LocalSeconds(2027, 5, 1)},
        {LocalSeconds(2027, 5, 1), LocalSeconds(2027, 6, 1)},
        {LocalSeconds(2028, 2, 10, 8), LocalSeconds(2028, 3, 1)},
        {LocalSeconds(2027, 12, 31, 12), LocalSeconds(2028, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZephyPassController::PeriodEndAfter(c.now), c.end) << DateTime::FromUnixSeconds(c.now).ToString();
}

/// A player with the window manager, on 10 March 2027 at noon, local time.
class PassTest : public WindowTest {
protected:
    PassTest()
    {
        // The clock and the offset are set before the controller is made, so it cannot pick up the
        // real time on creation. The zero offset keeps local time equal to what LocalSeconds
        // counts.
        Clock::UseVirtual(DateTime(2027, 3, 10, 12));
        Clock::SetUtcOffset(TimeSpan::FromHours(0));
        pass = ZephyPassController::CreateInstance(true);
    }

    // Returns a reference, so tests change the saved state in place; ZephyDatas follows only once
    // the controller loads it.
    static ZephyPassDatas& Section() { return ZephyPassController::Section(); }

    /// The popup, open and built, over a pass at `level` with `collected` points.
    Ref<UIZephyPassPopup> PopupAt(int level, int collected)
    {
        // The order matters: the section is filled, then loaded into the round, and only then does
        // the popup get its data and open. Filled later, the popup would show the earlier level.
        Section().PassToday.currentquestIndex = level;
        Section().PassToday.currentStepCollected = collected;
        pass->InitPassThisRound();
        const auto popup = manager->GetWindow<UIZephyPassPopup>(UIZephyPassPopup::NameId);
        popup->SetData();
        popup->OpenPopup();
        Play("wait-for window ZephyPassPopup");
        return popup;
    }

    Ref<ZephyPassController> pass;
};

TEST_F(PassTest, ASaveWithoutAPeriodStartsOneAtOnceWithAGoalToClimb)
{
    Section() = ZephyPassDatas();
    Section().Apply();
    // From 10 March the period runs to the midnight that starts 1 April.
    EXPECT_EQ(pass->CurrentZephyPassEndingTime, LocalSeconds(2027, 4, 1));
    EXPECT_EQ(pass->ZephyDatas.currentquestIndex, 1);
    EXPECT_GT(pass->ZephyDatas.currentStepGoal, 0);
    ASSERT_EQ(pass->ZephyDatas.zephyPassStepsConfigures.size(), 2);
    // The tick lists hold StepCount entries, so a longer track would have rows without a tick.
    EXPECT_LE(pass->ZephyDatas.zephyPassStepsConfigures[0]->Count(), ZephyPassDatas::StepCount);
}

TEST_F(PassTest, ANewMonthResetsThePassOnceAndKeepsThePaidTrack)
{
    // The first check starts a period for this save, so the false a few lines below means that the
    // month has not changed.
    EXPECT_TRUE(pass->CheckZephyPassReset());
    Section().PassToday.currentquestIndex = 7;
    Section().PassToday.PayInformation = ZephyPassDatas::RewardType::Pay;
    ZephyPassController::freeclain()[2] = ZephyPassController::payclain()[3] = true;
    EXPECT_FALSE(pass->CheckZephyPassReset());
    // One second past the period's end. The first check resets and moves the end on, so the second
    // finds nothing to do.
    Clock::UseVirtual(DateTime(2027, 4, 1, 0, 0, 1));
    EXPECT_TRUE(pass->CheckZephyPassReset());
    EXPECT_FALSE(pass->CheckZephyPassReset());
    EXPECT_EQ(pass->ZephyDatas.currentquestIndex, 1);
    EXPECT_EQ(pass->ZephyDatas.PayInformation, ZephyPassDatas::RewardType::Pay);
    EXPECT_FALSE(ZephyPassController::freeclain()[2]);
    EXPECT_FALSE(ZephyPassController::payclain()[3]);
}

TEST_F(PassTest, StepsWrapAroundTheTrackAndABoxlessStepGrantsOneGift)
{
    pass->CheckZephyPassReset();
    const auto& track = pass->ZephyDatas.zephyPassStepsConfigures[ZephyPassPressSettings::PaidTrack];
    // The refresh moves one level on, to Count, where the goal comes from entry 0, as entry Count
    // would lie past the end. With 30 entries, level 29 becomes 30 and takes the first goal again.
    pass->ZephyDatas.currentquestIndex = track->Count() - 1;
    pass->RefreshCurrentSteps();
    EXPECT_EQ(pass->ZephyDatas.currentquestIndex, track->Count());
    EXPECT_EQ(pass->ZephyDatas.currentStepGoal, track->zephyPassStepsRewardItemDatas[0].QuestGoal);
    EXPECT_EQ(pass->ZephyDatas.currentStepCollected, 0);

    // A single gift pays its first gift alone, however many the list holds.
    auto& step = pass->ZephyDatas.zephyPassStepsConfigures[0]->zephyPassStepsRewardItemDatas[0];
    ASSERT_EQ(step.giftBoxSize, GiftBoxSize::None);
    const auto extra = std::make_shared<WeightedCurrencyGift>();
    extra->rewardType = RewardType::Coins;
    extra->value = 1000;
    // The step is a reference into the loaded configuration, so the gift has to be removed again
    // below. Only an EXPECT stands in between, so the removal runs even when the check fails.
    step.singleGiftNodeList.push_back(extra);
    const int coins = GameController::Instance()->GetCoins();
    pass->ApplyReward(0, 0);
    EXPECT_EQ(GameController::Instance()->GetCoins(), coins + step.singleGiftNodeList[0]->Value());
    step.singleGiftNodeList.pop_back();
}

TEST_F(PassTest, ADamagedSectionLoadsAsAFreshOneAndTheRestOfTheSaveSurvives)
{
    // Both fields have the wrong JSON type. The section falls back to its defaults, with an ending
    // time of 0, and the level beside it is still read.
    const auto save = SaveUserData::Parse(
        R"({"progressData": {"MaxMatch3Level": 41}, "zephyPassDatas": {"freeclain": "torn", "PassToday": 7}})");
    EXPECT_EQ(save->progressData.MaxMatch3Level, 41);
    EXPECT_EQ(save->zephyPassDatas.CurrentZephyPassEndingTime, 0);
    EXPECT_EQ(save->zephyPassDatas.freeclain.size(), ZephyPassDatas::StepCount);
    const auto shortened = SaveUserData::Parse(R"({"progressData": {"MaxMatch3Level": 41},
            "zephyPassDatas": {"freeclain": [true], "PassToday": {"currentquestIndex": -4}}})");
    // A short list is filled up to StepCount and keeps its first tick, and the negative level
    // becomes 0.
    EXPECT_EQ(shortened->zephyPassDatas.freeclain.size(), ZephyPassDatas::StepCount);
    EXPECT_TRUE(shortened->zephyPassDatas.freeclain[0]);
    EXPECT_EQ(shortened->zephyPassDatas.PassToday.currentquestIndex, 0);
}

TEST_F(PassTest, TheClimbCountsTheWinFromWhereTheStepStoodAndCarriesTheRest)
{
    pass->CheckZephyPassReset();
    // Level 6 needs 5 points: 3 and 2 more fill it, and the next level starts at 0.
    auto popup = PopupAt(6, 3);
    // The sums below rest on this goal, so the test stops here if the configuration changes.
    ASSERT_EQ(pass->ZephyDatas.currentStepGoal, 5);
    popup->StartRoutine(popup->UpDateZephyPassStats(2));
    Play("wait 12");
    EXPECT_EQ(pass->ZephyDatas.currentquestIndex, 7);
    EXPECT_EQ(pass->ZephyDatas.currentStepCollected, 0);
    EXPECT_EQ(Section().PassToday.currentquestIndex, 7);
    // 4 of 5 and 8 more: a level, then 7 of the next level's 5 is another and 2 are left.
    popup = PopupAt(6, 4);
    popup->StartRoutine(popup->UpDateZephyPassStats(8));
    Play("wait 20");
    EXPECT_EQ(pass->ZephyDatas.currentquestIndex, 8);
    EXPECT_EQ(pass->ZephyDatas.currentStepCollected, 2);
    // The popup keeps a ZephyDatas of its own, which has to agree with the controller's.
    EXPECT_EQ(popup->ZephyDatas.currentStepCollected, 2);
}

TEST_F(PassTest, ClosingThePopupDuringTheClimbStillCountsTheWin)
{
    pass->CheckZephyPassReset();
    // The first three fields set up the case, with closeAfter in seconds; level and left are where
    // the climb must end.
    struct Case {
        int collected, points;
        float closeAfter;
        int level, left;
    };
    // Level 6 needs 5 points and level 7 5 more: closed before the goal, during the level-up, and a level later.
    const Case cases[] = {{3, 2, 0.4f, 7, 0}, {4, 8, 2, 8, 2}, {4, 8, 8, 8, 2}, {1, 2, 0.5f, 6, 3}};
    // PopupAt puts the pass back at level 6 each time, so no case builds on the one before. For 4
    // + 8 = 12 points, 5 fill level 6 and 5 fill level 7, which leaves 2 at level 8.
    for (const Case& c : cases) {
        const auto popup = PopupAt(6, c.collected);
        popup->StartRoutine(popup->UpDateZephyPassStats(c.points));
        Play(fmt::format("wait {}", c.closeAfter));
        popup->CloseWindow();
        Play("wait-for closed ZephyPassPopup");
        // Long enough for a climb that went on after the closing to show up as points counted
        // twice.
        Play("wait 12");
        EXPECT_EQ(pass->ZephyDatas.currentquestIndex, c.level) << c.collected << " + " << c.points;
        EXPECT_EQ(pass->ZephyDatas.currentStepCollected, c.left) << c.collected << " + " << c.points;
        EXPECT_EQ(Section().PassToday.currentquestIndex, c.level);
        EXPECT_EQ(Section().PassToday.currentStepCollected, c.left);
    }
}

TEST_F(PassTest, AClaimedGiftShowsOnlyInItsFlightAndLeavesWithThePopup)
{
    pass->CheckZephyPassReset();
    const auto popup = PopupAt(3, 0);
    // The flying gift is added as a child of this place, so its children tell whether one is in
    // flight.
    const auto place = popup->Rows()[0]->rewardPanel.rewards[UIZephyPassPopup::FreeColumn].pos->Owner();
    popup->ClainButton(0, UIZephyPassPopup::FreeColumn);
    Play("wait 0.4");
    ASSERT_FALSE(place->Children().empty());
    // After 0.4 seconds the gift exists but has no size yet; 0.2 seconds later it has grown to
    // 0.8.
    EXPECT_EQ(place->Children()[0]->LocalScale().x, 0);
    Play("wait 0.2");
    EXPECT_FLOAT_EQ(place->Children()[0]->LocalScale().x, 0.8f);
    // Closed before the gifts are gone: none is left for the next opening.
    popup->CloseWindow();
    Play("wait-for closed ZephyPassPopup");
    popup->SetData();
    popup->OpenPopup();
    Play("wait-for window ZephyPassPopup");
    Play("wait 0.1");
    EXPECT_TRUE(place->Children().empty());
}

TEST_F(PassTest, AReachedFreeRewardIsClaimedOnceAndPaidAtTheTap)
{
    pass->CheckZephyPassReset();
    const auto popup = PopupAt(3, 0);
    const int coins = GameController::Instance()->GetCoins();
    // At level 3 row 3 is one too far. Row 0 is reached, but its paid column stays shut because
    // the paid track was not bought here.
    EXPECT_FALSE(popup->CanClaim(3, UIZephyPassPopup::FreeColumn));
    EXPECT_FALSE(popup->CanClaim(0, UIZephyPassPopup::PaidColumn));
    popup->ClainButton(0, UIZephyPassPopup::FreeColumn);
    EXPECT_TRUE(ZephyPassController::freeclain()[0]);
    // Measured before any time passes, so the coins must come from the tap itself and not from the
    // end of the flight.
    const int paid = GameController::Instance()->GetCoins() - coins;
    EXPECT_GT(paid, 0);
    // Closing at once loses nothing, and a second tap pays nothing more.
    popup->CloseWindow();
    popup->ClainButton(0, UIZephyPassPopup::FreeColumn);
    Play("wait 4");
    EXPECT_EQ(GameController::Instance()->GetCoins() - coins, paid);
    EXPECT_FALSE(ZephyPassController::payclain()[0]);
}

} // namespace
