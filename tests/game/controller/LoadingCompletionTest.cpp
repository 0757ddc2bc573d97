#include "game/SceneLoader.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "support/TownTest.h"

using namespace engine;

namespace {

/// The town's first steps once the loading screen of a cold start closes.
class LoadingCompletionTest : public TownTest {
protected:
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
    UIMainController::Instance()->CloseAllWindowByEscape();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PlayArea"));
}

TEST_F(LoadingCompletionTest, AReturnFromALevelOffersNothing)
{
    ReachLevel(4);
    const auto loader = SceneLoader::Instance();
    loader->LastSceneName = SceneLoader::Level;
    loader->CurrentSceneName = SceneLoader::Town;
    game->StartRoutine(game->CompleteLoading());
    RunSeconds(2);
    EXPECT_EQ(OpenWindows(), "GameUI");
}

TEST_F(LoadingCompletionTest, TheTownHearsTheReturnFromALevelAndSavesAgain)
{
    StorageController::Instance()->WaitForReapply = true;
    std::vector<bool> streaks;
    game->OnMatch3Completed.Add([&](bool streak) { streaks.push_back(streak); });
    Progress().WinningStreak = 2;
    SceneLoader::Instance()->OnSceneChanged.Raise(SceneLoader::Level, SceneLoader::Town);
    EXPECT_FALSE(StorageController::Instance()->WaitForReapply);
    EXPECT_EQ(streaks, std::vector{true});
}

} // namespace
