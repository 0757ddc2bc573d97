#pragma once

#include "engine/tween/Curve.h"
#include "ui/UiFwd.h"
#include "ui/windows/AskedBy.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include <deque>
#include <map>

class UIWindowAnimationController;

/// The window manager, on the root of the UI that outlives scenes. It knows the windows by name id, makes them when
/// they are first asked for, holds queued ones back and hands the back key to the topmost.
class UIMainController : public Component {
public:
    static constexpr float DEFAULT_SCREEN_RATIO = 1.7777778f;
    static constexpr float FACTOR = 1.3333334f;

    static void Describe(TypeBuilder<UIMainController>& type);

    /// Made from the template "Canvas/Canvas" on first use.
    static Ref<UIMainController> Instance();
    static bool HasInstance() { return static_cast<bool>(_instance); }

    /// The window as a `T`, made from the catalogue if it is not registered. Empty if it is unknown or no `T`.
    template <class T>
    Ref<T> GetWindow(const std::string& nameId)
    {
        return GetOrCreateWindow(nameId).As<T>();
    }
    /// Only looks among the registered windows.
    Ref<UIBaseWindow> GetWindow(const std::string& nameId) const;
    bool HasWindow(const std::string& nameId) const { return static_cast<bool>(GetWindow(nameId)); }
    /// Like `GetWindow`, but then lets the town screen look in its content bundles.
    template <class T>
    Ref<T> GetWindowSearchBundle(const std::string& nameId, AskedBy asker = AskedBy::Game)
    {
        const Ref<T> window = GetWindow<T>(nameId);
        return window ? window : LoadFromBundle(nameId, asker).As<T>();
    }
    /// Only looks among the registered windows before the bundles.
    Ref<UIBaseWindow> GetWindowSearchBundle(const std::string& nameId, AskedBy asker = AskedBy::Game);
    /// Tells the player that a window they asked for cannot be made, unless that notice shows already.
    void ShowDamagedWindowNotice();

    /// Makes and registers a window, unless one of its name id is registered: then that one is the result.
    Ref<UIBaseWindow> LoadWindowByPrefab(Ref<UIBaseWindow> prefabComponent, bool attachToUIRoot);
    void AddWindow(Ref<UIBaseWindow> window);
    /// Unregisters and destroys it.
    void RemoveWindow(Ref<UIBaseWindow> window);

    /// These two keep the active list: the open windows, the last one on top.
    void AddWindowToQueue(Ref<UIBaseWindow> window);
    void RemoveWindowFromQueue(Ref<UIBaseWindow> window);
    /// Opens it now if only the base screen is active, else when its turn has come.
    void OpenInQueue(Ref<UIBaseWindow> window);
    void TryOpenWindowFromOpenQueue();
    int WindowCountInQueue() const { return static_cast<int>(_activeWindowsQueue.size()); }
    /// The open windows that a window waiting in the queue waits for.
    int WindowsHoldingQueue() const;
    /// Whether the window of that name is open and holds the queue.
    bool HoldsQueue(const std::string& nameId) const;
    /// From the top down, joined by "|".
    std::string GetAllActiveWindowNameId() const;

    void ShowQuitGameWindow();
    /// Closes all but the base screen.
    void CloseAllWindowByEscape();
    /// The game flow calls this after a scene change; the town's camera needs nothing from the UI.
    void CheckMapCamera() {}

    /// Height over width, to two decimals.
    float GetScreenAspect() const { return _screenAspect; }
    Ref<engine::Camera> GetCurrentCamera() const;

    void OnCreate() override;
    void Update() override;

    Ref<SceneObject> windowsRoot;
    /// The tap-to-skip button of a level's last moves.
    Ref<SceneObject> skip;
    Ref<UIWindowAnimationController> animationController;
    /// Where pooled UI objects wait.
    Ref<SceneObject> poolContainer;
    Ref<engine::CanvasScaler> canvasScaler;
    /// The eases of elements that slide in, and out.
    engine::Curve fromCurve;
    engine::Curve toCurve;

private:
    void Init();
    /// The open window drawn on top, which the back key goes to: the last opened, except that a screen's child
    /// windows lie under that screen's popups.
    Ref<UIBaseWindow> TopWindow() const;
    void SetScreenScale();
    void InitScreenAspect();
    Ref<UIBaseWindow> GetOrCreateWindow(const std::string& nameId);
    Ref<UIBaseWindow> LoadFromBundle(const std::string& nameId, AskedBy asker);

    static inline Ref<UIMainController> _instance;

    std::vector<Ref<UIBaseWindow>> preloadedWindows;
    std::map<std::string, Ref<UIBaseWindow>> _dict;
    std::vector<Ref<UIBaseWindow>> _activeWindowsQueue;
    std::deque<Ref<UIBaseWindow>> _toOpenWindowsQueue;
    float _screenAspect = 1;
};
