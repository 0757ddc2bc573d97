#include "events/daily/UIDailyQuestSliderPanel.h"

#include "engine/assets/Template.h"
#include "engine/data/Clock.h"
#include "engine/ui/Image.h"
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
        Clock::UseVirtual(DateTime(2030, 3, 5, 10)); // a Tuesday
        RunFrames(3);
        screen = gametool::StageTownScreen();
        Progress().MaxMatch3Level = Game().GameSettings()->DailyQuestOpenMatch3Level;
        quests = DailyQuestController::Instance();
        quests->RefreshDailyQuestOpenStatus();
        quests->CheckDailyQuestReset();
        panel = screen->DailyQuestPanel;
        panel->UpdateDailyQuestIcon();
    }

    /// Moves the quest to `step` with `collected` in it, as earlier wins left it.
    void StandAt(int step, int collected)
    {
        for (int i = 0; i < step; ++i)
            quests->RefreshCurrentSteps();
        quests->CurrentQuestData.currentStepCollected = collected;
        panel->SetData();
    }

    /// The chain after a level that gained `gain`.
    void Collect(int gain, const std::function<void()>& whileRunning = {})
    {
        quests->collectedLastLevel = gain;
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
    const int gain = Goal(0) - 5 + Goal(1) + 4;
    Collect(gain);
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 2);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 4);
    const auto& firstGift = quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestAwards(0).front();
    EXPECT_EQ(Game().GetCoins(), coins + firstGift->Value());
    EXPECT_GT(Game().GetInfinityLivesTimeLeft(), 0);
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
        EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 2) << "the chain went on under the box";
        box->OnClickClosedButton();
    });
    EXPECT_EQ(quests->CurrentQuestData.currentStepIndex, 3);
    EXPECT_EQ(quests->CurrentQuestData.currentStepCollected, 3);
    int boxCoins = 0;
    for (const auto& gift : quests->CurrentQuestData.dailyQuestStepsConfigureList->GetCurrentStepQuestAwards(2))
        if (gift->rewardType == RewardType::Coins)
            boxCoins += gift->Value();
    EXPECT_EQ(Game().GetCoins(), coins + boxCoins);
}

TEST_F(DailyQuestPanelTest, TheLadderPaysItsFirstStepOnceMoreAfterTheLastAndThenStops)
{
    const int steps = quests->CurrentQuestData.dailyQuestStepsConfigureList->StepCount();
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
        const int step = steps - 1 - row;
        const auto& parts = popup->dailyquestrewards[row]->dailyquestpanel;
        EXPECT_EQ(parts.Index->GetText(), std::to_string(step + 1));
        EXPECT_EQ(parts.toggle->IsActiveSelf(), step < 2) << step;
        EXPECT_EQ(parts.Lock->IsActiveSelf(), step > 2) << step;
        EXPECT_EQ(popup->dailyquestrewards[row]->highlight->Owner()->IsActiveSelf(), step == 2) << step;
    }
    EXPECT_FALSE(popup->dailyquestrewards.front()->dailyquestpanel.line);
    EXPECT_EQ(popup->dscribe->GetText(), "Collect " + std::to_string(Goal(2)) + " " + popup->title->GetText() +
                                             " to win the reward! Complete all steps to win the Grand Prize!");
    EXPECT_NEAR(popup->connent->Owner()->LocalPosition().y, 5849 - 258 * 2, 0.5);

    // The explanation closes back to the ladder; then the popup closes and its rows go.
    popup->OpenExplain();
    popup->CloseWindow();
    EXPECT_TRUE(popup->TopPanel->IsActiveSelf());
    EXPECT_TRUE(popup->IsWindowVisible());
    popup->CloseWindow();
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_TRUE(popup->dailyquestrewards.empty());
}

TEST_F(DailyQuestPanelTest, TheShortWordOpensTheLadderAsItsOwnOpeningShowsIt)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    popup->Reset();
    popup->SetData();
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
    LocalStorage::SaveDailyCount(0);
    const Ref<DailyTaegetItem> target =
        Instantiate(LoadTemplate<DailyTaegetItem>("windows/daily/parts#Target"), screen->Owner());
    target->SetData(30, 50);
    target->SetData(30, 50);
    EXPECT_EQ(target->currentText->GetText(), "50/50");
    EXPECT_EQ(LocalStorage::GetDailyCount(), 50);
    target->ResetData(0, 50);
    EXPECT_FALSE(target->GetBtn->IsActiveSelf());
    EXPECT_EQ(LocalStorage::GetDailyFinish(), 1);
}

} // namespace
