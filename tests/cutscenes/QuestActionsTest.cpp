/*
 * Plays quest steps of cutscenes in the running game and checks what they leave behind. Most cases
 * hand a JSON stage to Play and use RunToEnd to tell whether the queue finishes within a limit or
 * is held by a step. The first case inspects the actions built from nodes without playing them,
 * and the last drives one ActionShowFUE by hand through Start and ForceFinish. Windows come from
 * the shared UIMainController, so a case that loops closes them before its next round.
 */
#include "cutscenes/actions/QuestActions.h"
#include "cutscenes/ActionStageNode.h"
#include "cutscenes/CutsceneTest.h"
#include "cutscenes/QuestObject.h"
#include "game/GameController.h"
#include "quests/areas/UIAreaRewardPopup.h"
#include "quests/fue/UIFUEObject.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/training/TrainingController.h"
#include "quests/training/TrainingItem.h"

using namespace engine;

namespace {

class QuestActionsTest : public CutsceneTest {};

} // namespace

TEST_F(QuestActionsTest, TheNodeKindNotItsWordDecidesTheActionAndAnOldQuestStepMakesNone)
{
    AddAsset("SettingsBundles/ActionsScriptableObjects/Steps.asset", R"({"type": "QuestObject", "stage": [
        {"type": "ActionStageNode", "action": [{"type": "AddQuestNode", "newQuestName": "fountain_clear"},
            {"type": "ShowFueNode", "stageName": "Shop"}, {"type": "HideFueNode", "stageName": "Shop"},
            {"type": "TrackQuestCompletedNode", "DoNotWaitForFinish": true}]}]})");
    const auto steps = Assets::Load<QuestObject>("SettingsBundles/ActionsScriptableObjects/Steps");
    std::vector<std::shared_ptr<ActionStage>> stages;
    steps->GetActionStages(stages);
    ASSERT_EQ(stages.size(), 1u);
    const auto& actions = stages.front()->ActionQueue;
    // Four nodes give three actions, so the indexes shift by one: actions[0] comes from the node
    // at index 1, the show step.
    ASSERT_EQ(actions.size(), 3u) << "the old quest step is left out";
    EXPECT_TRUE(std::dynamic_pointer_cast<ActionShowFUE>(actions[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ActionHideFUE>(actions[1]));
    // The show and hide nodes report the same Type(), yet the casts above found two different
    // classes. Code that picks an action by Type() could not tell them apart.
    EXPECT_EQ(steps->stage.front()->action[1]->Type(), steps->stage.front()->action[2]->Type());
    EXPECT_FALSE(actions[2]->DoNotWaitForFinish) << "the report does not take the flag";
}

TEST_F(QuestActionsTest, ATrainingIsUnlockedAlsoByASkippedCutscene)
{
    const auto training = TrainingController::Instance();
    ASSERT_TRUE(training);
    const auto items = training->GetTrainingItems(Training::AnimalType::lions);
    ASSERT_FALSE(items.empty());
    // Locked by hand, so that the unlocked status at the end can come from the step alone,
    // whatever the player started with.
    items.front()->currentStatus = Shop::Status::locked;
    Play(R"([{"type": "ActionStageNode", "action": [
        {"type": "PauseNode", "Duration": 5},
        {"type": "UnlockTrainingItemNode", "trainingItemKey": ")" +
         items.front()->key + R"("},
        {"type": "HideTextNode"}]}])");
    // After three frames the 5 second pause still runs, so the skip arrives before the unlock step
    // has had its turn.
    RunFrames(3);
    ActionManager::SkipDialogActions();
    // The limit of 2 is shorter than the pause of 5, so the queue can end in time just because the
    // skip cut the pause.
    ASSERT_TRUE(RunToEnd(2));
    EXPECT_EQ(items.front()->currentStatus, Shop::Status::unlocked);
}

TEST_F(QuestActionsTest, StepsOfClosedScreensEndAtOnceSoThatNoCutsceneWaitsForThem)
{
    // The two notifications ask for 2 seconds each, 4 together. The limit of 2 below is therefore
    // missed if they are waited for, even before the journal and tutorial steps come.
    Play(R"([{"type": "ActionStageNode", "action": [
        {"type": "AddQuestNotificationNode", "newQuestName": "no_such_quest", "duration": 2},
        {"type": "AddQuestNotificationNode", "newQuestName": "fountain_clear", "duration": 2, "animationType": "Right"},
        {"type": "OpenJournalNode", "openJournal": true},
        {"type": "ShowFueNode", "stageName": "Shop", "shouldWaitForFinish": true},
        {"type": "HideFueNode", "stageName": "Shop"},
        {"type": "UnlockStoryPhotoNode", "photoId": "first"}, {"type": "UnlockJournalFriendNode", "friendId": "pip"},
        {"type": "UnlockAchievementNode", "achievementId": "RestoreLocation1"},
        {"type": "TrackQuestCompletedNode"}]}])");
    EXPECT_TRUE(RunToEnd(2));
}

TEST_F(QuestActionsTest, TheJournalTabStepsOpenTheJournalOnTheirTabAndWaitUntilItCloses)
{
    const auto journal = UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
    ASSERT_TRUE(journal);
    for (const auto& [node, tab] : {std::pair{"OpenAnimalQuestsNode", UIQuestJournalWindow::Tabs::AnimalArea},
                                    std::pair{"OpenQuestsNode", UIQuestJournalWindow::Tabs::Quest}}) {
        // The doubled braces are fmt's escape for literal ones; the single {} takes the node's
        // name.
        Play(fmt::format(R"([{{"type": "ActionStageNode", "action": [{{"type": "{}"}}]}}])", node));
        RunSeconds(0.5);
        EXPECT_TRUE(journal->IsWindowVisible()) << node;
        EXPECT_EQ(UIQuestJournalWindow::LastTab(), tab) << node;
        EXPECT_TRUE(ActionManager::IsRunning()) << node;
        // Closing the journal is what releases the step, so it must come before RunToEnd, and it
        // also clears the screen for the second tab.
        journal->CloseWindow();
        EXPECT_TRUE(RunToEnd(2)) << node;
    }
}

TEST_F(QuestActionsTest, AnAreaThatJoinsTheJournalWaitsForItsRewardPopupWhichPaysOnce)
{
    const Ref<GameController> game = GameController::Instance();
    const int coins = game->GetCoins();
    Play(R"([{"type": "ActionStageNode", "action": [
        {"type": "UnlockAnimalAreaJournalNode", "areaId": "farm", "rewardValue": 40, "currencyType": "Coins"}]}])");
    // A false result is the wanted one here: the limit runs out while the step still holds the
    // queue.
    EXPECT_FALSE(RunToEnd(2)) << "the story waits for the player";
    const auto popup = UIMainController::Instance()->GetWindow<UIAreaRewardPopup>(UIAreaRewardPopup::NameId);
    ASSERT_TRUE(popup->IsWindowCompletelyOpen());
    popup->TryCloseWindowByEscapeButton();
    EXPECT_TRUE(RunToEnd(2));
    // The sum is exact, so a second payment of the 40 on closing would show as coins + 80.
    EXPECT_EQ(game->GetCoins(), coins + 40);
}

TEST_F(QuestActionsTest, ATutorialStepEndsTheActionWithItsCompletionOrAtOnceAndASkipDoesNotShowItAgain)
{
    const auto fue = UIMainController::Instance()->GetWindow<UIGameFUEWindow>(UIConstants::WINDOW_GAME_FUE);
    ASSERT_TRUE(fue);
    enum class End { AtOnce, WithTheStep, Skipped };
    for (const End end : {End::AtOnce, End::WithTheStep, End::Skipped}) {
        auto show = std::make_shared<ActionShowFUE>();
        show->_stageName = "HistoryPhotos";
        show->shouldWaitForFinishFUE = end != End::AtOnce;
        show->Start();
        RunSeconds(1);
        ASSERT_EQ(fue->FUEObjects().size(), 1u);
        const Ref<UIFUEObject> step = fue->FUEObjects().begin()->second;
        // Only the round that does not wait is complete while its step is still on screen; the
        // other two need the unload or the skip.
        EXPECT_EQ(show->IsCompleted(), end == End::AtOnce);
        if (end == End::Skipped) {
            // The skip completes the action but leaves the step loaded. The half second gives a
            // repeated load time to appear, and comparing with the object kept in step tells a
            // replaced step from the same one.
            show->ForceFinish();
            EXPECT_TRUE(show->IsCompleted());
            RunSeconds(0.5);
            ASSERT_EQ(fue->FUEObjects().size(), 1u);
            EXPECT_EQ(fue->FUEObjects().begin()->second, step) << "the step shown is not loaded again";
        }
        EXPECT_TRUE(fue->IsWindowVisible()) << "the step stays on screen";
        // For WithTheStep this unload is what completes the action; in the other two rounds it was
        // complete already and must stay so.
        fue->UnloadFUE(show->_stageName);
        EXPECT_TRUE(show->IsCompleted());
        RunSeconds(1);
        // The journal may be up after the step, so it is closed and given a second before the next
        // round counts the loaded steps.
        if (const auto journal = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_JOURNAL))
            journal->CloseWindow();
        RunSeconds(1);
    }
}
