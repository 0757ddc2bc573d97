#include "game/SceneLoader.h"

#include "analytics/AnalyticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "core/FadeManager.h"
#include "core/InvokeHelper.h"
#include "core/RandFuncs.h"
#include "devtools/overlays/DebugTools.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/UIStartScreenWindow.h"
#include "match3/board/content/ChipIndexDataBase.h"
#include "platform/Device.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/NetworkUtilities.h"
#include "server/facebook/FacebookActions.h"
#include "server/legacy/Server.h"
#include "server/records/StateRecords.h"
#include "social/KelpSocialController.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "town/map/AreaEpisodeImage.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// How long the start waits for the server before it goes on offline.
constexpr float LoginPatience = 3.0f;
/// The last part of a scene load, which waits for permission to activate the scene.
constexpr float ActivationProgress = 0.9f;
constexpr float ProgressTolerance = 1e-3f;
constexpr float MusicFadeSeconds = 0.5f;
constexpr float LevelFadeSeconds = 0.6f;

Ref<UISceneLoadingScreen> LoadingScreen()
{
    if (!UIMainController::HasInstance())
        return nullptr;
    return UIMainController::Instance()->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
}

/// Reads what the level's objects would otherwise read as they start, in its first frame: the index of the board's
/// templates, which reads every template file of the board.
void PrepareLevel()
{
    if (const auto chips = ResourceManager::GetChipIndexSettings())
        chips->IndexFolder();
}

void CloseLoadingScreen()
{
    if (const auto screen = LoadingScreen())
        screen->CloseWindow();
}

Ref<UILostConnectionPopup> LostConnection()
{
    if (!UIMainController::HasInstance())
        return nullptr;
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
}

void SetLoadingMode(UISceneLoadingScreen::LoadingMode mode)
{
    if (const auto screen = LoadingScreen())
        screen->ChangeLoadingMode(mode);
}

void TrackFunnel(const std::string& milestone)
{
    AnalyticsController::TrackFunnelEvent(TrackFunnelEventData(milestone), false);
}

Ref<SceneObject> StartScreenPart(const std::string& name)
{
    if (!UIMainController::HasInstance())
        return nullptr;
    const auto screen = UIMainController::Instance()->GetWindow(UIStartScreenWindow::NameId);
    return screen ? screen->Owner()->Find(name) : nullptr;
}

int HighestSavedLevel()
{
    const auto save = GlobalStorageController::Instance().LocalStorage.GetLocalSaves();
    return save ? save->progressData.MaxMatch3Level : 0;
}

bool IsApprox(float value, float target)
{
    return std::abs(value - target) < ProgressTolerance;
}

} // namespace

ENGINE_TYPE(SceneLoader, engine::Component);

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

void SceneLoader::OnDestroy()
{
    Scenes::ActiveSceneChanged().Remove(this, &SceneLoader::SceneManagerOnActiveSceneChanged);
    FacebookActions::OnFbInitComplete.Remove(this, &SceneLoader::FbAlreadyInitCallBack);
    GameController::OnChapterSwitchEvent.Remove(this, &SceneLoader::UpdateBundles);
    GameServer::Instance().LoginFinished.Remove(this, &SceneLoader::ContinueAfterFirstLogin);
    GameServer::Instance().LoginFailed.Remove(this, &SceneLoader::OnFirstLoginFailed);
    MonoSingleton::OnDestroy();
}

void SceneLoader::GetLocationCallback(const CityCountryResponse& response)
{
    if (response.IsOk() && !response.country.empty()) {
        city = response.city;
        country = response.country;
        const bool chinese = country.find("CN") != std::string::npos || AppUtils::UserMobileSystemCountryCodeIsChina();
        KeyValueStore::SetInt("isCNUser", chinese ? 1 : 0);
        KeyValueStore::Save();
    }
    const int agreed = KeyValueStore::GetInt("agreePrivacyPolicy", 0);
    UISceneLoadingScreen::ShowTerms = false;
    if (agreed != 0 || !UISceneLoadingScreen::ShowTerms)
        AgreePrivacyPolicy();
    else if (UIMainController::HasInstance())
        if (const auto terms = UIMainController::Instance()->GetWindow("AcceptTermsPopup"))
            terms->OpenWindow();
}

void SceneLoader::debugGetLocation()
{
    GameServer::Instance().GetCityAndCountryViaRemoteIP([self = Ref(this)](const CityCountryResponse& response) {
        if (self)
            self->GetLocationCallback(response);
    });
}

void SceneLoader::AgreePrivacyPolicy()
{
    KeyValueStore::SetInt("agreePrivacyPolicy", 1);
    KeyValueStore::Save();
}

void SceneLoader::ShowSplashScreen()
{
    splashScene = true;
    if (const auto screen = LoadingScreen())
        screen->ShowBackGround(true);
    ShowLoadingScreen();
    StartGame(false);
}

void SceneLoader::ShowLoadingScreen()
{
    if (const auto screen = LoadingScreen()) {
        screen->OpenWindow();
        screen->ShowWindowImmediately();
    }
}

void SceneLoader::StartGame()
{
    ShowLoadingScreen();
    StartGame(false);
}

void SceneLoader::StartGame(bool fbLoginRequired)
{
    if (fbLoginRequired && !FacebookActions::IsFacebookLoggedIn())
        return;
    NetworkUtilities::CheckInternetConnection([self = Ref(this)](bool reachable) {
        if (!self)
            return;
        self->_waitServer = true;
        if (!reachable)
            return self->ForceLogin();
        self->WatchServer();
        GameServer::Instance().TryLogin(
            [self] {
                if (self)
                    self->OnLogin();
            },
            [self] {
                if (self)
                    self->StopWatchLogin();
            });
    });
}

void SceneLoader::WatchServer()
{
    const int watch = ++_serverWatch;
    InvokeHelper::Invoke(
        [self = Ref(this), watch] {
            const auto windows = UIMainController::HasInstance() ? UIMainController::Instance() : nullptr;
            const auto asking = windows ? windows->GetWindow(UIConstants::POPUP_SAVES_RESOLVER) : nullptr;
            if (self && self->_serverWatch == watch && !(asking && asking->IsWindowVisible()))
                self->ForceLogin();
        },
        LoginPatience);
}

void SceneLoader::OnLogin()
{
    if (_forceLogin)
        return;
    EndWaitForServer();
    TrackFunnel("OnLogin");
    if (KelpSocialController::HasInstance())
        KelpSocialController::Instance()->TryGetMyProfile(true);
    Server::Instance()->EnterGame();
}

void SceneLoader::ForceLogin()
{
    if (!_waitServer)
        return;
    EndWaitForServer();
    _forceLogin = true;
    Server::Instance()->ForceEnterGame();
}

void SceneLoader::EndWaitForServer()
{
    if (attribution)
        attribution->SetActive(true);
    _waitServer = false;
    FacebookActions::OnFbInitComplete.Remove(this, &SceneLoader::FbAlreadyInitCallBack);
    if (FacebookActions::IsFacebookLoggedIn())
        FacebookActions::TryGetFacebookFriendsList(true);
}

void SceneLoader::LoadInitialBundles()
{
    OnInitialAssetsStartLoadCallback();
    StorageController::ReadBundlesJson();
    const int maxLevel = HighestSavedLevel();
    const std::vector<int>& thresholds = ResourceManager::GetGeneralSettings()->AbLevels;
    if (thresholds.empty() || maxLevel < thresholds.front()) {
        if (Server::HasInstance() && !Server::Instance()->GetBundleListByte().empty()) {
            _backgroundBundlesLoader = std::make_shared<BackGroundBundlesLoader>();
            _backgroundBundlesLoader->LoadInitialBundles(maxLevel, {}, {});
        }
        OnInitialAssetsLoadCallback(true);
        return;
    }
    _backgroundBundlesLoader = std::make_shared<BackGroundBundlesLoader>();
    _backgroundBundlesLoader->LoadInitialBundles(maxLevel, {}, [self = Ref(this)](bool result) {
        if (self)
            self->OnInitialAssetsLoadCallback(result);
    });
    // The start cannot go on without these: a server that stays silent must not leave the bar standing still.
    _backgroundBundlesLoader->Await();
}

void SceneLoader::OnInitialAssetsStartLoadCallback()
{
    SetLoadingMode(UISceneLoadingScreen::LoadingMode::Resources);
}

void SceneLoader::OnInitialAssetsLoadCallback(bool result)
{
    if (!result)
        return;
    AudioManager::Instance()->FadeOutMusic(MusicFadeSeconds, 0);
    if (const auto screen = LoadingScreen()) {
        screen->StopResourceBeforeLoadingScene();
        screen->ChangeLoadingMode(UISceneLoadingScreen::LoadingMode::Default);
    }
    // A save that no login has ever stood behind is a new player's, however it was made. One that the game has
    // started with is not, even when the settings file has lost the account's token, nor is the last good save of a
    // save file that cannot be read.
    LocalStorage& storage = GlobalStorageController::Instance().LocalStorage;
    auto save = storage.GetLocalSaves();
    if (!save)
        save = LocalStorage::ReadLastGoodSave();
    const bool played = save && save->userData.loginCount > 0;
    const bool fresh = storage.isInitialSave || (!LocalStorage::GetGameToken() && !played);
    if (!fresh || GameServer::Instance().IsOnline())
        return ContinueStartGame();

    // A new player cannot start without an account. Any login that finishes later lets the start go on, also one
    // that the client retries by itself after a failure; each failure says so and offers to try again.
    storage.ClearSave();
    _waitFirstLogin = true;
    GameServer& server = GameServer::Instance();
    server.LoginFinished.Add(this, &SceneLoader::ContinueAfterFirstLogin);
    server.LoginFailed.Add(this, &SceneLoader::OnFirstLoginFailed);
    server.TryLogin();
}

void SceneLoader::ContinueAfterFirstLogin()
{
    if (!std::exchange(_waitFirstLogin, false))
        return;
    GameServer::Instance().LoginFinished.Remove(this, &SceneLoader::ContinueAfterFirstLogin);
    GameServer::Instance().LoginFailed.Remove(this, &SceneLoader::OnFirstLoginFailed);
    if (const auto popup = LostConnection(); popup && popup->IsWindowVisible())
        popup->CloseWindow();
    ContinueStartGame();
}

void SceneLoader::OnFirstLoginFailed()
{
    const auto popup = LostConnection();
    if (!_waitFirstLogin || !popup || popup->IsWindowVisible())
        return;
    // The player asks now: a login that still waits for a silent server would keep them waiting.
    popup->OpenPopupFirstLoad([self = Ref(this)](PopupCallbackParameters) {
        if (self && self->_waitFirstLogin)
            GameServer::Instance().LoginAgain();
    });
}

void SceneLoader::ContinueStartGame()
{
    LastSceneName = Splash;
    CurrentSceneName = Town;
    StorageController::ReadBundlesJson();
    CreateGameController();
    StartRoutine(LoadSceneAsync(Town, SceneMode::Single, [self = Ref(this)] { return self && self->SplashScene(); }));
}

Routine SceneLoader::LoadSceneAsync(std::string name, SceneMode mode, std::function<bool()> waitWhile,
                                    std::function<bool()> holdWhile, std::function<void()> cameIn)
{
    if (waitWhile)
        co_await While(waitWhile);
    const auto held = [holdWhile] { return holdWhile && holdWhile(); };
    const auto comeIn = [&cameIn] {
        if (auto call = std::exchange(cameIn, {}))
            call();
    };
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
    load->allowActivation = false;
    int framesMade = 0;
    while (!load->IsDone()) {
        if (load->activated)
            comeIn();
        const bool made = IsApprox(load->progress, ActivationProgress);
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
    if (_loadingQueue)
        return;
    _asyncProgress = 0;
    _loadingQueue = true;
    LastSceneName = CurrentSceneName;
    CurrentSceneName = name;
    if (LastSceneName == Level && StorageController::HasInstance())
        StorageController::Instance()->WaitForReapply = true;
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

void SceneLoader::UpdateBundles()
{
    _backgroundBundlesLoader->UpdateBundles(OnUpdateBundlesStartLoadCallback, OnUpdateBundlesLoadCallback);
}

void SceneLoader::OnUpdateBundlesLoadCallback(bool result)
{
    if (result)
        SetLoadingMode(UISceneLoadingScreen::LoadingMode::Default);
}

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
    // Where the lives popup is not there yet the player is told so, and the town gets its HUD back.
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

void SceneLoader::StartFacebook()
{
    FacebookActions::OnFbLoginCallback.Add(this, &SceneLoader::OnFacebookLogin);
    FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, "SceneLoader");
}

void SceneLoader::OnFacebookLogin(bool success)
{
    if (success)
        FbLoginCallBack();
}

void SceneLoader::FbLoginCallBack()
{
    // The start-up's own callback has done its work once the game server knows the Facebook account.
    FacebookActions::ClearInternalFbCallBack();
    GameServer::Instance().TryLogin();
}

void SceneLoader::FbAlreadyInitCallBack(bool success)
{
    Log("SceneLoader: Facebook is ready: {}", success);
}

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

Ref<SceneObject> SceneLoader::ResetButton()
{
    return StartScreenPart("ResetButton");
}

Ref<SceneObject> SceneLoader::CheatButton()
{
    return StartScreenPart("CheatButton");
}

Ref<SceneObject> SceneLoader::StartButton()
{
    return StartScreenPart("StartButton");
}

Ref<SceneObject> SceneLoader::FacebookButton()
{
    return StartScreenPart("FacebookButton");
}

Ref<SceneObject> SceneLoader::GameName()
{
    return StartScreenPart("GameName");
}

Ref<SceneObject> SceneLoader::Loading()
{
    return StartScreenPart("Loading");
}
