/*
 * Shows the player's current match-3 level number and starts that level from a single button.
 * CreateWindow hooks up the button, each OpenWindow reads the number afresh from GameController,
 * and a click closes the window before SceneLoader is asked for the match.
 */
#include "match3/screens/entry/UIMatch3StartWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "match3/screens/entry/UIMatch3TaskElement.h"

using namespace engine;

ENGINE_TYPE(UIMatch3StartWindow, UISimpleWindow);

void UIMatch3StartWindow::Describe(TypeBuilder<UIMatch3StartWindow>& type)
{
    ENGINE_REQUIRED(type, TasksListContainer, TaskElevent, MatchLevelCountText, ButtonPlay);
}

void UIMatch3StartWindow::CreateWindow()
{
    UISimpleWindow::CreateWindow();
    ButtonPlay->onClick.Add(this, &UIMatch3StartWindow::OnButtonPlayClick);
}

void UIMatch3StartWindow::OpenWindow()
{
    UISimpleWindow::OpenWindow();
    MatchLevelCountText->SetText(std::to_string(GameController::Instance()->GetMatch3Level()));
}

void UIMatch3StartWindow::OnButtonPlayClick()
{
    // Clicks that arrive when the window is not visible are dropped, so they cannot request the
    // level again.
    if (!IsWindowVisible())
        return;
    CloseWindow();
    SceneLoader::Instance()->TryStartMatch3(false, true, false);
}

void UIMatch3StartWindow::AddTaskElement()
{
    Instantiate(TaskElevent, TasksListContainer);
}
