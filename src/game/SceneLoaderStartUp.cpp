#include "game/SceneLoader.h"

#include "analytics/AnalyticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "core/InvokeHelper.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "game/PersistentManagers.h"
#include "game/app/AppUtils.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/UIStartScreenWindow.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/NetworkUtilities.h"
#include "server/facebook/FacebookActions.h"
#include "server/legacy/Server.h"
#include "server/records/StateRecords.h"
#include "social/KelpSocialController.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// How long the start waits for the server before it goes on offline.
constexpr float LoginPatience = 3.0f;
constexpr float MusicFadeSeconds = 0.5f;

Ref<UILostConnectionPopup> LostConnection()
{
    if (!UIMainController::HasInstance())
        return nullptr;
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
}

void SetLoadingMode(UISceneLoadingScreen::LoadingMode mode)
{
    if (const auto screen = SceneLoader::LoadingScreen())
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

/// The player is being asked which save to keep.
bool IsAskingWhichSave()
{
    const auto windows = UIMainController::HasInstance() ? UIMainController::Instance() : nullptr;
    const auto asking = windows ? windows->GetWindow(UIConstants::POPUP_SAVES_RESOLVER) : nullptr;
    return asking && asking->IsWindowVisible();
}

} // namespace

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
            if (!self || self->_serverWatch != watch)
                return;
            if (IsAskingWhichSave())
                self->StartRoutine(self->WatchAfterChoice());
            else
                self->ForceLogin();
        },
        LoginPatience);
}

Routine SceneLoader::WatchAfterChoice()
{
    // The player's choice takes as long as it takes; the server then has its whole patience again, so that a start
    // that the choice does not finish still goes on.
    const int watch = _serverWatch;
    co_await While(IsAskingWhichSave);
    if (_waitServer && _serverWatch == watch)
        WatchServer();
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

void SceneLoader::StartFacebook()
{
    // A press whose login never started, for want of a network, leaves its handler behind: one is enough.
    FacebookActions::OnFbLoginCallback.Remove(this, &SceneLoader::OnFacebookLogin);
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
