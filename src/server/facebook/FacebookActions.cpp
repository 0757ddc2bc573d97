/*
 * Logs the player in to Facebook and has the game server take over that identity. FacebookOnLogin
 * receives Facebook's result, then waits for the server's LoginFinished or LoginFailed event: the
 * first completes the login and runs the waiting callbacks, the second undoes it. The state is
 * shared by all callers, so one login is handled at a time. With DebugLoginFacebook set, the login
 * state, token and user id come from a settings asset instead of the service. The rest decides
 * when to remind the player to log in and supplies debug profiles.
 */
#include "server/facebook/FacebookActions.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "content/ResourceManager.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/NetworkUtilities.h"
#include "server/accounts/GameServerAccount.h"
#include "server/facebook/FacebookDebugSettings.h"
#include "server/screens/UIFacebookBackGround.h"
#include "server/screens/UIFacebookloginPopUp.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using platform::Facebook;

namespace {

Asset<FacebookDebugSettings> DebugData()
{
    return ResourceManager::GetResource<FacebookDebugSettings>("FacebookDebugSettings");
}

bool GrantsFriends(const Json& permissions)
{
    // The first user_friends entry decides: a status of "declined" gives false, and so does a list
    // without that entry.
    for (const Json& entry : permissions["data"].Items()) {
        if (entry["permission"].AsString() == "user_friends")
            return entry["status"].AsString() == "granted";
    }
    return false;
}

} // namespace

void FacebookActions::InitFbSdk()
{
    if (!Facebook::Current().IsInitialized())
        Facebook::Current().Initialize(FacebookOnInitComplete);
}

void FacebookActions::FacebookOnInitComplete()
{
    Facebook& service = Facebook::Current();
    // The completion callback also runs when initialisation failed, so the service is asked for
    // its real state.
    _isInit = service.IsInitialized();
    Log("FacebookOnInitComplete FB.IsInitialized:{}", _isInit);
    if (!_isInit)
        return Log("Problem starting Facebook API");
    service.ReportAppActivation();
    // From here on, only a login that the service still holds from before matters; a new one goes
    // through FacebookOnLogin.
    if (!service.IsLoggedIn())
        return;
    // The server login callback runs only if someone listens for the end of initialisation.
    if (!OnFbInitComplete.IsEmpty()) {
        OnFbInitComplete.Raise(true);
        // A copy, because it may clear itself.
        if (const Action onServerLogin = OnGetLoginFromServerWithFacebookCallback)
            onServerLogin();
    }
    if (!myAvatarTexture)
        RequestMyPicture();
}

// Asks the service at each call, unlike _isLoggedIn, which changes only at the steps of login and
// logout in this class.
bool FacebookActions::IsFacebookLoggedIn()
{
    return DebugLoginFacebook || Facebook::Current().IsLoggedIn();
}

std::string FacebookActions::AccessToken()
{
    return DebugLoginFacebook ? DebugActoken() : Facebook::Current().AccessToken();
}

std::string FacebookActions::GetUserId()
{
    if (DebugLoginFacebook)
        return DebugMyInfo().FacebookID;
    const std::string id = Facebook::Current().UserId();
    Log("fb id:{}", id);
    return id;
}

void FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType rewardedType, const std::string& refer)
{
    Log("facebook  -- LoginToFbWithInternetChecking refer={}", refer);
    _rewardedType = rewardedType;
    // Opened before the network test and meant to stay until a login result, so the offline branch
    // has to close it itself: no login is started there and no result will come.
    const Ref<UIFacebookBackGround> background = UIFacebookBackGround::OpenUntilLoginResult();
    if (GameController::HasInstance())
        AppTrackerController::TrackFacebookLoginEvents();
    NetworkUtilities::CheckInternetConnection([=](bool online) {
        if (online) {
            Log("facebook  -- has internet 2 refer={}", refer);
            return LoginToFbWithReadPermissions(refer);
        }
        Log("facebook no internet connection ");
        // The window may have gone or never opened, so the reference is tested first.
        if (background)
            background->CloseWindow();
        UIMainController::Instance()
            ->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION)
            ->OpenPopupCheckConnectionFB([](PopupCallbackParameters) {});
    });
}

void FacebookActions::LogIn(const std::string& refer, Facebook::Callback answer)
{
    isShowingFacebookNativeWindow = true;
    Facebook::Current().LogIn({"public_profile", "email"}, std::move(answer));
    if (GameController::HasInstance())
        GameController::Instance()->FBloginRef = refer;
    // Success is false because this reports only the start of the attempt; its outcome is not
    // known yet.
    TrackConnection(StartPhase, false, refer);
}

void FacebookActions::TrackConnection(int phase, bool success, const std::string& refer)
{
    if (!AnalyticsController::HasInstance())
        return;
    // Levels are read only when progress has loaded; until then both are reported as 0.
    const Ref<GameController> game = GameController::IsProgressLoaded() ? GameController::Instance() : nullptr;
    AnalyticsController::TrackConnectToFacebook(game ? game->GetMatch3Level() : 0,
                                                game ? game->GetMatch3Level("Materials", Match3Type::Additional) : 0,
                                                phase, success, refer);
}

void FacebookActions::FacebookOnLogin(const Result& result)
{
    Log("facebook -- FacebookOnLogin start");
    // Whether the login worked is taken from the service; `result` only tells why it did not.
    _isLoggedIn = Facebook::Current().IsLoggedIn();
    Log("FacebookOnLogin fb on login:{}", _isLoggedIn);
    UserIgnoredFBLogin = !_isLoggedIn;
    if (!_isLoggedIn) {
        ClearInternalFbCallBack();
        if (ResourceManager::GetGeneralSettings()->DebugMode())
            Log("Problem logging in to facebook");
        // _isLoggedIn is already false here, so the listeners are told of the failure. This
        // happens for a cancelled login too.
        CheckFbLoginCallBack();
        // A player who called the login off knows why nothing changed; one whose login Facebook could not make is told.
        if (!result.cancelled) {
            LogWarning("Facebook could not log the player in: {} ({})", result.error, result.errorCode);
            TellLinkFailed();
        }
        return;
    }
    Log("Facebook login ok");
    // Facebook knowing the player links nothing yet: only once the game server has taken the identity is the player
    // logged in, and whatever keeps the server from it (a refusal, a lost connection, no answer in time, an answer
    // that cannot be read) undoes the login.
    AwaitServerLink();
    // The subscriptions above come before anything that talks to the server, so an early login
    // event is not missed.
    GameServer::Instance().StartUpdater();
    // If the identity starts no new login and none is under way, no event will arrive to finish
    // the job, so the link is completed directly. Otherwise OnServerLinked or OnServerLinkFailed
    // follows from the events.
    if (!GameServer::Instance().UpdateAccountData(OnGetLoginFromServerWithFacebookCallback) &&
        GameServer::Instance().GetAccount()->LinkingState != AccountLinkingState::Linking)
        OnServerLinked();
}

void FacebookActions::AwaitServerLink()
{
    // Removes handlers left by an earlier attempt, so that one event does not run them twice.
    StopAwaitingServerLink();
    _awaitingServerLink = true;
    // There is no object to own the handlers, so the flag's address serves as the key by which
    // RemoveAll finds them.
    GameServer::Instance().LoginFinished.Add(&_awaitingServerLink, [] { OnServerLinked(); });
    GameServer::Instance().LoginFailed.Add(&_awaitingServerLink, [] { OnServerLinkFailed(); });
}

void FacebookActions::StopAwaitingServerLink()
{
    _awaitingServerLink = false;
    GameServer::Instance().LoginFinished.RemoveAll(&_awaitingServerLink);
    GameServer::Instance().LoginFailed.RemoveAll(&_awaitingServerLink);
}

void FacebookActions::OnServerLinked()
{
    // A login that was under way when Facebook answered did not carry the identity; the next one does.
    if (GameServer::Instance().UpdateAccountData(OnGetLoginFromServerWithFacebookCallback))
        return;
    // Ends the wait before the callbacks run; later logins to the game server that have nothing to
    // do with Facebook must not repeat these steps.
    StopAwaitingServerLink();
    Log("The game server has taken the Facebook login");
    TryGetFacebookFriendsList(false);
    if (!myAvatarTexture)
        RequestMyPicture();
    CheckFbLoginCallBack();
    RunInternalCallback();
}

void FacebookActions::OnServerLinkFailed()
{
    // Comes first because UpdateAccountData below may begin a new login, whose events must not be
    // taken for the answer to this one.
    StopAwaitingServerLink();
    LogWarning("The game server has not taken the Facebook login, which is undone");
    Facebook::Current().LogOut();
    // Must be false before CheckFbLoginCallBack, which passes this value to the listeners.
    _isLoggedIn = false;
    UserIgnoredFBLogin = true;
    _userProfile.reset();
    ClearUserImageCache();
    ClearInternalFbCallBack();
    // Nothing of the identity stays: the save names no Facebook player, and the client logs in with what is left.
    if (StorageController::HasInstance() && StorageController::Instance()->HasProgress()) {
        UserData& user = StorageController::Instance()->Data().userData;
        user.facebookid.clear();
        user.facebookName.clear();
        user.pictureUrl.clear();
    }
    // Called after the logout, so that the identities it gathers no longer include Facebook.
    GameServer::Instance().UpdateAccountData();
    CheckFbLoginCallBack();
    TellLinkFailed();
}

void FacebookActions::TellLinkFailed()
{
    // Without a UI controller or the popup, the player is not told and nothing else happens.
    if (UIMainController::HasInstance())
        if (const auto notice =
                UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION))
            notice->OpenPopupFacebookLinkFailed([](PopupCallbackParameters) {});
}

// The result is not examined: the friends list is requested and the waiting callback runs whether
// or not the player agreed.
void FacebookActions::OnGetPermissions(const Result&)
{
    TryGetFacebookFriendsList(false);
    RunInternalCallback();
}

void FacebookActions::CheckFbLoginCallBack()
{
    if (OnFbLoginCallback.IsEmpty())
        return Log("facebook error .. CheckFbLoginCallBack");
    OnFbLoginCallback.Raise(_isLoggedIn);
    // Listeners are used once; whoever wants to hear of the next login has to subscribe again.
    OnFbLoginCallback.Clear();
}

void FacebookActions::RunInternalCallback()
{
    // The slot is emptied before the call, so the callback runs once and may store a new one
    // without losing it.
    if (const Action callback = std::exchange(_internalFbLoginCallBack, nullptr))
        callback();
}

void FacebookActions::FacebookLogout()
{
    // Before initialisation this does nothing at all, and OnFbLogout is not raised.
    if (!Facebook::Current().IsInitialized())
        return;
    Facebook::Current().LogOut();
    _userProfile.reset();
    ClearUserImageCache();
    Log("facebool Logout");
    // Cleared before the event, so that listeners already see the player as logged out.
    _isLoggedIn = false;
    OnFbLogout.Raise();
    GameServer::Instance().UpdateAccountData();
}

// A single slot holds the callback, so a new check should wait until the previous one has been
// answered.
void FacebookActions::CheckPermissions(std::function<void(bool)> callback)
{
    _checkPermissionCallBack = std::move(callback);
    Facebook::Current().Query("/me/permissions", [](const Result& result) {
        // A failed query counts as not granted, and its body is not parsed.
        const bool granted = result.error.empty() && GrantsFriends(result.Parsed());
        // Called through a copy, since the callback may start another check and so replace the
        // slot.
        if (const auto answer = _checkPermissionCallBack)
            answer(granted);
        // A refusal and a failed query both lead to a new request for the permissions, after the
        // callback has been told.
        if (!granted)
            LoginWithPermissions("auto_retry");
    });
}

bool FacebookActions::CheckForFacebookReminder()
{
    const ProgressData& progress = GameController::GetProgress();
    const Asset<GameSettings> settings = ResourceManager::GetGameSettings();
    const int level = progress.Match3Level;
    const int firstLevel = settings->facebook_reminder_min_level;
    const int limit = settings->max_display_attempts_facebook_reminder;
    // A limit of 0 means that the number of reminders is unlimited.
    if (_isLoggedIn || level < firstLevel || (limit != 0 && progress.FacebookReminderAttemtsCount >= limit))
        return false;
    // The first level qualifies whatever the last reminder was; after it the gap counts. With a
    // first level of 10, a gap of 5 and the last reminder at 10, level 12 gives false and level 15
    // true.
    return level == firstLevel ||
           level >= progress.LastLevelWithFacebookReminder + settings->levels_between_facebook_reminder;
}

void FacebookActions::TryOpenFacebookReminder()
{
    if (!CheckForFacebookReminder())
        return;
    ProgressData& progress = GameController::GetProgress();
    // The attempt is recorded and saved before the window opens, so it counts even if the game is
    // closed while the reminder is showing.
    progress.LastLevelWithFacebookReminder = progress.Match3Level;
    ++progress.FacebookReminderAttemtsCount;
    StorageController::Instance()->SaveAll(false);
    UIMainController::Instance()
        ->GetWindow<UIFacebookloginPopUp>(UIConstants::POPUP_FB_LOGIN)
        ->OpenWindowWithShowButton();
}

std::string FacebookActions::DebugActoken()
{
    return DebugData()->DebugActoken;
}

FriendInfo FacebookActions::DebugMyInfo()
{
    const auto data = DebugData();
    return {data->id, data->firstName, data->DebugPicUrl};
}

MyFacebookProfileInfo FacebookActions::DebugMyFacebookProfileInfo()
{
    const auto data = DebugData();
    return {.email = data->email,
            .facebookid = data->id,
            .first_name = data->firstName,
            .last_name = data->lastName,
            .url_picture = data->DebugPicUrl};
}

// The three lists run in parallel: names and pictures need at least as many entries as ids,
// because each index of the ids is looked up in both.
std::vector<FriendInfo> FacebookActions::GetDebugFriends()
{
    const auto data = DebugData();
    std::vector<FriendInfo> friends;
    for (size_t i = 0; i < data->friendIds.size(); ++i)
        friends.push_back({data->friendIds[i], data->friendNames.at(i), data->friendPictures.at(i)});
    return friends;
}
