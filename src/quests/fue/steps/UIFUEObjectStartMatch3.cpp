/*
 * Leads from the town's play button through the level's goals to the start button. Opening guards
 * the town and task windows; the first tap shows the goals, a tap or a timer moves on, and the
 * last tap releases both windows and presses play.
 */
#include "quests/fue/steps/UIFUEObjectStartMatch3.h"

#include "analytics/AnalyticsController.h"
#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectStartMatch3, UIFUEObject);

void UIFUEObjectStartMatch3::Describe(TypeBuilder<UIFUEObjectStartMatch3>& type)
{
    ENGINE_FIELDS(type, tasksClickTrigger, tasksShowTime);
    ENGINE_METHODS(type, OnStartMatch3ButtonClick, OnTasksClick, OnStartLevelButtonClick);
}

void UIFUEObjectStartMatch3::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    UIFUEObject::OnOpen(fueWindow);
    const Ref<UIMainController> windows = UIMainController::Instance();
    uiGameWindow = windows->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    uiMatch3TaskWindow = windows->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    GuardWindow(uiGameWindow, true);
    GuardWindow(uiMatch3TaskWindow, true);
}

void UIFUEObjectStartMatch3::OnStartMatch3ButtonClick()
{
    SwitchStage(1);
    if (uiGameWindow) {
        uiGameWindow->OpenWindow();
        uiGameWindow->OnStartMatch3ButtonClick();
    }
    CallLater(tasksShowTime, [this] { OnTasksClick(); });
}

void UIFUEObjectStartMatch3::OnTasksClick()
{
    // Tap and timer both arrive here, and only the first gets through. With the default 5 seconds,
    // a tap after 2 switches the stage, and the timer's call at 5 finds the flag set and returns.
    if (std::exchange(tasksClickTrigger, true))
        return;
    SwitchStage(2);
}

void UIFUEObjectStartMatch3::OnStartLevelButtonClick()
{
    if (CompleteWhileVisible()) {
        GuardWindow(uiGameWindow, false);
        GuardWindow(uiMatch3TaskWindow, false);
    }
    if (AnalyticsController::HasInstance())
        AnalyticsController::TutorialStep("play_button_pushed");
    // The level number is set before the play button is pressed, and this runs even when
    // CompleteWhileVisible returns false.
    Match3Engine::LevelLoadController::SetCurrentLevelNum();
    if (uiMatch3TaskWindow)
        uiMatch3TaskWindow->OnClickPlayButton();
}
