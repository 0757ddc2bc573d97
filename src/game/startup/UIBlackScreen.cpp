/*
 * Keeps the caller's action until the animation reports the dark moment, then runs it and closes
 * the window.
 */
#include "game/startup/UIBlackScreen.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIBlackScreen, UIBaseWindow);

void UIBlackScreen::Describe(TypeBuilder<UIBlackScreen>& type)
{
    ENGINE_METHODS(type, OnShowBlackCallback);
}

void UIBlackScreen::OpenWindow(Action callback)
{
    UIBaseWindow::OpenWindow();
    showBlackCallback = std::move(callback);
}

void UIBlackScreen::OnShowBlackCallback()
{
    // Emptied before the call, so a repeated event does not run the action twice.
    if (auto callback = std::exchange(showBlackCallback, {}))
        callback();
    CloseWindow();
}
