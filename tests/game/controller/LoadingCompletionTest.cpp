/*
 * Runs the routines that follow a loading screen and checks which windows the player then meets.
 * The outcome depends on the scene names in SceneLoader, on the player's levels and on whether the
 * name was asked before, so the tests set these before they start a routine. Running the frames
 * afterwards gives routines and windows their time.
 */
#include "content/ResourceManager.h"
#include "cutscenes/ActionManager.h"
#include "game/SceneLoader.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "support/TownTest.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

/// The town's first steps once the loading screen of a cold start closes.
class LoadingCompletionTest : public TownTest {
protected:
    // CompleteLoading tells a cold start from a return by the scene that was left, so both names
    // are set before it starts. Two seconds leave time for a window to open.
    void ColdStartAt(int level)
    {
        ReachLevel(level);
        const auto loader = SceneLoader::Instance();
        loader->LastSceneName = SceneLoader::Splash;
        loader->CurrentSceneName = SceneLoader::Town;
        game->StartRoutine(game->CompleteLoading());
        RunSeconds(2);
    }
};

TEST_F(LoadingCompletionTest, AColdStartAboveLevelOneOffersTheHighestLevel)
{
    ColdStartAt(1);
    EXPECT_EQ(OpenWindows(), "GameUI");
    // The start at level 1 left no window open, so the same town can go through a second start.
    ColdStartAt(4);
    EXPECT_EQ(OpenWindows(), "UIMatch3TaskWindow|GameUI");
    EXPECT_EQ(Progress().Match3Level, 4);
    EXPECT_TRUE(game->InitLoad);
}

TEST_F(LoadingCompletionTest, AtTheLastLevelItSaysSoAndTheHudComesBack)
{
    ColdStartAt(game->GameSettings()->GetMaxMatch3Level(Match3Type::Default, ""));
    EXPECT_EQ(OpenWindows(), "MaxMatch3LevelPopup|GameUI");
    EXPECT_FALSE(IsShown("PlayArea"));
    // The play area stays hidden while the popup is open and must be back within a second of its
    // closing.
    UIMainController::Instance()->CloseAllWindowByEscape();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PlayArea"));
}

TEST_F(LoadingCompletionTest, AReturnFromALevelOffersNothing)
{
    ReachLevel(4);
    const auto loader = SceneLoader::Instance();
    // The scene left behind is what differs from the cold start at level 4, which opens the task
    // window.
    loader->LastSceneName = SceneLoader::Level;
    loader->CurrentSceneName = SceneLoader::Town;
    game->StartRoutine(game->CompleteLoading());
    RunSeconds(2);
    EXPECT_EQ(OpenWindows(), "GameUI");
}

TEST_F(LoadingCompletionTest, TheTownHearsTheReturnFromALevelAndSavesAgain)
{
    // Set by hand to stand for a reload still pending, so that the scene change has something to
    // clear.
    StorageController::Instance()->WaitForReapply = true;
    std::vector<bool> streaks;
    game->OnMatch3Completed.Add([&](bool streak) { streaks.push_back(streak); });
    Progress().WinningStreak = 2;
    SceneLoader::Instance()->OnSceneChanged.Raise(SceneLoader::Level, SceneLoader::Town);
    EXPECT_FALSE(StorageController::Instance()->WaitForReapply);
    EXPECT_EQ(streaks, std::vector{true});
}

// The name is asked inside the name dialogue, which leads into the window.
TEST_F(LoadingCompletionTest, AWinRaisesTheHighestLevelUpToTheLastAndAsksTheNameOnceTheTownIsBackAtTheWelcomeLevel)
{
    const int welcome = ResourceManager::GetGeneralSettings()->DialogWelcomRepeatLevel;
    const int last = game->GameSettings()->GetMaxMatch3Level(Match3Type::Default, "");
    const auto loading = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    // Either sign is enough, as the dialogue may run for a while before the input window comes.
    // That window may not exist yet, hence the null check.
    const auto asked = [] {
        const auto input = UIMainController::Instance()->GetWindow(UIConstants::POPUP_USER_INPUT);
        return ActionManager::IsRunning() || (input && input->IsWindowVisible());
    };
    const auto winAndReturn = [&](int old, bool everAsked) {
        ReachLevel(old);
        Progress().Match3Level = old + 1;
        Progress().EverShowInputDialog = everAsked;
        game->StartRoutine(game->StartShowCompleteMapLevel({.Old = old, .New = old + 1}));
        // Read before a frame runs, so the routine must raise the highest level in its first step
        // and not after a wait.
        const int reached = Progress().MaxMatch3Level;
        RunSeconds(1);
        EXPECT_FALSE(asked()) << "before the level has been left";
        // The question waits until the loading screen has opened and closed again, so both are
        // played here, with up to five seconds each.
        loading->OpenWindow();
        EXPECT_TRUE(RunUntil([&] { return loading->IsWindowCompletelyOpen(); }, 5));
        loading->CloseWindow();
        EXPECT_TRUE(RunUntil([&] { return loading->IsWindowCompletelyClosed(); }, 5));
        RunSeconds(1);
        return reached;
    };

    EXPECT_EQ(winAndReturn(welcome - 1, false), welcome);
    EXPECT_TRUE(asked());
    EXPECT_TRUE(Progress().EverShowInputDialog);
    // The dialogue and its window must be gone, or the next round would still find the name being
    // asked.
    ActionManager::Stop();
    UIMainController::Instance()->CloseAllWindowByEscape();
    RunSeconds(1);

    EXPECT_EQ(winAndReturn(welcome - 1, true), welcome);
    EXPECT_FALSE(asked());
    // Past the last level there is nothing to reach.
    EXPECT_EQ(winAndReturn(last, false), last);
    // The name counts as never asked here, but the level reached is not the welcome level, so no
    // question comes.
    EXPECT_FALSE(asked());
}

} // namespace
