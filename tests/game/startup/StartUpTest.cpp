#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "gametool/LocalServer.h"
#include "platform/Attribution.h"
#include "support/EngineTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// The whole start, from the splash scene, against a local server.
class StartUpTest : public EngineTest {
protected:
    static void StartGame()
    {
        CreateStartUpManagers();
        Scenes::Load(SceneLoader::SplashFile);
    }
    static bool InTown() { return GameController::HasInstance() && Scenes::IsLoaded(SceneLoader::Town); }

    gametool::LocalServer server;
};

TEST_F(StartUpTest, ANewPlayerWaitsForTheServerAndGoesOnWhenItComesBack)
{
    server.Stop();
    StartGame();
    // The attribution service starts once the login has been given up for now, not before.
    RunSeconds(2);
    EXPECT_FALSE(platform::Attribution::Current().IsStarted());
    RunSeconds(1.5);
    EXPECT_TRUE(platform::Attribution::Current().IsStarted());
    RunSeconds(20);
    EXPECT_FALSE(InTown());
    EXPECT_TRUE(UIMainController::Instance()->GetWindow(UIConstants::WINDOW_SCENE_LOADING_SCREEN)->IsWindowVisible());

    // The client's own retries find it again; the first level follows the town.
    server.Restart();
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneLoader::Level); }, 180));
    EXPECT_TRUE(InTown());
    EXPECT_EQ(SceneLoader::Instance()->CurrentSceneName, SceneLoader::Level);
}

TEST_F(StartUpTest, AnAnsweredLoginStartsTheAttributionServiceBeforeTheWatchdogWould)
{
    StartGame();
    RunFrames();
    EXPECT_FALSE(platform::Attribution::Current().IsStarted());
    EXPECT_TRUE(RunUntil([] { return platform::Attribution::Current().IsStarted(); }, 2.5));
}

} // namespace
