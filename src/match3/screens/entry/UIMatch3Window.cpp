/*
 * Turns the back key into the settings panel's close action, but only during live play, and takes
 * the window out of the main controller when it is destroyed.
 */
#include "match3/screens/entry/UIMatch3Window.h"

#include "engine/reflect/Describe.h"
#include "match3/input/boosters/KitchenBooster.h"
#include "match3/screens/hud/UIMatch3SettingsPanel.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(UIMatch3Window, UISimpleWindow);

void UIMatch3Window::TryCloseWindowByEscapeButton()
{
    const Ref<LevelLogic> logic = SessionAssistant::logic;
    // The logic is tested for null before IsFinished, and a booster in use also blocks the key.
    const bool inPlay =
        SessionAssistant::IsPlaying() && SessionAssistant::main->showHint && logic && !logic->IsFinished();
    if (!inPlay || KitchenBooster::IsInUse())
        return;
    if (const auto pausePanel = SceneObject::FindFirst<UIMatch3SettingsPanel>(Inactive::Include))
        pausePanel->OnButtonCloseMatch3Click();
}

void UIMatch3Window::OnDestroy()
{
    SwitchState(WindowState::Closed);
    // The main controller may already be gone by this point, so it is checked first.
    if (UIMainController::HasInstance())
        UIMainController::Instance()->RemoveWindowFromQueue(this);
}
