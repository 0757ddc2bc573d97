/*
 * Runs a window through its life: creation with its preloaded children, opening, closing, and
 * destruction together with what it hosts. Opening and closing go through the manager's animation
 * controller if there is one; otherwise the object is switched on or off at once. Either way the
 * manager's active list is kept in step, unless the window opts out of it. Children are registered
 * with the manager like other windows, and are also kept here by name id for switching.
 */
#include "ui/windows/UIBaseWindow.h"

#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "ui/animation/UIBaseWindowAnimation.h"
#include "ui/animation/UIWindowAnimationController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// Made without the UI root as parent, then placed in the container. If the name id is registered
// already, that existing window is moved here instead of a new one being made.
Ref<UIBaseWindow> LoadInto(Ref<SceneObject> container, Ref<UIBaseWindow> prefab)
{
    const Ref<UIBaseWindow> window = UIMainController::Instance()->LoadWindowByPrefab(prefab, false);
    window->Owner()->SetParent(container, Keep::Local);
    return window;
}

} // namespace

ENGINE_TYPE(UIBaseWindow, Component);

void UIBaseWindow::Describe(TypeBuilder<UIBaseWindow>& type)
{
    ENGINE_REQUIRED(type, nameId);
    ENGINE_FIELDS(type, CurrentState, ContainerForChilds, ContainerForPopups, windowsToPreload, popupsToPreload,
                  windowAnimation, _preventQueue, _preventEscape, _passQueue);
    ENGINE_METHODS(type, OpenWindow, CloseWindow, TryCloseWindowByEscapeButton, SwitchWindow, SwitchChildWindow);
}

void UIBaseWindow::CreateWindow()
{
    if (!windowAnimation)
        windowAnimation = GetComponent<UIBaseWindowAnimation>();
    StartRoutine(PreloadChildren());
    if (CurrentState == WindowState::Open)
        OpenWindow();
    else
        HideWindowImmediately();
}

Routine UIBaseWindow::PreloadChildren()
{
    // Only the town screen has so many children that it spreads them over frames and shows its progress.
    const bool isTownScreen = Ref(this).Is<UIGameWindow>();
    // Both lists make one progress range: 3 windows and 2 popups count up to 5.
    const int total = static_cast<int>(windowsToPreload.size() + popupsToPreload.size());
    const Ref<UISceneLoadingScreen> loadingScreen =
        isTownScreen
            ? UIMainController::Instance()->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN)
            : nullptr;
    int count = 0;
    if (loadingScreen)
        loadingScreen->StartLoadingWindow(count, total);

    for (const bool popups : {false, true}) {
        if (!(popups ? ContainerForPopups : ContainerForChilds))
            continue;
        for (const Ref<UIBaseWindow>& prefab : popups ? popupsToPreload : windowsToPreload) {
            if (prefab)
                popups ? AddChildPopup(prefab) : AddChildWindow(prefab);
            // A blank slot counts as well, since the total includes it.
            if (loadingScreen)
                loadingScreen->StartLoadingWindow(++count, total);
            if (prefab && isTownScreen)
                co_await FixedStep();
        }
    }
}

void UIBaseWindow::AddChildWindow(Ref<UIBaseWindow> prefab)
{
    const Ref<UIBaseWindow> child = LoadInto(ContainerForChilds, prefab);
    // Loading the same name id twice yields the same registered window, so a template listed twice
    // ends up here too.
    if (_childWindows.contains(child->nameId))
        throw Error("window \"{}\" has two children named \"{}\"", nameId, child->nameId);
    _childWindows[child->nameId] = child;
    // Lets the child switch among its siblings. Popups get no such link, so a switch asked of a
    // popup works on its own children.
    child->ParentWindow = this;
}

void UIBaseWindow::AddChildPopup(Ref<UIBaseWindow> prefab, bool setParent)
{
    // The window stays where it is in the scene; being recorded is enough for it to be destroyed
    // along with this one.
    if (!setParent)
        _childPopups.push_back(prefab);
    else if (ContainerForPopups)
        _childPopups.push_back(LoadInto(ContainerForPopups, prefab));
}

void UIBaseWindow::OpenWindow()
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (manager->animationController) {
        manager->animationController->PlayOpenAnimation(this);
    } else {
        Log("没有看到执行了.............");
        Owner()->SetActive(true);
        SwitchState(WindowState::Open);
    }
    // Adding a window that is already listed moves it to the top.
    if (!_preventQueue)
        manager->AddWindowToQueue(this);
}

void UIBaseWindow::OpenWindowInQueue()
{
    UIMainController::Instance()->OpenInQueue(this);
}

void UIBaseWindow::CloseWindow()
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    // Hiding takes the window off the active list itself, so nothing is left to do after it.
    if (!manager->animationController)
        return HideWindowImmediately();
    manager->animationController->PlayCloseAnimation(this);
    if (!_preventQueue)
        manager->RemoveWindowFromQueue(this);
}

void UIBaseWindow::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape)
        CloseWindow();
}

// Also the path of a window created closed. Taking one that is not listed off the active list
// removes nothing, though it may still schedule a look at the waiting windows.
void UIBaseWindow::HideWindowImmediately()
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (manager->animationController)
        manager->animationController->HideImmediately(this);
    Owner()->SetActive(false);
    SwitchState(WindowState::Closed);
    if (!_preventQueue)
        manager->RemoveWindowFromQueue(this);
}

void UIBaseWindow::ShowWindowImmediately()
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (manager->animationController)
        manager->animationController->ShowImmediately(this);
    Owner()->SetActive(true);
    Log("{}", Name());
    SwitchState(WindowState::Open);
    if (!_preventQueue)
        manager->AddWindowToQueue(this);
}

bool UIBaseWindow::IsWindowVisible() const
{
    return CurrentState == WindowState::Open || CurrentState == WindowState::OpenAnimation;
}

Ref<UIBaseWindow> UIBaseWindow::SwitchAndGetWindow(const std::string& childId)
{
    return ParentWindow ? ParentWindow->SwitchAndGetChildWindow(childId) : SwitchAndGetChildWindow(childId);
}

// With children A, B and C, switching to B closes A and C even if they are held. Switching to the
// empty id opens none and closes just those that are not held.
Ref<UIBaseWindow> UIBaseWindow::SwitchAndGetChildWindow(const std::string& childId)
{
    // A copy: a child that opens may load another.
    const auto children = _childWindows;
    for (const auto& [id, child] : children)
        if (id == childId)
            child->OpenWindow();
        else if (!childId.empty() || !child->IsHeldOpen())
            child->CloseWindow();
    return children.Get(childId);
}

// Does not unregister this window itself; the manager's RemoveWindow does that and then calls
// this. The lists are emptied before the loops because each removal calls DestroyWindow on the
// child, which changes window state while we iterate.
void UIBaseWindow::DestroyWindow()
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    for (const auto& [id, child] : std::exchange(_childWindows, {}))
        manager->RemoveWindow(child);
    for (const Ref<UIBaseWindow>& popup : std::exchange(_childPopups, {}))
        manager->RemoveWindow(popup);
    Destroy(Owner());
}
