/*
 * Gets the start screen from the window manager, then checks its version line and the objects that
 * SceneLoader hands out. The window has to be fetched first, since those objects are expected to
 * be its direct children.
 */
#include "game/startup/UIStartScreenWindow.h"

#include "content/ResourceManager.h"
#include "engine/ui/Text.h"
#include "game/SceneLoader.h"
#include "game/settings/GeneralSettings.h"
#include "platform/Device.h"
#include "support/WindowTest.h"

using namespace engine;

namespace {

using UIStartScreenWindowTest = WindowTest;

TEST_F(UIStartScreenWindowTest, ShowsTheBuildAndHandsItsPartsToTheSceneLoader)
{
    const auto window = manager->GetWindow<UIStartScreenWindow>(UIStartScreenWindow::NameId);
    ASSERT_TRUE(window);
    const auto settings = ResourceManager::GetGeneralSettings();
    const std::string version = platform::Device::Current().App().version;
    // With version 1.2, version code 34 and major bundle version 5 the line reads "1.2 (34) bv=5".
    EXPECT_EQ(window->Owner()->Find("Version")->GetComponent<Text>()->GetText(),
              version + " (" + settings->androidVersionCode +
                  ") bv=" + std::to_string(settings->MajorBundleVersionInt()));

    const std::pair<Ref<SceneObject>, const char*> parts[] = {
        {SceneLoader::ResetButton(), "ResetButton"}, {SceneLoader::CheatButton(), "CheatButton"},
        {SceneLoader::StartButton(), "StartButton"}, {SceneLoader::FacebookButton(), "FacebookButton"},
        {SceneLoader::GameName(), "GameName"},       {SceneLoader::Loading(), "Loading"},
    };
    // The assertion stops the test at a part that was not handed over, before its parent is asked
    // for.
    for (const auto& [part, name] : parts) {
        ASSERT_TRUE(part) << name;
        EXPECT_EQ(part->Parent(), window->Owner()) << name;
    }
#ifdef ORVANDEL_DEBUG_BUILD
    EXPECT_TRUE(SceneLoader::CheatButton()->IsActiveSelf());
#else
    EXPECT_FALSE(SceneLoader::CheatButton()->IsActiveSelf());
#endif
}

} // namespace
