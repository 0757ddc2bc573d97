#include "game/screens/UISceneLoadingScreen.h"

#include "engine/data/KeyValueStore.h"
#include "engine/ui/controls/Slider.h"
#include "support/WindowTest.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class UISceneLoadingScreenTest : public WindowTest {
protected:
    UISceneLoadingScreenTest()
        : screen(manager->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN))
    {
    }

    Ref<SceneObject> Part(const std::string& path) const { return screen->Owner()->Find(path); }

    Ref<UISceneLoadingScreen> screen;
};

TEST_F(UISceneLoadingScreenTest, ACoverForAMomentCallsBackOnceAsItLifts)
{
    int calls = 0;
    screen->OpenWindowWithCallback([&] { ++calls; });
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen->IsWindowCompletelyClosed());
}
} // namespace
