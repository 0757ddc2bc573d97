/*
 * Tests the cutscene runner inside a new player's game: how it holds back saves, and how the
 * built-in dialogues enter its queue. The cases put stages or dialogue assets into the shared
 * ActionManager, start them through its static methods, and read StageQueue to see what was added
 * and which stage runs. Start routines run as coroutines of the game, so the cases about a profile
 * request let time pass before they look.
 */
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/ActionStageNode.h"
#include "cutscenes/CutsceneProbe.h"
#include "cutscenes/QuestObject.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/actions/ActionStartMatch3.h"
#include "platform/DesktopFacebook.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/facebook/FacebookActions.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

/// The runner in a new player's game, with its built-in dialogues.
class RunnerInGameTest : public PlayerTest {
protected:
    RunnerInGameTest() { runner = ActionManager::Instance(); }

    /// A cutscene of two stages: a level step and a pause, then a pause.
    static Asset<QuestObject> Dialogue(const std::string& name)
    {
        // The level step has to stay first in the first stage, because the name dialogue test
        // casts that action to StartMatch3Node and reads its Level.
        AddAsset("SettingsBundles/ActionsScriptableObjects/" + name + ".asset", R"({"type": "QuestObject", "stage": [
            {"type": "ActionStageNode", "action": [{"type": "StartMatch3Node", "Level": 2}, {"type": "PauseNode",
             "Duration": 9}]},
            {"type": "ActionStageNode", "action": [{"type": "PauseNode"}]}]})");
        return Assets::Load<QuestObject>("SettingsBundles/ActionsScriptableObjects/" + name);
    }

    // Reads the level through a new LocalStorage, so it reflects what was written and not the
    // progress held in memory.
    static int LevelOnDisk() { return LocalStorage().GetLocalSaves()->progressData.Match3Level; }

    Ref<ActionManager> runner;
    ProbeAction::Log log = std::make_shared<std::vector<std::string>>();
};

/// A Facebook that takes the profile request and never answers it.
class SilentFacebook : public platform::DesktopFacebook {
public:
    // The callback is dropped, so whoever asked gets neither a result nor an error and has to stop
    // waiting by itself.
    void Query(const std::string& /*graphPath*/, Callback /*done*/) override {}
};

} // namespace

TEST_F(RunnerInGameTest, TheSaveWaitsForTheEndOfTheCutscene)
{
    ASSERT_TRUE(runner) << "made with the game";
    runner->StageQueue.push_back(ProbeStage(log, {{"walk", 50}}));
    ActionManager::Start();
    const int before = LevelOnDisk();
    Progress().Match3Level = before + 4;
    // The save is asked for while the 50 of the probe stage still run. It is kept back, and Stop
    // below carries it out without a second SaveAll.
    Storage().SaveAll();
    EXPECT_EQ(LevelOnDisk(), before) << "no save while a cutscene runs";
    ActionManager::Stop();
    EXPECT_EQ(LevelOnDisk(), before + 4);
}

TEST_F(RunnerInGameTest, BuiltInDialoguesStartTheFirstOfTheirOwnStages)
{
    // This stage is queued ahead and not started. The dialogue must add its stages behind it, at
    // indexes 1 and 2, and start index 1 instead of the front of the queue.
    const auto waiting = ProbeStage(log, {{"walk", 50}});
    runner->StageQueue.push_back(waiting);
    runner->ShowFirstOpenDebris = Dialogue("Debris");
    UICharacterDialogueWindow::showFlag = false;
    ActionManager::ShowFirstOpenDebrisDialog();
    EXPECT_TRUE(UICharacterDialogueWindow::showFlag);
    EXPECT_TRUE(ActionManager::IsRunning());
    ASSERT_EQ(runner->StageQueue.size(), 3u);
    EXPECT_FALSE(waiting->IsRunning);
    EXPECT_TRUE(runner->StageQueue[1]->IsRunning);
    EXPECT_FALSE(runner->StageQueue[2]->IsRunning);
    EXPECT_EQ(runner->StageQueue[1]->ActionOwner, nullptr);

    // The asset is not registered yet, so both the lookup and the start must come to nothing;
    // Dialogue below adds it under the expected name, and the same call then works.
    EXPECT_FALSE(ActionManager::TryGetDialogWithDezoConfig());
    runner->StageQueue.clear();
    ActionManager::Stop();
    ActionManager::StartDialogWithDezoLevel3();
    EXPECT_FALSE(ActionManager::IsRunning()) << "without its asset it does nothing";
    Dialogue(ActionManager::DIALOG_WITH_DEZO);
    ActionManager::StartDialogWithDezoLevel3();
    EXPECT_TRUE(ActionManager::IsRunning());
    EXPECT_EQ(runner->StageQueue.size(), 2u);
    EXPECT_TRUE(runner->ShowDialogWithDezoLevel3);
}

TEST_F(RunnerInGameTest, TheNameDialoguesStartAtTheHighestLevel)
{
    runner->InputDialogStageLevel7 = Dialogue("AskName");
    runner->InputDialogStageLevel8 = Dialogue("AskNameAgain");
    Progress().MaxMatch3Level = 8;
    // The current level 3 lies below the highest, 8. The start must raise the current one to 8 and
    // write 8 over the Level 2 in the assets of both dialogues, even though just one of them is
    // queued.
    Progress().Match3Level = 3;
    Game().StartRoutine(ActionManager::StartInputDialogStageLevel8(false));
    EXPECT_TRUE(ActionManager::IsRunning());
    EXPECT_EQ(Progress().Match3Level, 8);
    EXPECT_TRUE(Progress().EverShowInputDialog);
    for (const auto& dialogue : {runner->InputDialogStageLevel7, runner->InputDialogStageLevel8})
        EXPECT_EQ(std::static_pointer_cast<StartMatch3Node>(dialogue->stage.front()->action.front())->Level, 8);
    ASSERT_EQ(runner->StageQueue.size(), 2u);
    EXPECT_TRUE(runner->StageQueue.front()->IsRunning);

    // Not signed in to Facebook, the other dialogue follows at once.
    Game().StartRoutine(ActionManager::StartInputDialogStageLevel8(true));
    // The second dialogue adds its two stages to the two already there, so its first stage stands
    // at index 2.
    EXPECT_EQ(runner->StageQueue.size(), 4u);
    EXPECT_TRUE(runner->StageQueue[2]->IsRunning);
}

TEST_F(RunnerInGameTest, TheNameDialogueAfterALoginDoesNotWaitForAProfileThatDoesNotCome)
{
    // A single stage with a pause of 99 outlasts the waits below, so a queue of size 1 means that
    // the dialogue has been started and is still there.
    AddAsset("SettingsBundles/ActionsScriptableObjects/Hello.asset", R"({"type": "QuestObject", "stage": [
        {"type": "ActionStageNode", "action": [{"type": "PauseNode", "Duration": 99}]}]})");
    runner->InputDialogStageLevel7 = Assets::Load<QuestObject>("SettingsBundles/ActionsScriptableObjects/Hello");
    auto& facebook = platform::Facebook::Use<platform::DesktopFacebook>();
    facebook.LogIn({}, [](const platform::FacebookResult&) {});
    RunSeconds(2);
    ASSERT_TRUE(FacebookActions::IsFacebookLoggedIn());

    // A refused request: the dialogue follows its answer.
    facebook.outcome = platform::Outcome::Fail;
    // The failing outcome is set after the login has settled, so it meets the profile request and
    // not the login itself.
    Game().StartRoutine(ActionManager::StartInputDialogStageLevel8(true));
    RunSeconds(0.5);
    EXPECT_TRUE(FacebookActions::userProfileIsEmpty());
    EXPECT_EQ(runner->StageQueue.size(), 1u) << "played after the refusal";

    // A request without an answer holds it for a while only.
    runner->StageQueue.clear();
    // The login has to survive the change of implementation, or the routine would take the path
    // for a player who is not signed in and start at once.
    platform::Facebook::Use<SilentFacebook>();
    ASSERT_TRUE(FacebookActions::IsFacebookLoggedIn());
    Game().StartRoutine(ActionManager::StartInputDialogStageLevel8(true));
    RunSeconds(5);
    EXPECT_TRUE(runner->StageQueue.empty()) << "the profile may still come";
    // Together with the 5 seconds before, this makes 11. The wait for a profile must therefore end
    // somewhere between 5 and 11 seconds.
    RunSeconds(6);
    EXPECT_EQ(runner->StageQueue.size(), 1u);
}
