/*
 * Subscribes the window to active scene changes when it is created and unsubscribes in the handler
 * itself, so the base handler runs once.
 */
#include "ui/windows/UISimpleWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"

ENGINE_TYPE(UISimpleWindow, UIBaseWindow);

void UISimpleWindow::CreateWindow()
{
    UIBaseWindow::CreateWindow();
    engine::Scenes::ActiveSceneChanged().Add(this, &UISimpleWindow::SceneChanged);
}

void UISimpleWindow::SceneChanged(const std::string&, const std::string&)
{
    engine::Scenes::ActiveSceneChanged().Remove(this, &UISimpleWindow::SceneChanged);
}
