#include "quests/fue/steps/UIFUEObjectTaskWindow.h"

#include "engine/reflect/Describe.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectTaskWindow, UIFUEObject);

void UIFUEObjectTaskWindow::Describe(TypeBuilder<UIFUEObjectTaskWindow>& type)
{
    ENGINE_FIELDS(type, st1Transform);
    ENGINE_METHODS(type, OnClickCloseButton);
}

void UIFUEObjectTaskWindow::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    taskWindow = UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    if (taskWindow && taskWindow->IsWindowCompletelyClosed()) {
        Log("UIFUEOPEN TASKWINDOW");
        taskWindow->OpenWindow();
    }
    _fueWindow = fueWindow;
    PlaceHole(0, st1Transform);
    BeforeFirstStage();
    SwitchStage(0);
    GuardWindow(taskWindow, true);
}

void UIFUEObjectTaskWindow::Update()
{
    // The tutorial speaks of the level window alone: should that go (a level it starts, say), nothing of the tutorial
    // may stand over the level, where the level's own lesson is to be read.
    if (taskWindow && !taskWindow->IsWindowVisible())
        OnClickCloseButton();
}

void UIFUEObjectTaskWindow::OnClickCloseButton()
{
    Log("fue onButtonCloseClick");
    if (CompleteWhileVisible())
        GuardWindow(taskWindow, false);
}
