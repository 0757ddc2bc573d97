/*
 * Keeps the registry of windows by name id and two lists: the active windows, last opened at the
 * back, and those waiting to open. A window asked for by name comes from the registry, else from
 * the catalogue, and is then registered and handed to the town screen or the UI root. Windows
 * report their opening and closing here. When a removal leaves just one that holds the queue, a
 * delayed call opens the next waiting window. The back key goes to the active window that is drawn
 * on top.
 */
#include "ui/windows/UIMainController.h"

#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/screens/UIGameWindow.h"
#include "platform/Advertising.h"
#include "platform/StandInNotice.h"
#include "ui/animation/UIWindowAnimationController.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/popups/UIQuitGamePopup.h"
#include "ui/windows/PopupsPrefabSettings.h"

using namespace engine;

namespace {

/// Whether the window is one of an open screen's child windows while a popup of that screen, drawn over them, is
/// open too. A window that passes the queue, such as a tutorial's cover, leaves the back key to what it leads through.
bool IsUnderItsScreensPopup(const Ref<UIBaseWindow>& window, const std::vector<Ref<UIBaseWindow>>& open)
{
    const Ref<SceneObject> holder = window->Owner()->Parent();
    const auto isItsScreen = [&](const Ref<UIBaseWindow>& screen) {
        return screen && screen->ContainerForChilds == holder && screen->ContainerForPopups;
    };
    const auto screen = std::ranges::find_if(open, isItsScreen);
    // A window without a parent would match a screen that has no child container, so it is ruled
    // out here.
    if (!holder || screen == open.end())
        return false;
    return std::ranges::any_of(open, [popups = (*screen)->ContainerForPopups](const Ref<UIBaseWindow>& other) {
        return other && !other->PassesQueue() && other->Owner()->Parent() == popups;
    });
}

/// On screens squarer than this the UI gives up some of its width, so that its height still fits.
constexpr float SquarishRatio = 1.7f;

} // namespace

ENGINE_TYPE(UIMainController, Component);

void UIMainController::Describe(TypeBuilder<UIMainController>& type)
{
    ENGINE_REQUIRED(type, windowsRoot, skip, poolContainer, canvasScaler);
    ENGINE_FIELDS(type, preloadedWindows, animationController, fromCurve, toCurve);
}

Ref<UIMainController> UIMainController::Instance()
{
    if (_instance)
        return _instance;
    if (const Ref<UIMainController> source = LoadTemplate<UIMainController>("Canvas/Canvas"))
        Instantiate(source);
    if (!_instance)
        throw Error("UIMainController is missing on the scene");
    // By now the instance is set, so this just measures the screen again.
    _instance->Init();
    return _instance;
}

void UIMainController::OnCreate()
{
    GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
    Init();
}

// The first controller to get here becomes the shared one. Later calls, and any further
// controller, stop after the screen measurements and register no windows.
void UIMainController::Init()
{
    SetScreenScale();
    InitScreenAspect();
    if (_instance)
        return;
    _instance = this;
    Scenes::KeepAcrossScenes(Owner());
    for (const Ref<UIBaseWindow>& window : preloadedWindows) {
        Log("UIMainController/Init()/预加载窗体数量(确保几个窗体都是 enable 状态)：{}", preloadedWindows.size());
        Log("uibaseWindow.nameId = [{}] uibaseWindow=[{}]", window->nameId, window->Name());
        // Logged but not refused: the window is still registered, under the empty id, where a
        // second such window would replace it.
        if (window->nameId.empty())
            LogError("The template of {} is bound wrongly: its nameId is empty or misspelt", window->Name());
        _dict[window->nameId] = window;
    }
}

// Takes the longer side over the shorter, so orientation does not matter. At 2048 by 1536 the
// ratio is 1.333 and the match becomes (1.778 - 1.333) * 1.333, about 0.59. From 1.7 upwards the
// scaler keeps its own setting.
void UIMainController::SetScreenScale()
{
    const Vec2 size = Screen::Size();
    const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
    Log("width = {}, height ={}, num = {}", size.x, size.y, ratio);
    if (ratio < SquarishRatio)
        canvasScaler->SetMatch((DEFAULT_SCREEN_RATIO - ratio) * FACTOR);
}

void UIMainController::InitScreenAspect()
{
    Log("ss:: -- :: Screen.height = {}; Screen.width={}", Screen::Height(), Screen::Width());
    const float aspect = Screen::Size().y / Screen::Size().x;
    // For 1920 by 1080 the quotient 0.5625 becomes 56.25, then 56, and is stored as 0.56.
    _screenAspect = static_cast<float>(std::nearbyint(aspect * 100.0) / 100);
    Log("ss:: -- _screenAspect ={}", _screenAspect);
}

Ref<Camera> UIMainController::GetCurrentCamera() const
{
    return GetComponent<Canvas>()->WorldCamera();
}

Ref<UIBaseWindow> UIMainController::GetWindow(const std::string& nameId) const
{
    const auto found = _dict.find(nameId);
    // An entry may outlive its window; its empty reference counts as not registered, so the window
    // can be made again.
    return found != _dict.end() && found->second ? found->second : nullptr;
}

Ref<UIBaseWindow> UIMainController::GetOrCreateWindow(const std::string& nameId)
{
    if (const Ref<UIBaseWindow> registered = GetWindow(nameId))
        return registered;
    std::vector<std::string> unreadable;
    const std::optional<PrefabData> entry =
        ResourceManager::GetPopupPrefabIndexSettings()->FindWindow(nameId, &unreadable);
    // Damage matters only when nothing else served: if a sound template was found as well, the
    // window is made from it and no notice appears.
    if (!entry && !unreadable.empty()) {
        for (const std::string& file : unreadable)
            LogError("The window {} cannot be made: {} is damaged", nameId, file);
        ShowDamagedWindowNotice();
        return {};
    }
    if (!entry) {
        LogWarning("Windows [ {} ] not found! ", nameId);
        return {};
    }
    // Before there is a town screen to adopt it, a window needs the root to be seen at all.
    const Ref<UIGameWindow> townScreen = GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    // The town screen was looked up among registered windows only. The lookup that makes windows
    // would call this function again, without end while the town screen itself is being made.
    const Ref<UIBaseWindow> window = LoadWindowByPrefab(entry->prefab->GetComponent<UIBaseWindow>(), !townScreen);
    if (townScreen)
        townScreen->AddUIBaseWindowToDict(window);
    Log("UIMainController popup--   按需加载 popup name = {},  levelin = {}", entry->prefab->Name(), entry->level);
    return window;
}

void UIMainController::ShowDamagedWindowNotice()
{
    // The notice may be made from a damaged file too: then the log is all there is.
    static bool making = false;
    // Making the notice goes through GetOrCreateWindow, which calls back here if the notice's own
    // file is damaged; the flag ends that circle.
    if (making)
        return;
    struct Making {
        // The destructor clears the flag even if making the notice throws; otherwise no later
        // notice could appear.
        Making() { making = true; }
        ~Making() { making = false; }
    };
    Ref<UILostConnectionPopup> notice;
    {
        const Making guard;
        notice = GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
    }
    // A notice that is open, or still moving in or out, is left as it is.
    if (notice && notice->IsWindowCompletelyClosed())
        notice->OpenPopupSomethingWentWrong({});
}

Ref<UIBaseWindow> UIMainController::GetWindowSearchBundle(const std::string& nameId, AskedBy asker)
{
    const Ref<UIBaseWindow> window = GetWindow(nameId);
    // Unlike the template version, this goes straight to the bundles and never tries the
    // catalogue.
    return window ? window : LoadFromBundle(nameId, asker);
}

Ref<UIBaseWindow> UIMainController::LoadFromBundle(const std::string& nameId, AskedBy asker)
{
    const Ref<UIGameWindow> townScreen = GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    // Without a town screen there are no bundles to search, and the result is empty.
    return townScreen ? townScreen->LoadBundleUI(nameId, asker) : nullptr;
}

Ref<UIBaseWindow> UIMainController::LoadWindowByPrefab(Ref<UIBaseWindow> prefabComponent, bool attachToUIRoot)
{
    // Instantiating a second window of the same id would take over the registry entry and leave
    // the first unreachable by name.
    if (const Ref<UIBaseWindow> registered = GetWindow(prefabComponent->nameId)) {
        if (attachToUIRoot)
            registered->Owner()->SetParent(windowsRoot, Keep::Local);
        return registered;
    }
    // Without the root it starts with no parent, and the caller has to place it.
    const Ref<UIBaseWindow> window = Instantiate(prefabComponent, attachToUIRoot ? windowsRoot : nullptr);
    _dict[window->nameId] = window;
    return window;
}

void UIMainController::AddWindow(Ref<UIBaseWindow> window)
{
    Log("UIMainController/AddWindow()----------------------------------------------{}", window->nameId);
    // Replaces whatever was registered under that id, without destroying it.
    _dict[window->nameId] = window;
}

// Every list lets go of the window before it is destroyed. DestroyWindow comes back here for each
// child window and popup, so a whole tree is unregistered by one call.
void UIMainController::RemoveWindow(Ref<UIBaseWindow> window)
{
    _dict.erase(window->nameId);
    if (animationController)
        animationController->RemoveWindowAnimation(window);
    std::erase(_toOpenWindowsQueue, window);
    RemoveWindowFromQueue(window);
    window->DestroyWindow();
}

void UIMainController::AddWindowToQueue(Ref<UIBaseWindow> window)
{
    // Erasing first keeps each window listed once and puts it on top: reopening A in base, A, B
    // gives base, B, A.
    std::erase(_activeWindowsQueue, window);
    _activeWindowsQueue.push_back(window);
}

void UIMainController::RemoveWindowFromQueue(Ref<UIBaseWindow> window)
{
    std::erase(_activeWindowsQueue, window);
    // One holder left means that only the base screen remains. Several removals may each schedule
    // an attempt, which is harmless because the attempt checks again.
    if (WindowsHoldingQueue() == 1)
        InvokeHelper::Invoke([this] { TryOpenWindowFromOpenQueue(); }, UIConstants::QUEUE_OPEN_DELAY);
}

void UIMainController::OpenInQueue(Ref<UIBaseWindow> window)
{
    // Zero or one holder means nothing lies over the base screen. A window that already waits
    // keeps its place and is not added twice.
    if (WindowsHoldingQueue() < 2)
        window->OpenWindow();
    else if (std::ranges::find(_toOpenWindowsQueue, window) == _toOpenWindowsQueue.end())
        _toOpenWindowsQueue.push_back(window);
}

void UIMainController::TryOpenWindowFromOpenQueue()
{
    // A window that went with its scene while it waited has lost its turn; the next one takes it.
    while (!_toOpenWindowsQueue.empty() && !_toOpenWindowsQueue.front())
        _toOpenWindowsQueue.pop_front();
    // During the delay another window may have opened; the waiting one then stays queued until a
    // later removal schedules a new attempt.
    if (WindowsHoldingQueue() != 1 || _toOpenWindowsQueue.empty())
        return;
    const Ref<UIBaseWindow> next = _toOpenWindowsQueue.front();
    _toOpenWindowsQueue.pop_front();
    // One window per call: once open it normally holds the queue itself, and its closing brings on
    // the next.
    next->OpenWindow();
}

int UIMainController::WindowsHoldingQueue() const
{
    // Skips references that have gone empty, which WindowCountInQueue still counts.
    return static_cast<int>(std::ranges::count_if(
        _activeWindowsQueue, [](const Ref<UIBaseWindow>& window) { return window && !window->PassesQueue(); }));
}

bool UIMainController::HoldsQueue(const std::string& nameId) const
{
    return std::ranges::any_of(_activeWindowsQueue, [&](const Ref<UIBaseWindow>& window) {
        return window && !window->PassesQueue() && window->nameId == nameId;
    });
}

std::string UIMainController::GetAllActiveWindowNameId() const
{
    std::string names;
    // With Base opened before Shop the result is "Shop|Base".
    for (auto window = _activeWindowsQueue.rbegin(); window != _activeWindowsQueue.rend(); ++window)
        if (*window)
            names += (names.empty() ? "" : "|") + (*window)->nameId;
    return names;
}

// If a screen's popup is open and one of its child windows opens afterwards, the child is last in
// the list but drawn below, so the search passes over it and finds the popup.
Ref<UIBaseWindow> UIMainController::TopWindow() const
{
    for (auto window = _activeWindowsQueue.rbegin(); window != _activeWindowsQueue.rend(); ++window)
        if (*window && !IsUnderItsScreensPopup(*window, _activeWindowsQueue))
            return *window;
    // Needs a list that is not empty, which Update checks first. The reference itself may be
    // empty, so the caller tests that as well.
    return _activeWindowsQueue.back();
}

void UIMainController::Update()
{
    // The back key during an advertisement is the advertisement's; a stand-in's notice, which shows over every
    // window, goes first.
    if (!Input::KeyPressed(Key::Escape) || platform::Advertising::Current().IsCovering() ||
        platform::StandInNotice::Dismiss())
        return;
    if (!_activeWindowsQueue.empty())
        if (const Ref<UIBaseWindow> top = TopWindow())
            top->TryCloseWindowByEscapeButton();
}

void UIMainController::ShowQuitGameWindow()
{
    // Looks without making one: a loading screen that was never made cannot be in the way.
    const Ref<UIBaseWindow> loadingScreen = GetWindow(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    if (loadingScreen && !loadingScreen->IsWindowCompletelyClosed())
        return;
    const Ref<UIQuitGamePopup> popup = GetWindow<UIQuitGamePopup>(UIConstants::POPUP_QUIT_GAME);
    if (popup && popup->IsWindowCompletelyClosed())
        popup->OpenWindow();
}

void UIMainController::CloseAllWindowByEscape()
{
    // A copy, because closing a window takes it off the active list and would shift the indices.
    const std::vector<Ref<UIBaseWindow>> active = _activeWindowsQueue;
    // Starts at 1 to spare the first active window, which is taken to be the base screen.
    for (size_t i = 1; i < active.size(); ++i)
        if (active[i])
            active[i]->CloseWindow();
}
