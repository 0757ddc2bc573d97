/*
 * Fills in the version text, sets whether the cheat button shows, and hands a click on start to
 * the scene loader.
 */
#include "game/startup/UIStartScreenWindow.h"

#include "content/ResourceManager.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/SceneLoader.h"
#include "game/settings/GeneralSettings.h"
#include "platform/Device.h"

using namespace engine;

namespace {

#ifdef ORVANDEL_DEBUG_BUILD
constexpr bool DebugBuild = true;
#else
constexpr bool DebugBuild = false;
#endif

} // namespace

ENGINE_TYPE(UIStartScreenWindow, UIBaseWindow);

void UIStartScreenWindow::Describe(TypeBuilder<UIStartScreenWindow>& type)
{
    // CreateWindow uses versionTextElement without a test, so it has to be bound. CheatButton may
    // be absent and is tested before use.
    ENGINE_REQUIRED(type, StartButton, versionTextElement);
    ENGINE_FIELDS(type, ResetButton, CheatButton, FacebookButton, GameName, Loading, EnableLogs);
    ENGINE_METHODS(type, OnClickStartButton);
}

void UIStartScreenWindow::CreateWindow()
{
    UIBaseWindow::CreateWindow();
    const auto settings = ResourceManager::GetGeneralSettings();
    versionTextElement->SetText(Format("{0} ({1}) bv={2}", platform::Device::Current().App().version,
                                       settings->androidVersionCode, settings->MajorBundleVersionInt()));
    // The cheats are for builds made for debugging, whatever the settings say.
    if (CheatButton)
        CheatButton->SetActive(DebugBuild);
}

void UIStartScreenWindow::OnClickStartButton()
{
    // The window does not close itself here; what follows the click is left to the loader.
    SceneLoader::Instance()->StartGame();
}
