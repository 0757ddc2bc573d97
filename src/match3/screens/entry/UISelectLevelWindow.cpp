/*
 * Fills a list with one button per level and restarts the match on the level that is clicked.
 * OpenWindow starts ListLevels as a routine, and each button leads to StartLevel.
 */
#include "match3/screens/entry/UISelectLevelWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"

using namespace engine;
using Match3Engine::LevelLoadController;

ENGINE_TYPE(UISelectLevelWindow, UIBaseWindow);

void UISelectLevelWindow::Describe(TypeBuilder<UISelectLevelWindow>& type)
{
    ENGINE_REQUIRED(type, LevelButtonTemplate, ChildsContainer);
    ENGINE_FIELDS(type, LevelsCount);
}

void UISelectLevelWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    StartRoutine(ListLevels());
}

Routine UISelectLevelWindow::ListLevels()
{
    // The buttons need the level loader, so the list waits until it exists.
    co_await Until(LevelLoadController::HasInstance);
    ChildsContainer->DestroyChildren();
    // Numbering starts at 0: a LevelsCount of 3 gives buttons 0, 1 and 2.
    for (int level = 0; level < LevelsCount; ++level) {
        const Ref<SceneObject> button = Instantiate(LevelButtonTemplate, ChildsContainer);
        button->GetComponentInChildren<Text>()->SetText(std::to_string(level));
        button->GetComponent<Button>()->onClick.Add([this, level] { StartLevel(level); });
    }
}

void UISelectLevelWindow::StartLevel(int levelNum)
{
    if (!IsWindowVisible())
        return;
    // Both level numbers are set before SoftStart, so that the restart uses the new level.
    LevelLoadController::SetCurrentLevelNum(levelNum);
    GameController::Instance()->SetMatch3Level(levelNum);
    LevelLoadController::Instance()->SoftStart();
    CloseWindow();
}
