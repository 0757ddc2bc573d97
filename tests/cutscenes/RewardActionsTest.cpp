/*
 * Checks the cutscene steps that give rewards, open popups or start levels, both when they play
 * normally and when they are skipped. The first case runs a whole dialogue through the runner and
 * compares coins, letters and popup counts with an unskipped run. Most others create one action
 * and call Start, Update, ForceFinish or OnCompleted themselves, so nothing advances it but the
 * test and the events it listens to. Popups and static flags are shared between the parts of a
 * case, which is why the order of closing, resetting and counting matters.
 */
#include "cutscenes/CutsceneTest.h"
#include "cutscenes/actions/ActionMails.h"
#include "cutscenes/actions/ActionOpenPopup.h"
#include "cutscenes/actions/ActionRewards.h"
#include "cutscenes/actions/ActionShowGetFacebookAward.h"
#include "cutscenes/actions/ActionShowSpeedupWindow.h"
#include "cutscenes/actions/ActionStartMatch3.h"
#include "gametool/script/Script.h"
#include "match3/level/LevelLoadController.h"
#include "player/popups/UIDayCompletedRewardPopup.h"
#include "player/rewards/Rewards.h"
#include "quests/QuestSystem.h"
#include "social/mail/MailManager.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class RewardActionsTest : public CutsceneTest {
protected:
    // Read afresh at each call, so the tests compare a value taken before a step with one taken
    // after it.
    int Coins() const { return game->GetCurrency(SoftCurrencyType::Coins); }
    // Counts the entries with this name instead of looking for one, so a letter delivered twice
    // shows as 2.
    static int Mails(const std::string& name)
    {
        return static_cast<int>(std::ranges::count(MailManager::CreateInstance(true)->mails, name));
    }

    /// A dialogue that grants 40 coins, puts a letter into the inbox, opens a popup and waits for it, then the day's
    /// reward popup; the skip ends at its hidden text.
    static constexpr char Rewards[] = R"([{"type": "ActionStageNode", "action": [
        {"type": "ShowTextNode", "CharacterName": "Mayor", "Text": "Dialogue.Welcome.Mayor"},
        {"type": "PauseNode", "Duration": 0.1},
        {"type": "GiftActionNode", "gift": {"type": "GiftsPack", "giftList": [
            {"type": "CurrencyGiftNode", "rewardType": "Coins", "valueType": "Coins", "value": 40}]}},
        {"type": "AddMailNode", "mailName": "Letter"},
        {"type": "PauseNode", "Duration": 0.1},
        {"type": "OpenPopupNode", "NameId": "TestPopup"},
        {"type": "DailyRewardNode"},
        {"type": "PauseNode", "Duration": 0.2},
        {"type": "HideTextNode"},
        {"type": "HideCutSceneNode"}]}])";
};

} // namespace

// One unskipped run sets the measure, then forty runs skip at frames 0 to 39. The skip thus lands
// before, between and inside the steps, and the totals must come out the same.
TEST_F(RewardActionsTest, ASkipAtAnyFrameGrantsEachRewardAndOpensEachPopupOnce)
{
    const auto popup = Counted("TestPopup");
    const std::shared_ptr<Quest> quest = QuestSystem::Instance()->GetQuestByName("townhall_clear");
    ASSERT_TRUE(quest && quest->ParentDay.lock());
    const auto day =
        UIMainController::Instance()->GetWindow<UIDayCompletedRewardPopup>(UIConstants::POPUP_DAY_COMPLETE);
    ASSERT_TRUE(day);

    // Once played through, to know what the day's popup gives.
    auto playAndAnswer = [&](int skipAt) {
        int dayShown = 0;
        Play(Rewards, quest);
        // The cap of 3000 frames ends the loop if the cutscene hangs; the check after it then
        // reports the skip frame instead of the test running on forever.
        for (int frame = 0; frame < 3000 && ActionManager::IsRunning(); ++frame) {
            // The skip comes before the answers and before RunFrames, so with skipAt 0 it hits a
            // cutscene for which this loop has not yet run a frame.
            if (frame == skipAt)
                ActionManager::SkipDialogActions();
            // Until the skip, the popup is answered just at frames 6, 13, 20 and so on. It can
            // then stay open for some frames, and a skip can fall while it is up. After the skip
            // it is answered at each frame, so a popup opened late does not hold the run.
            if (frame > skipAt || frame % 7 == 6)
                popup->Answer();
            // The day's popup is closed on another beat, at frames 10, 21, 32 and so on, and
            // counted as it is closed. Waiting until it is completely open keeps one showing from
            // being counted while it is still appearing.
            if (day->IsWindowCompletelyOpen() && (frame > skipAt || frame % 11 == 10)) {
                ++dayShown;
                day->CloseWindow();
            }
            RunFrames();
        }
        EXPECT_FALSE(ActionManager::IsRunning()) << "skipped at frame " << skipAt;
        return dayShown;
    };
    const int coins = Coins();
    // Frame 100000 lies beyond the cap of 3000, so this run is not skipped.
    EXPECT_EQ(playAndAnswer(100000), 1);
    // Holds the gift's 40 coins plus whatever the day's popup pays, so the skipped runs need no
    // fixed total.
    const int played = Coins() - coins;
    EXPECT_GE(played, 40);
    EXPECT_EQ(popup->opened, 1);
    EXPECT_EQ(Mails("Letter"), 1);

    for (int skipAt = 0; skipAt < 40; ++skipAt) {
        // Coins and letters pile up from run to run and are compared as differences, while the
        // popup's counter is simply set back to 0.
        const int before = Coins();
        const int mails = Mails("Letter");
        popup->opened = 0;
        EXPECT_EQ(playAndAnswer(skipAt), 1) << "the day's popup, skipped at frame " << skipAt;
        EXPECT_EQ(Coins() - before, played) << "skipped at frame " << skipAt;
        EXPECT_EQ(popup->opened, 1) << "skipped at frame " << skipAt;
        EXPECT_EQ(Mails("Letter"), mails + 1) << "skipped at frame " << skipAt;
    }
}

TEST_F(RewardActionsTest, APopupWaitsForItsClosingUnlessDetachedAndANameOfNoPopupGoesOn)
{
    // One counter serves the whole case: waiting, closed and detached open the popup three times
    // and the unknown name adds nothing, so the skipped action makes it 4 and the last one 5.
    const auto popup = Counted("TestPopup");
    auto waiting = std::make_shared<ActionOpenPopup>();
    waiting->NameId = "TestPopup";
    waiting->Start();
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_TRUE(waiting->IsRunning());
    // A refusal releases the action just as an acceptance does; the story does not branch on the
    // answer.
    popup->Answer(PopupCallbackType::Denied);
    EXPECT_TRUE(waiting->IsCompleted()) << "whatever the answer";

    // Its close button closes a popup without a report.
    auto closed = std::make_shared<ActionOpenPopup>();
    closed->NameId = "TestPopup";
    closed->Start();
    closed->Update();
    EXPECT_TRUE(closed->IsRunning());
    popup->CloseWindow();
    // With no report to listen for, the action finds out in Update. It is not in the runner's
    // queue, so the loop has to call Update itself, and the 3 seconds leave room for the window to
    // close.
    ASSERT_TRUE(RunUntil(
        [&] {
            closed->Update();
            return closed->IsCompleted();
        },
        3))
        << "closed without a report";

    auto detached = std::make_shared<ActionOpenPopup>();
    detached->NameId = "TestPopup";
    detached->DoNotWaitForFinish = true;
    detached->Start();
    EXPECT_TRUE(detached->IsCompleted());
    // Answer returning true shows that the popup was still up after its action had completed. It
    // also takes the popup away, so the next action starts with none open.
    EXPECT_TRUE(popup->Answer());

    auto nowhere = std::make_shared<ActionOpenPopup>();
    nowhere->NameId = "NoSuchPopup";
    nowhere->Start();
    EXPECT_TRUE(nowhere->IsCompleted());

    // A skipped one that never started opens its popup all the same; one skipped while its popup is open does not
    // open it again.
    auto skipped = std::make_shared<ActionOpenPopup>();
    skipped->NameId = "TestPopup";
    skipped->ForceFinish();
    EXPECT_EQ(popup->opened, 4);
    EXPECT_TRUE(skipped->IsCompleted());
    EXPECT_TRUE(popup->Answer());

    auto open = std::make_shared<ActionOpenPopup>();
    open->NameId = "TestPopup";
    open->Start();
    // Start has opened the popup already, so ForceFinish must leave the counter at 5; a second
    // opening would make it 6.
    open->ForceFinish();
    EXPECT_EQ(popup->opened, 5);
    EXPECT_TRUE(open->IsCompleted());
    EXPECT_TRUE(popup->Answer());
}

TEST_F(RewardActionsTest, RewardsOfAQuestOfNoDayShowNothingAndEndAtOnce)
{
    for (const std::shared_ptr<ActionPackRewardPopup>& action :
         {std::shared_ptr<ActionPackRewardPopup>(std::make_shared<ActionDailyReward>()),
          std::shared_ptr<ActionPackRewardPopup>(std::make_shared<ActionChapterReward>())}) {
        auto stage = std::make_shared<ActionStage>();
        // A bare Quest belongs to no day. It is set on the stage, and the action added to that
        // stage, before Start, which then has to complete without opening anything.
        stage->ParentQuest = std::make_shared<Quest>();
        stage->Add(action);
        action->Start();
        EXPECT_TRUE(action->IsCompleted());
    }
    // The search uses a part of the name, so a window listed as UIDayCompletedRewardPopup would be
    // found as well.
    EXPECT_EQ(OpenWindows().find("CompletedRewardPopup"), std::string::npos);
}

TEST_F(RewardActionsTest, TheFacebookAwardIsShownOnceForEachLoginAndPaysNothingItself)
{
    const int coins = Coins();
    // The flag is static and outlives any single action, so it is set explicitly before each part
    // that depends on its value.
    ActionShowGetFacebookAward::ReadyShowAction = false;
    auto notDue = std::make_shared<ActionShowGetFacebookAward>();
    notDue->Start();
    EXPECT_TRUE(notDue->IsCompleted());

    ActionShowGetFacebookAward::ReadyShowAction = true;
    auto skipped = std::make_shared<ActionShowGetFacebookAward>();
    // Finished without a Start, the action does not use up the flag, so the award is still due for
    // the next one.
    skipped->ForceFinish();
    EXPECT_TRUE(ActionShowGetFacebookAward::ReadyShowAction) << "a skipped award leaves the flag";

    auto due = std::make_shared<ActionShowGetFacebookAward>();
    due->coin = std::make_shared<CoinsReward>(70);
    due->Start();
    EXPECT_FALSE(ActionShowGetFacebookAward::ReadyShowAction);
    EXPECT_TRUE(due->IsRunning()) << "it waits for the award popup";
    // Called by hand in place of the popup's end. The 70 coins in the reward are there for show:
    // the balance must equal the one read at the beginning.
    due->OnCompleted();
    EXPECT_TRUE(due->IsCompleted());
    // The login has paid them.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(RewardActionsTest, TheSpeedUpOfferComesForATimedQuestAlsoWhenItsStartIsSkipped)
{
    const auto offer = UIMainController::Instance()->GetWindow<UIPopupWindow>(UIConstants::POPUP_SPEED_UP);
    ASSERT_TRUE(offer);
    const std::shared_ptr<Quest> timed = QuestSystem::Instance()->GetQuestByName("townhall_rebuild");
    ASSERT_TRUE(timed && timed->Duration > 0);
    for (const bool skip : {false, true}) {
        auto stage = std::make_shared<ActionStage>();
        auto action = std::make_shared<ActionShowSpeedupWindow>();
        action->Create(timed, stage);
        stage->ParentQuest = timed;
        stage->Add(action);
        // Both ways must bring up the offer and complete at once; the offer then stays on screen
        // without holding the story.
        skip ? action->ForceFinish() : action->Start();
        EXPECT_TRUE(action->IsCompleted());
        EXPECT_TRUE(offer->IsWindowVisible()) << (skip ? "skipped" : "played");
        // Without this closing the second round would find the first round's window and pass for
        // the wrong reason, and the untimed check at the end would fail.
        offer->CloseWindow();
        RunSeconds(1);
    }
    auto untimed = std::make_shared<ActionStage>();
    untimed->ParentQuest = QuestSystem::Instance()->GetQuestByName("townhall_clear");
    auto action = std::make_shared<ActionShowSpeedupWindow>();
    untimed->Add(action);
    action->Start();
    EXPECT_FALSE(offer->IsWindowVisible()) << "a quest without a building time has nothing to speed up";
}

TEST_F(RewardActionsTest, ALevelFromTheCutsceneWaitsForAWinAndTheTaskWindowForAnyEnd)
{
    auto level = std::make_shared<ActionStartMatch3>();
    level->Match3Type = Match3Type::Training;
    level->Match3Key = "cats";
    level->Level = 3;
    // Start writes the level and its key into static fields of the loader, which is where they are
    // read back.
    level->Start();
    EXPECT_EQ(Match3Engine::LevelLoadController::CurrentLevel, 3);
    EXPECT_EQ(Match3Engine::LevelLoadController::LevelKey, "cats");
    // A loss raises the same event with false. The action has to stay subscribed after it, or the
    // win raised next would not reach it.
    game->OnMatch3Completed.Raise(false);
    EXPECT_TRUE(level->IsRunning()) << "a lost level keeps it waiting";
    game->OnMatch3Completed.Raise(true);
    EXPECT_TRUE(level->IsCompleted());

    auto window = std::make_shared<ActionOpenMatch3Window>();
    window->Start();
    game->OnMatch3Completed.Raise(false);
    EXPECT_TRUE(window->IsCompleted());

    // Skipped while its level runs, it lets go of the level's end.
    auto skipped = std::make_shared<ActionOpenMatch3Window>();
    skipped->Start();
    skipped->ForceFinish();
    // ForceFinish has completed the action, so its state is put back to Running by hand. An action
    // still subscribed to the event would be completed by the win raised next; staying in Running
    // proves that it has let go.
    skipped->CurrentState = ActionBase::State::Running;
    game->OnMatch3Completed.Raise(true);
    EXPECT_TRUE(skipped->IsRunning());
}

TEST_F(RewardActionsTest, TheTaskWindowOfACutsceneThatIsClosedWithoutPlayingLetsTheStoryGoOn)
{
    for (const char* close : {"back", "tap UIMatch3TaskWindow/Close"}) {
        Play(R"([{"type": "ActionStageNode", "action": [{"type": "OpenMatch3WindowNode"}]}])");
        // The script waits for the window and then one second more, so that the back key or the
        // tap meets a window that is ready for it.
        gametool::Play("wait-for window UIMatch3TaskWindow\nwait 1");
        EXPECT_TRUE(ActionManager::IsRunning()) << "it waits while the window is up";
        gametool::Play(close);
        EXPECT_TRUE(RunToEnd(5)) << close;
    }
}
