/*
 * Moves the game between splash screen, town and level, normally behind a loading screen. Load
 * records the old and new scene names and opens the screen; LoadAfterAnimation then starts
 * LoadSceneAsync and holds the new scene back until the screen covers everything. LoadSceneAsync
 * picks its branch by LastSceneName, so the names must be set before it starts. It writes its
 * progress into the shared _asyncProgress and ends by raising OnSceneChanged. Init must run before
 * the bundle methods, because it makes the loader they use.
 */
#include "game/SceneLoader.h"

#include "content/ResourceManager.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "core/FadeManager.h"
#include "core/InvokeHelper.h"
#include "core/RandFuncs.h"
#include "devtools/overlays/DebugTools.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/GameSettings.h"
#include "match3/board/content/ChipIndexDataBase.h"
#include "platform/Device.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/StateRecords.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "town/map/AreaEpisodeImage.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// The last part of a scene load, which waits for permission to activate the scene.
constexpr float ActivationProgress = 0.9f;
constexpr float ProgressTolerance = 1e-3f;
constexpr float LevelFadeSeconds = 0.6f;

/// Reads what the level's objects would otherwise read as they start, in its first frame: the index of the board's
/// templates, which reads every template file of the board.
void PrepareLevel()
{
    if (const auto chips = ResourceManager::GetChipIndexSettings())
        chips->IndexFolder();
}

void CloseLoadingScreen()
{
    if (const auto screen = SceneLoader::LoadingScreen())
        screen->CloseWindow();
}

bool IsApprox(float value, float target)
{
    return std::abs(value - target) < ProgressTolerance;
}

} // namespace

ENGINE_TYPE(SceneLoader, engine::Component);

Ref<UISceneLoadingScreen> SceneLoader::LoadingScreen()
{
    if (!UIMainController::HasInstance())
        return nullptr;
    return UIMainController::Instance()->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
}

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type)
{
    ENGINE_FIELDS(type, attribution);
}

void SceneLoader::Init()
{
    if (!attribution)
        attribution = Instantiate(LoadTemplate("analytics/InstallAttribution"), Owner());
    _backgroundBundlesLoader = std::make_shared<BackGroundBundlesLoader>();
    GameServer::Instance().GetCityAndCountryViaRemoteIP([self = Ref(this)](const CityCountryResponse& response) {
        if (self)
            self->GetLocationCallback(response);
    });
    Random::Seed(static_cast<int>(DateTimeUtils::GetCurrentTime()));
    RandFuncs::oldRndState = Random::State();
    Scenes::ActiveSceneChanged().Add(this, &SceneLoader::SceneManagerOnActiveSceneChanged);
    Scenes::KeepAcrossScenes(Owner());
    FacebookActions::InitFbSdk();
    FacebookActions::OnFbInitComplete.Add(this, &SceneLoader::FbAlreadyInitCallBack);
    platform::Device::Current().KeepScreenAwake(true);
    GameController::OnChapterSwitchEvent.Add(this, &SceneLoader::UpdateBundles);
}

// Undoes the subscriptions of Init, since the events can outlive this object and would call into
// it. The two login handlers are added only while a new player waits for a first login, and are
// removed here in case the loader goes during that wait.
void SceneLoader::OnDestroy()
{
    Scenes::ActiveSceneChanged().Remove(this, &SceneLoader::SceneManagerOnActiveSceneChanged);
    FacebookActions::OnFbInitComplete.Remove(this, &SceneLoader::FbAlreadyInitCallBack);
    GameController::OnChapterSwitchEvent.Remove(this, &SceneLoader::UpdateBundles);
    GameServer::Instance().LoginFinished.Remove(this, &SceneLoader::ContinueAfterFirstLogin);
    GameServer::Instance().LoginFailed.Remove(this, &SceneLoader::OnFirstLoginFailed);
    MonoSingleton::OnDestroy();
}

Routine SceneLoader::LoadSceneAsync(std::string name, SceneMode mode, std::function<bool()> waitWhile,
                                    std::function<bool()> holdWhile, std::function<void()> cameIn)
{
    if (waitWhile)
        co_await While(waitWhile);
    const auto held = [holdWhile] { return holdWhile && holdWhile(); };
    // Empties cameIn before calling it, so it runs once at most. The loop below may end without
    // having seen the scene activated; the call after the loop then makes up for it.
    const auto comeIn = [&cameIn] {
        if (auto call = std::exchange(cameIn, {}))
            call();
    };
    // Leaving a level loads nothing. Load(Town) called in a level sets LastSceneName to Level and
    // CurrentSceneName to Town; the town still lies beneath, so unloading the level uncovers it,
    // and `name` and `mode` go unused.
    if (LastSceneName == Level) {
        co_await While(held);
        if (Scenes::IsLoaded(Level)) {
            const auto unload = Scenes::UnloadAsync(Level);
            co_await Until([unload] { return unload->IsDone(); });
        }
        comeIn();
        OnSceneChanged.Raise(LastSceneName, CurrentSceneName);
        _asyncProgress = 1;
        co_return;
    }
    _asyncProgress = 0;
    const auto load = Scenes::LoadAsync(name, mode);
    // With activation forbidden the load stops at 0.9 and IsDone stays false, so the loop has to
    // allow it once nothing holds the scene back.
    load->allowActivation = false;
    int framesMade = 0;
    while (!load->IsDone()) {
        if (load->activated)
            comeIn();
        const bool made = IsApprox(load->progress, ActivationProgress);
        // A caller without holdWhile takes the other branch as soon as the scene is made, so
        // PrepareLevel runs only for a level that is held for at least two frames.
        if (!made || held()) {
            _asyncProgress = std::min(load->progress, ActivationProgress);
            // While the screen still opens, in the frame after the one that made the objects, which has little else
            // to do.
            if (made && ++framesMade == 2 && name == Level)
                PrepareLevel();
        } else {
            _asyncProgress = 1;
            load->allowActivation = true;
        }
        co_await NextFrame();
    }
    comeIn();
    _asyncProgress = 1;
    OnSceneChanged.Raise(LastSceneName, CurrentSceneName);
}

void SceneLoader::Load(const std::string& name, SceneMode mode)
{
    // A second request is dropped, not queued, while the first waits for the screen. Accepting it
    // would overwrite the scene names that the first load relies on.
    if (_loadingQueue)
        return;
    _asyncProgress = 0;
    _loadingQueue = true;
    LastSceneName = CurrentSceneName;
    CurrentSceneName = name;
    if (LastSceneName == Level && StorageController::HasInstance())
        StorageController::Instance()->WaitForReapply = true;
    // The question whether to quit the game belongs to the scene that asked it; a story that goes on into a level
    // takes the player past it.
    if (const auto question = UIMainController::Instance()->GetWindow(UIConstants::POPUP_QUIT_GAME);
        question && question->IsWindowVisible())
        question->CloseWindow();
    if (const auto screen = LoadingScreen()) {
        screen->SceneName = name;
        screen->OpenWindow();
        StartRoutine(LoadAfterAnimation(name, mode));
        return;
    }
    _loadingQueue = false;
    Scenes::Load(name, mode);
}

Routine SceneLoader::LoadAfterAnimation(std::string name, SceneMode mode)
{
    const auto screen = LoadingScreen();
    // A screen that is destroyed while it opens counts as covering; otherwise the hold would never
    // end and the scene would never come in.
    const auto covered = [screen] { return !screen || screen->IsWindowCompletelyOpen(); };
    // The scene is read and made while the screen opens, and comes in once the screen covers everything. The screen
    // starts to close as the scene comes in: the scene's first frames, in which its objects start one after another,
    // pass under the first part of the closing, before the clouds part.
    InvokeHelper::Invoke(LoadSceneAsync(
        std::move(name), mode, {}, [covered] { return !covered(); },
        [self = Ref(this)] {
            if (self)
                self->AfterLoadScene();
        }));
    // New requests are accepted again once the screen is open, which can be before the load
    // started above has finished.
    co_await Until(covered);
    _loadingQueue = false;
}

void SceneLoader::AfterLoadScene()
{
    if (CurrentSceneName != Splash)
        CloseLoadingScreen();
}

void SceneLoader::LoadGarden()
{
    UpdateBundles();
    Load(Town, SceneMode::Single);
}

// The start callback puts the loading screen into its Resources mode. OnUpdateBundlesLoadCallback
// puts it back to Default only on success; after a failure the mode stays as it is.
void SceneLoader::UpdateBundles()
{
    _backgroundBundlesLoader->UpdateBundles(OnUpdateBundlesStartLoadCallback, OnUpdateBundlesLoadCallback);
}

void SceneLoader::OnUpdateBundlesLoadCallback(bool result)
{
    if (const auto screen = LoadingScreen(); screen && result)
        screen->ChangeLoadingMode(UISceneLoadingScreen::LoadingMode::Default);
}

// The HUD is hidden before the choice between level and lives popup, so the route that cannot show
// the popup has to bring it back. A player with 0 hearts but infinite lives still gets into the
// level. The second argument is not used.
void SceneLoader::TryStartMatch3(bool fromMatch3, bool, bool fade)
{
    const auto game = GameController::Instance();
    game->OnResetBottomMenuAndCloseAllTabs();
    game->HideGameUIHud();
    if (game->GetHearts() > 0 || game->IsInfiniteLives()) {
        StorageController::Instance()->SaveAll(fromMatch3);
        if (fade)
            if (const auto fader = FadeManager::Instance())
                fader->Fade(true, LevelFadeSeconds);
        LoadMatch3();
        return;
    }
    // Where the lives popup cannot be made, the town at least gets its HUD back, so that its controls stay.
    if (const auto lives = UIGameWindow::Destination<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES); !lives)
        game->ShowGameUIHud();
    else {
        lives->SwitchButtonFromMapScene();
        lives->OpenPopup(
            [](PopupCallbackParameters result) {
                if (result.CallbackType == PopupCallbackType::Accepted && GameController::HasInstance())
                    GameController::Instance()->OnOpenMatch3TaskWindow();
            },
            false);
    }
    CloseLoadingScreen();
}

// Additive keeps the town loaded under the level, which LoadSceneAsync counts on when the level is
// left. From within a level, the setting decides whether the reload routine is used instead.
void SceneLoader::LoadMatch3()
{
    const auto game = GameController::Instance();
    if (game->GameUI && game->GameUI->areaEpisodeImage)
        game->GameUI->areaEpisodeImage->EnableClick(false);
    if (DailyQuestController::HasInstance() && DailyQuestController::Instance()->isDailyQuestOpen)
        DailyQuestController::Instance()->UpdateCollectedBeforeLevel();
    if (game->GameSettings()->useNextButtonInMatch3 && CurrentSceneName == Level)
        StartRoutine(ReloadMatch3SceneRoutine());
    else
        Load(Level, SceneMode::Additive);
}

// Replaces a running level with a new one while the screen covers the removal. Unlike Load it
// leaves the scene names alone, so LastSceneName must not be Level here: LoadSceneAsync would take
// its unloading branch.
Routine SceneLoader::ReloadMatch3SceneRoutine()
{
    const auto screen = LoadingScreen();
    if (!screen) {
        Application::Quit();
        co_return;
    }
    screen->OpenWindow();
    _asyncProgress = 0;
    co_await Until([screen] { return !screen || screen->IsWindowCompletelyOpen(); });
    if (Scenes::IsLoaded(Level)) {
        const auto unload = Scenes::UnloadAsync(Level);
        co_await Until([unload] { return unload->IsDone(); });
    }
    co_await While([] { return Scenes::IsLoaded(Level); });
    co_await LoadSceneAsync(Level, SceneMode::Additive);
    if (screen)
        screen->CloseWindow();
}

// Uses unscaled time, so a changed game speed does not distort the interval between two changes of
// the active scene.
void SceneLoader::SceneManagerOnActiveSceneChanged(const std::string& previous, const std::string& next)
{
    const double now = Time::UnscaledNow();
    DebugTools::SwitchSceneTime = static_cast<float>(now - lastSceneLoadTime);
    lastSceneLoadTime = now;
    if (previous == SplashFile && Scenes::IsLoaded(SplashFile))
        Scenes::UnloadAsync(SplashFile);
    if (next == Level)
        CloseLoadingScreen();
}

// This getter and the three below read whichever bundle loader is current. LoadInitialBundles puts
// a new one in place, so their values can start afresh.
float SceneLoader::GetBundlesLoadingProgressValue() const
{
    return _backgroundBundlesLoader->GetProgressValue();
}

int SceneLoader::GetBundlesTotalCount() const
{
    return _backgroundBundlesLoader->GetBundlesTotalCount();
}

int SceneLoader::GetBundlesCompleteCount() const
{
    return _backgroundBundlesLoader->GetBundlesCompleteCount();
}

int SceneLoader::GetBundlesTotalSize() const
{
    return _backgroundBundlesLoader->GetBundlesTotalSize();
}
