#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"

class UIBaseWindowAnimation;

ENGINE_ENUM(WindowState, Open, Closed, CloseAnimation, OpenAnimation);

/// A screen or popup that the window manager knows by its name id, with the child windows and popups that it hosts.
class UIBaseWindow : public Component {
public:
    static void Describe(TypeBuilder<UIBaseWindow>& type);

    /// Opens it above its siblings and makes it the one that gets the back key.
    virtual void OpenWindow();
    /// Opens it once nothing but the base screen is open.
    virtual void OpenWindowInQueue();
    virtual void CloseWindow();
    virtual void TryCloseWindowByEscapeButton();
    virtual void HideWindowImmediately();
    virtual void ShowWindowImmediately();
    /// Open or opening.
    virtual bool IsWindowVisible() const;
    /// Whether something still waits on it, so that going back to none of its parent's children leaves it open.
    virtual bool IsHeldOpen() const { return false; }
    /// Every change of `CurrentState` comes through here.
    virtual void SwitchState(WindowState state) { CurrentState = state; }

    bool IsWindowCompletelyOpen() const { return CurrentState == WindowState::Open; }
    bool IsWindowCompletelyClosed() const { return CurrentState == WindowState::Closed; }
    void PreventWindowEscape(bool value) { _preventEscape = value; }
    /// Keeps it out of the manager's active list, and so from the back key.
    void PreventWindowQueue(bool value) { _preventQueue = value; }
    /// Whether the windows that wait in the queue may open while it is open.
    bool PassesQueue() const { return _passQueue; }

    /// Switches among its siblings, or among its own children when it has no parent window.
    void SwitchWindow(const std::string& childId) { SwitchAndGetWindow(childId); }
    Ref<UIBaseWindow> SwitchAndGetWindow(const std::string& childId);
    /// Opens the child of that name id and closes all others; a switch to none leaves those open that are held.
    void SwitchChildWindow(const std::string& childId) { SwitchAndGetChildWindow(childId); }
    Ref<UIBaseWindow> SwitchAndGetChildWindow(const std::string& childId);
    /// Without `setParent`, `prefab` is a live window that is only recorded as a child.
    void AddChildPopup(Ref<UIBaseWindow> prefab, bool setParent = true);
    /// Takes its child windows and popups with it.
    void DestroyWindow();

    void OnCreate() override { CreateWindow(); }

    std::string nameId;
    /// A template may say `Open` to show the window as soon as it is made.
    WindowState CurrentState = WindowState::Closed;
    Ref<UIBaseWindow> ParentWindow;
    Ref<SceneObject> ContainerForChilds;
    Ref<SceneObject> ContainerForPopups;
    Ref<UIBaseWindowAnimation> windowAnimation;

protected:
    /// Runs when its object is created, and leaves a closed window inactive. Overrides call this first.
    virtual void CreateWindow();

    std::vector<Ref<UIBaseWindow>> windowsToPreload;
    std::vector<Ref<UIBaseWindow>> popupsToPreload;
    bool _preventQueue = false;
    bool _preventEscape = false;
    /// Set on a window that shows over others and leads into them, such as a tutorial: it still takes the back key,
    /// but does not hold back the windows that wait in the queue.
    bool _passQueue = false;
    engine::OrderedMap<std::string, Ref<UIBaseWindow>> _childWindows;
    std::vector<Ref<UIBaseWindow>> _childPopups;

private:
    Routine PreloadChildren();
    void AddChildWindow(Ref<UIBaseWindow> prefab);
};
