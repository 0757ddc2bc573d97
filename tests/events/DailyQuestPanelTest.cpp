/*
 * Plays the daily quest's slider panel, its ladder popup and the reward box against a real
 * controller and save. A test puts the quest on a step, counts a level's gain into it and runs the
 * panel's routine, which moves the bar, pays the steps that were reached and carries the rest
 * over. The count is in the controller before the panel shows it, so several tests stop the
 * routine halfway and read the save to see what a killed game would keep. Steps with a box are
 * paid by the box popup, and the routine waits for that window to close.
 */
#include "core/NumberTexts.h"
#include "events/daily/UIDailyQuestSliderPanel.h"

#include "engine/assets/Template.h"
#include "engine/data/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/DailyQuestSettings.h"
#include "events/daily/UIDailyQuestPopup.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/StorageController.h"
#include "player/gifts/WeightedGifts.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/PlayerTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

class DailyQuestPanelTest : public PlayerTest {
protected:
    DailyQuestPanelTest()
    {
        // The date decides which quest is picked. The later tests count on Tuesday's blue-chip
        // quest, whose first two steps pay single gifts and whose third pays a box.
        Clock::UseVirtual(DateTime(2030, 3, 5, 10)); // a Tuesday
        RunFrames(3);
        screen = gametool::StageTownScreen();
        Progress().MaxMatch3Level = Game().GameSettings()->DailyQuestOpenMatch3Level;
        quests = DailyQuestController::Instance();
        quests->RefreshDailyQuestOpenStatus();
        // The reset picks the quest, so it comes after the level and the open status and before
        // the panel reads its data.
        quests->CheckDailyQuestReset();
        panel = screen->DailyQuestPanel;
        panel->UpdateDailyQuestIcon();
    }

    /// Moves the quest to `step` with `collected` in it, as earlier wins left it.
    void StandAt(int step, int collected)
    {
        for (int i = 0; i < step; ++i)
            quests->RefreshCurrentSteps();
        // The count is written after the moves, so that whatever a move does to it is overwritten.
        // SetData then makes the panel show this state as its starting point, without playing or
        // paying anything.
        quests->CurrentQuestData.currentStepCollected = collected;
        panel->SetData();
    }

    /// A level of today's blue-chip quest that matched `gain` chips, counted as its end counts it.
    void PlayLevel(int gain)
    {
        quests->UpdateCollectedBeforeLevel();
        quests->TryUpdateMatchSimpleChip(Match3Engine::ChipType::ChipBlue, gain);
        quests->GetQuestCollectedLastLevel();
    }

    /// The chain after a level that gained `gain`.
    void Collect(int gain, const std::function<void()>& whileRunning = {})
    {
        PlayLevel(gain);
        // The routine is already under way when whileRunning is called, so a test can act on
        // windows that the routine is waiting for. A failed ASSERT inside that callback leaves the
        // callback alone; the wait of up to 60 seconds still follows.
        const RoutineHandle chain = panel->StartRoutine(panel->UpdateDailyQuestStatsStep0());
        if (whileRunning)
            whileRunning();
        ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 60));
    }

    int Goal(int step) const
    {
        return quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestGoal(step);
    }

    Ref<UIGameWindow> screen;
    Ref<DailyQuestController> quests;
    Ref<UIDailyQuestSliderPanel> panel;
};

TEST_F(DailyQuestPanelTest, AGainBelowTheGoalFillsTheBarAndIsSaved)
{
    StandAt(0, 5);
    Collect(7);
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 0);
    // 5 from before and 7 from the level make 12. The same 12 must show in the controller, the
    // text, the bar's share of the goal and the save data.
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 12);
    EXPECT_EQ(panel->progressText->GetText(), "12/" + std::to_string(Goal(0)));
    EXPECT_NEAR(panel->GetDailyQuestSliderValue(), 12.f / static_cast<float>(Goal(0)), 1e-4);
    EXPECT_EQ(Storage().Data().dailyQuestData.QuestToday.currentStepCollected, 12);
}

TEST_F(DailyQuestPanelTest, AGainPastTwoGoalsPaysBothStepsOnceAndCarriesTheRest)
{
    // The first two steps pay single gifts: coins, then unlimited lives.
    StandAt(0, 5);
    const int coins = Game().GetCoins();
    // The gain fills the rest of step 0, the whole of step 1 and leaves 4. With goals of 20 and
    // 30, for example, it would be 49: 5 + 49 = 54, less 20 and 30 is 4.
    const int gain = Goal(0) - 5 + Goal(1) + 4;
    Collect(gain);
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 2);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 4);
    const auto& firstGift = quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestAwards(0).front();
    // An exact sum, not just a rise: a first step paid twice would show here. The second step's
    // reward is seen in the unlimited lives instead.
    EXPECT_EQ(Game().GetCoins(), coins + firstGift->Value());
    EXPECT_GT(Game().GetInfinityLivesTimeLeft(), 0);
}

TEST_F(DailyQuestPanelTest, ASingleGiftStepPaysItsFirstGiftAlone)
{
    // A second gift in a single-gift step's list is not part of its reward.
    auto& list = quests->CurrentQuestData.dailyQuestStepsConfigureList->dailyQuestStepsRewardItemData.front()
                     ->singleGiftNodeList;
    ASSERT_FALSE(list.empty());
    list.push_back(list.front());
    quests->InitQuestThisRound();
    ASSERT_EQ(quests->CurrentQuestData.currentStepRewardsList.size(), 2u);
    ASSERT_EQ(quests->CurrentQuestData.currentStepRewardBoxSize, GiftBoxSize::None);
    const int coins = Game().GetCoins();
    Collect(Goal(0));
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 1);
    EXPECT_EQ(Game().GetCoins(), coins + list.front()->Value());
}

TEST_F(DailyQuestPanelTest, ABoxStepIsPaidByTheBoxPopupAloneAndTheChainWaitsForItToClose)
{
    StandAt(2, 0);
    ASSERT_NE(quests->CurrentQuestData.currentStepRewardBoxSize, GiftBoxSize::None);
    const int coins = Game().GetCoins();
    Ref<UIOpenGiftBoxPopup> box;
    Collect(Goal(2) + 3, [&] {
        box = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
        ASSERT_TRUE(RunUntil([&] { return box->IsWindowCompletelyOpen(); }, 20));
        RunSeconds(3);
        // The box has been open for three seconds and the step has still not moved, so it is the
        // closing of the box that lets the routine go on.
        EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 2) << "the chain went on under the box";
        box->OnClickClosedButton();
    });
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 3);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 3);
    // The coins are added up from the step's own gifts, whatever else the box holds. An equal
    // total shows that the routine does not pay the box's gifts a second time.
    int boxCoins = 0;
    for (const auto& gift : quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestAwards(2))
        if (gift->rewardType == RewardType::Coins)
            boxCoins += gift->Value();
    EXPECT_EQ(Game().GetCoins(), coins + boxCoins);
}

TEST_F(DailyQuestPanelTest, TheLadderPaysItsFirstStepOnceMoreAfterTheLastAndThenStops)
{
    const int steps = quests->CurrentQuestData.dailyQuestStepsConfigureList->StepCount();
    // Moving on as many times as there are steps leaves the index just past the last one, where
    // the goal is that of step 0 again. One more payment takes the index to steps + 1, and from
    // there a gain of any later level changes neither the index nor the count.
    StandAt(steps, 0);
    const int coins = Game().GetCoins();
    Collect(Goal(0) + 2);
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, steps + 1);
    EXPECT_GT(Game().GetCoins(), coins);
    const int after = quests->CurrentQuestData.currentStepCollected;
    Collect(Goal(1) + 5);
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, steps + 1);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, after);
}

/// The record as a game killed at this moment would find it at its next start.
DailyQuestData::CurrentQuestConfigure OnDisk()
{
    // ClearSave makes the next read come from the disk instead of the copy in memory. The running
    // controller keeps its own state, so this can be called in the middle of the panel's routine.
    auto& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    return local.GetLocalSaves()->dailyQuestData.QuestToday;
}

int SavedCoins()
{
    auto& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    return local.GetLocalSaves()->progressData.GetCurrency(SoftCurrencyType::Coins);
}

TEST_F(DailyQuestPanelTest, AKilledGameNeitherLosesTheLevelsGainNorPaysAStepTwice)
{
    StandAt(0, 5);
    ASSERT_TRUE(Storage().SaveAll());
    const int coins = Game().GetCoins();

    // The level's end counts its gain into the step, and the win's save holds it before the panel plays it.
    PlayLevel(Goal(0) - 5 + 4);
    ASSERT_TRUE(Storage().SaveAll(true));
    EXPECT_EQ(OnDisk().currentStepCollected, Goal(0) + 4);
    EXPECT_EQ(panel->progressText->GetText(), "5/" + std::to_string(Goal(0))) << "the bar waits for the flight";

    // Killed during the flight, before the goal is reached: the next start has the whole count.
    const RoutineHandle chain = panel->StartRoutine(panel->UpdateDailyQuestStatsStep0());
    // One second is long enough to be inside the routine and too short for the step to pay; the
    // two checks below confirm it. The save must still hold the full count of step 0.
    RunSeconds(1);
    ASSERT_FALSE(chain.IsDone());
    EXPECT_EQ(Game().GetCoins(), coins);
    EXPECT_EQ(OnDisk().currentStepCollected, Goal(0) + 4);

    // Once the step pays, its advance is on disk with the coins, and the rest is in the next step.
    ASSERT_TRUE(RunUntil([&] { return Game().GetCoins() > coins; }, 30));
    const auto paid = OnDisk();
    EXPECT_EQ(paid.currentStepIndex, 1);
    EXPECT_EQ(paid.currentStepCollected, 4);
    EXPECT_GT(SavedCoins(), coins) << "the coins are saved with the advance";
    ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 60));
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 1);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 4);
}

TEST_F(DailyQuestPanelTest, AStepReachedInAKilledGamePaysOnceWhenThePanelNextPlays)
{
    // The count passed the goal and the game was closed before the step paid.
    StandAt(0, Goal(0) + 2);
    ASSERT_TRUE(Storage().SaveAll());
    Restart();
    RunFrames(3);
    // The controller, screen and panel are fetched again, since the fixture's references come from
    // the game before the restart. InitQuestThisRound stands in for the reset, as the quest of
    // this period is already saved.
    quests = DailyQuestController::Instance();
    screen = gametool::StageTownScreen();
    panel = screen->DailyQuestPanel;
    quests->RefreshDailyQuestOpenStatus();
    quests->InitQuestThisRound();
    ASSERT_EQ(quests->CurrentQuestData.currentStepCollected, Goal(0) + 2);
    ASSERT_TRUE(quests->IsDailyQuestGiftBoxAvaiable());

    const int coins = Game().GetCoins();
    // No level is played here: the routine finds a count of goal plus 2 left from before, pays
    // once and carries the 2 into step 1.
    const RoutineHandle chain = panel->StartRoutine(panel->UpdateDailyQuestStatsStep0());
    ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 60));
    EXPECT_EQ(Game().GetCoins(),
              coins +
                  quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestAwards(0).front()->Value());
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 1);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 2);
    EXPECT_FALSE(quests->IsDailyQuestGiftBoxAvaiable());
}

TEST_F(DailyQuestPanelTest, ABoxStepsAdvanceIsInTheSameSaveAsTheBoxsGifts)
{
    StandAt(2, 0);
    PlayLevel(Goal(2) + 3);
    ASSERT_TRUE(Storage().SaveAll(true));
    Ref<UIOpenGiftBoxPopup> box;
    const RoutineHandle chain = panel->StartRoutine(panel->UpdateDailyQuestStatsStep0());
    box = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    ASSERT_TRUE(RunUntil([&] { return box->IsWindowCompletelyOpen(); }, 20));
    // Killed with the box still shut: the step is neither paid nor passed.
    EXPECT_EQ(OnDisk().currentStepIndex, 2);
    EXPECT_EQ(OnDisk().currentStepCollected, Goal(2) + 3);

    // Closing it unopened pays its gifts, and the same save moves the step on.
    const int coins = Game().GetCoins();
    box->OnClickClosedButton();
    // No frame runs between the click and these checks. The gifts, the new index and the remaining
    // 3 must thus be written within the click itself, and not later by the routine that is still
    // waiting for the window.
    ASSERT_GT(Game().GetCoins(), coins);
    const auto saved = OnDisk();
    EXPECT_EQ(saved.currentStepIndex, 3);
    EXPECT_EQ(saved.currentStepCollected, 3);
    EXPECT_EQ(SavedCoins(), Game().GetCoins());
    ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 60));
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 3);
}

TEST_F(DailyQuestPanelTest, ThePopupShowsTicksLocksAndTheBlinkingStep)
{
    StandAt(2, 10);
    const auto popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    ASSERT_TRUE(popup);
    popup->Reset();
    popup->SetData();
    popup->OpenPopup();
    RunSeconds(1);
    const int steps = quests->CurrentQuestData.dailyQuestStepsConfigureList->StepCount();
    ASSERT_EQ(static_cast<int>(popup->dailyquestrewards.size()), steps);
    for (int row = 0; row < steps; ++row) {
        // Rows run from the top of the ladder down, so row 0 is the last step and the bottom row
        // is step 0. With the quest on step 2, steps 0 and 1 are ticked, 2 is highlighted and the
        // ones above are locked.
        const int step = steps - 1 - row;
        const auto& parts = popup->dailyquestrewards[row]->dailyquestpanel;
        EXPECT_EQ(parts.Index->GetText(), NumberTexts::Amount(step + 1));
        EXPECT_EQ(parts.toggle->IsActiveSelf(), step < 2) << step;
        EXPECT_EQ(parts.Lock->IsActiveSelf(), step > 2) << step;
        EXPECT_EQ(popup->dailyquestrewards[row]->highlight->Owner()->IsActiveSelf(), step == 2) << step;
    }
    EXPECT_FALSE(popup->dailyquestrewards.front()->dailyquestpanel.line);
    EXPECT_EQ(popup->dscribe->GetText(), "Collect " + std::to_string(Goal(2)) + " " + popup->title->GetText() +
                                             " to win the reward! Complete all steps to win the Grand Prize!");
    // The ladder's content stands at 5849 for step 0 and 258 lower for each step climbed: step 2
    // gives 5849 - 516 = 5333.
    EXPECT_NEAR(popup->connent->Owner()->LocalPosition().y, 5849 - 258 * 2, 0.5);

    // The explanation closes back to the ladder; then the popup closes and its rows go.
    popup->OpenExplain();
    // The first CloseWindow closes just the explanation and leaves the popup visible; the second
    // one closes the popup itself.
    popup->CloseWindow();
    EXPECT_TRUE(popup->TopPanel->IsActiveSelf());
    EXPECT_TRUE(popup->IsWindowVisible());
    popup->CloseWindow();
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_TRUE(popup->dailyquestrewards.empty());
}

TEST_F(DailyQuestPanelTest, TheLadderClimbsWithTheCurrentStepAndKeepsItsViewFullOfSteps)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    ASSERT_TRUE(popup);
    const int steps = quests->CurrentQuestData.dailyQuestStepsConfigureList->StepCount();
    const RectTransform& view = RectTransform::Of(popup->connent->Owner()->GetComponentInParent<RectMask>()->Owner());
    // A row counts as in view when all four of its corners lie inside the mask, so a row cut by
    // the edge does not count.
    const auto inView = [&](int row) {
        for (const Vec3& corner : RectTransform::Of(popup->dailyquestrewards[row]->Owner()).WorldCorners())
            if (!view.ContainsWorldPoint(corner))
                return false;
        return true;
    };
    for (int step = 0; step < steps; ++step) {
        popup->Reset();
        popup->SetData();
        popup->OpenPopup();
        RunSeconds(1);
        const int row = steps - 1 - step;
        EXPECT_TRUE(inView(row)) << "the current step " << step << " is in view";
        int shown = 0;
        for (int r = 0; r < steps; ++r)
            shown += inView(r) ? 1 : 0;
        EXPECT_EQ(shown, std::min(steps, 3)) << "the view is full of steps at step " << step;
        // The fixed distance per step is checked for the first three steps. Further up, the checks
        // that the current row is in view and the view is full take its place, since the content
        // may have to stop at the ladder's end.
        if (step <= 2)
            EXPECT_NEAR(popup->connent->Owner()->LocalPosition().y, 5849 - 258 * step, 0.5);
        popup->CloseWindow();
        RunSeconds(1);
        // The quest moves on after the popup has closed, so the next round builds its rows for the
        // new step.
        quests->RefreshCurrentSteps();
    }
}

TEST_F(DailyQuestPanelTest, TheLadderStaysWhileThePopupClosesAndAQuickReopeningBuildsItOnce)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    ASSERT_TRUE(popup);
    const int steps = quests->CurrentQuestData.dailyQuestStepsConfigureList->StepCount();
    // Rows are counted twice over, as children in the scene and as entries in dailyquestrewards,
    // because either could keep old rows while the other is correct.
    const auto rowsShown = [&popup] { return static_cast<int>(popup->connent->Owner()->ChildCount()); };
    popup->Reset();
    popup->SetData();
    popup->OpenPopup();
    RunSeconds(1);

    popup->CloseWindow();
    RunFrames(2);
    ASSERT_FALSE(popup->IsWindowCompletelyClosed()) << "the window takes a while to close";
    EXPECT_EQ(rowsShown(), steps);
    EXPECT_EQ(static_cast<int>(popup->dailyquestrewards.size()), steps);

    // The town's strip is back at once and opens the ladder again before the window has closed.
    popup->SetData();
    popup->OpenPopup();
    RunSeconds(1);
    ASSERT_TRUE(popup->IsWindowCompletelyOpen());
    EXPECT_EQ(rowsShown(), steps);
    EXPECT_EQ(static_cast<int>(popup->dailyquestrewards.size()), steps);

    popup->CloseWindow();
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_TRUE(popup->dailyquestrewards.empty());
}

TEST_F(DailyQuestPanelTest, TheShortWordOpensTheLadderAsItsOwnOpeningShowsIt)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    popup->Reset();
    popup->SetData();
    // The quest moves to step 2 after the popup was given the data of step 0. Opening it through
    // the short word has to refresh that data, or the text, the tick and the position would still
    // be those of step 0.
    StandAt(2, 10);
    const auto word = UIMainController::Instance()->GetWindow<UIDailyQuestExplainPopup>("DailyQuestExplainPopup");
    ASSERT_TRUE(word);
    word->OpenPopup();
    RunSeconds(1);
    word->OnClickExplain();
    RunSeconds(1);
    ASSERT_TRUE(popup->IsWindowCompletelyOpen());
    EXPECT_EQ(popup->sliderPanel->progressText->GetText(), "10/" + std::to_string(Goal(2)));
    EXPECT_TRUE(popup->dailyquestrewards.back()->dailyquestpanel.toggle->IsActiveSelf()) << "the first step is paid";
    EXPECT_NEAR(popup->connent->Owner()->LocalPosition().y, 5849 - 258 * 2, 0.5);
}

TEST_F(DailyQuestPanelTest, TheDailyTargetKeepsItsCountCappedAtItsGoal)
{
    // The count is kept in local storage outside the item, so it is set to 0 first to keep earlier
    // values out of the sum.
    LocalStorage::SaveDailyCount(0);
    const Ref<DailyTaegetItem> target =
        Instantiate(LoadTemplate<DailyTaegetItem>("windows/daily/parts#Target"), screen->Owner());
    // Two gains of 30 make 60, which is cut to the goal of 50 both in the text and in the stored
    // count.
    target->SetData(30, 50);
    target->SetData(30, 50);
    EXPECT_EQ(target->currentText->GetText(), "50/50");
    EXPECT_EQ(LocalStorage::GetDailyCount(), 50);
    target->ResetData(0, 50);
    EXPECT_FALSE(target->GetBtn->IsActiveSelf());
    EXPECT_EQ(LocalStorage::GetDailyFinish(), 1);
}

} // namespace
