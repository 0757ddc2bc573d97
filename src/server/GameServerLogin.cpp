// The client's account: logging in, reconciling accounts, and logging in again.

#include "analytics/AppBackofficeAnalyticsController.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "engine/data/Strings.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/conflict/SavesConflictResolver.h"
#include "player/save/LocalStorage.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/StateRecords.h"
#include "server/transport/GameServerAPI.h"
#include "server/transport/JSONExtensions.h"

using namespace engine;
using JSONExtensions::AddFieldIfNotNullAndNotEmpty;

namespace {

// A count of 11 ends the series of tries. The wait before each try is the count squared in
// seconds, so from zero the waits run 0, 1, 4 and on to 100, about six and a half minutes
// together.
constexpr int MaxReLogins = 11;

void Call(const Action& action)
{
    if (action)
        action();
}

std::shared_ptr<SaveUserData> LocalSave()
{
    return GlobalStorageController::Instance().LocalStorage.GetLocalSaves();
}

} // namespace

GameServer::GameServer()
    : _currentAccount(std::make_shared<GameServerAccount>(LocalStorage::GetUserTag().value_or(""),
                                                          LocalStorage::GetGameToken().value_or(""))),
      _conflictResolver(std::make_unique<SavesConflictResolver>(*this))
{
    StartUpdater();
}

GameServer::~GameServer() = default;

GameServer& GameServer::Instance()
{
    // The instance is never destroyed, so a late callback that captured this still finds it while
    // the program exits.
    [[clang::no_destroy]] static GameServer instance;
    return instance;
}

Ref<GameServerAPI> GameServer::API()
{
    return GameServerAPI::Instance();
}
std::string GameServer::GetUserTag() const
{
    return _currentAccount->UserTag;
}
std::string GameServer::GetCurrentSessionId() const
{
    return _currentAccount->IsAuthorized(GameServerAuthType::Session) ? _currentAccount->Session : "UNAUTH";
}

// Adds one name, skipping a duplicate, and returns the live list, which OnFirstLogin replaces as a
// whole.
const std::vector<std::string>& GameServer::SetABTestGroupNames(const std::string& name)
{
    if (std::ranges::count(_ABTestGroupNames, name) == 0)
        _ABTestGroupNames.push_back(name);
    return _ABTestGroupNames;
}

Json GameServer::GetLoginPostData(const std::string& gameToken, UserAccountData& accountData) const
{
    // Must come first, since the body is built from these fields. PostLogin and LoginNew pass
    // _accountData, so that member is refreshed here although the method is const.
    accountData.UpdateServicesData();
    Json body;
    if (!accountData.FacebookToken.empty())
        body.Set("facebooktoken", accountData.FacebookToken).Set("facebookid", accountData.FacebookUserID);
    AddFieldIfNotNullAndNotEmpty(body, "gplayid", accountData.GooglePlayId);
    AddFieldIfNotNullAndNotEmpty(body, "gamecenterid", accountData.GameCenterId);
    body.Set("usertag", GetUserTag());
    AddFieldIfNotNullAndNotEmpty(body, "token", gameToken);
    body.Set("deviceid", AppUtils::GetDeviceId())
        .Set("devicesecret", LocalStorage::GetDeviceSecret())
        .Set("platform", AppUtils::GetPlatformType())
        .Set("chn", AppUtils::GetCHN())
        .Set("pkg", AppUtils::GetpkgName())
        .Set("mobileosversion", AppUtils::GetMobileOSVersion())
        .Set("devicemodel", AppUtils::GetDeviceModel())
        .Set("adid", AppUtils::GetAdvertisingId())
        .Set("locale", ToLower(EnumName(Language::CurrentLanguage())))
        .Set("referrer", AppUtils::GetInstallReferrer())
        .Set("gv", AppUtils::GetGameVersion())
        .Set("clienttime", AppUtils::GetCurrentUnixTimestampMillis())
        .Set("resolution", AppUtils::GetScreenResolutionString())
        .Set("buildversion", ResourceManager::GetGeneralSettings()->GetBuildNumber());
    AddFieldIfNotNullAndNotEmpty(body, "inviter", FacebookActions::GetFBInviterId().value_or(""));
    return body.Set("af_client_id", AppUtils::GetDeviceId());
}

// Sends one login and lets only the newest answer count. With login 4 in flight, LoginAgain moves
// loginNumber to 5 and its own login takes 6, so a late answer to 4 changes nothing. countFailure
// marks a repeated login, whose outcome lengthens the next wait.
void GameServer::PostLogin(std::function<void(const LoginData&)> onAccepted, bool countFailure)
{
    isLogining = true;
    _currentAccount->StartLinking();
    const int number = ++loginNumber;
    const auto onAnswer = [=, this](const LoginResponse& answer) {
        if (number != loginNumber)
            return Log("A superseded login has answered: {}", EnumName(answer.Status()));
        // Cleared first, because the routine that StartReLogin begins plans no try while a login
        // is marked as running.
        isLogining = false;
        if (answer.IsOk()) {
            // A repeated login counts until its session proves itself: a server that refuses each new session as
            // expired would otherwise be asked for the next one at once, again and again.
            _loginRetries = countFailure ? _loginRetries + 1 : 0;
            // An accepted answer without data becomes an empty LoginData, which OnFirstLogin
            // treats as no login.
            onAccepted(answer.data.value_or(LoginData()));
            return;
        }
        _loginRetries += countFailure;
        _currentAccount->Unlink();
        StartReLogin();
        LoginFailed.Raise();
    };
    loginRequest = API()->Post({"link.login", onAnswer, GetLoginPostData(_currentAccount->Token, _accountData).Dump()},
                               nullptr, GameServerAuthType::Device);
}

// Sends a request only for an account that is not linked; otherwise callback runs at once and
// responceCallback not at all. After a request, responceCallback runs when the server accepts, and
// callback waits until OnFirstLogin has settled the accounts and saves.
void GameServer::Login(Action callback, Action responceCallback)
{
    if (_currentAccount->LinkingState != AccountLinkingState::NotLinked) {
        _loginRetries = 0;
        isLogining = false;
        return Call(callback);
    }
    const auto onAccepted = [=, this](const LoginData& login) {
        Call(responceCallback);
        OnFirstLogin(login, callback);
    };
    PostLogin(onAccepted, false);
}

void GameServer::LoginAgain(Action callback, Action responceCallback)
{
    if (isLogining) {
        // Counted out before the abort, whose failure would otherwise unlink the account and plan another try.
        ++loginNumber;
        if (const auto superseded = std::exchange(loginRequest, std::nullopt))
            superseded->Abort();
        isLogining = false;
        _currentAccount->Unlink();
    }
    // A planned try would otherwise wake later and log in a second time.
    reLogin.Stop();
    Login(std::move(callback), std::move(responceCallback));
}

void GameServer::LoginNew()
{
    API()->Post({"link.login.new", {}, GetLoginPostData(_currentAccount->Token, _accountData).Dump()}, nullptr,
                GameServerAuthType::Device);
}

void GameServer::StartReLogin()
{
    // One that ends at once, as another try waits, must not hide the one that waits.
    if (const RoutineHandle started = InvokeHelper::Instance()->StartRoutine(TryReLoginCorotine()); started.IsRunning())
        reLogin = started;
}

// Waits, then logs in again. The callbacks are taken by value because the routine outlives its
// caller's arguments during the wait.
Routine GameServer::TryReLoginCorotine(Action callback, Action responceCallback)
{
    if (isLogining || reLoginWaiting) {
        // A try that is already planned does the work of this one; two would only log in twice in a row.
        Log("is logging");
    } else if (_loginRetries >= MaxReLogins) {
        // Gives up without planning a try. The cleared count lets a later StartReLogin begin a
        // full new series.
        _loginRetries = 0;
    } else {
        {
            reLoginWaiting = true;
            // Cleared also when the routine is stopped during its wait.
            const struct Waiting {
                bool& flag;
                ~Waiting() { flag = false; }
            } waiting{reLoginWaiting};
            co_await Seconds(_loginRetries * _loginRetries);
        }
        // reLoginWaiting is already false here; if it were still set, a login that failed at once
        // could not plan its next try.
        TryReLoginToRefreshToken(callback, responceCallback);
    }
}

// Checks isLogining again, since another login may have begun during the wait. OnFirstLogin gets
// no callback, so both callbacks run as soon as it returns, whether or not the conflict resolver
// has called finish.
void GameServer::TryReLoginToRefreshToken(Action callback, Action responceCallback)
{
    if (isLogining)
        return Log("is logging");
    const auto onAccepted = [=, this](const LoginData& login) {
        OnFirstLogin(login, {});
        Call(responceCallback);
        Call(callback);
    };
    PostLogin(onAccepted, true);
}

// Makes the account current and stores its tag and token, from which the constructor builds the
// account at the next start. The session is not stored here.
void GameServer::AdoptAccount(Account account)
{
    _currentAccount = std::move(account);
    LocalStorage::SaveUserTag(_currentAccount->UserTag);
    LocalStorage::SaveGameToken(_currentAccount->Token);
}

// Compares the accepted login with the current account and picks one of four ways: take a first
// account, replace one whose token differs, ask about a Facebook identity that belongs to another
// tag, or just renew the session.
void GameServer::OnFirstLogin(const LoginData& login, Action callback)
{
    if (login.token.empty() || login.session.empty()) {
        LocalSave();
        _currentAccount->Unlink();
        Call(callback);
        // Accepted, but without an account: no login after all.
        return LoginFailed.Raise();
    }
    _ABTestGroupNames = login.ab;
    // The resolver calls this when it is done, with whatever arguments it has. callback runs
    // before _isOnline is set, while LoginFinished is raised after it, so its listeners can send
    // Gate::Online requests.
    const auto finish = [this, callback](auto...) {
        Call(callback);
        _isOnline = true;
        LoginFinished.Raise();
        if (auto waiting = std::exchange(_saveAfterLogin, nullptr))
            UploadSave(std::move(waiting), false);
    };
    const auto newAccount = [&] {
        return std::make_shared<GameServerAccount>(login.usertag, login.token, login.session);
    };

    // This copy keeps the old account alive after AdoptAccount has replaced _currentAccount.
    const Account stored = _currentAccount;
    if (stored->Token.empty() || stored->Session.empty()) {
        AdoptAccount(newAccount());
        _conflictResolver->ResolveSaveConflictOnStart(_currentAccount, finish);
    } else if (stored->Token != login.token) {
        // For example, "t1" is stored and the server answers "t2". The new account is adopted at
        // once, and _conflictAccount is a separate object with the same values, so a change to one
        // does not touch the other.
        stored->Unlink();
        AdoptAccount(newAccount());
        _conflictAccount = newAccount();
        _conflictResolver->ResolveAccountConflictOnStart(_currentAccount, _conflictAccount, login.reason, finish);
    } else if (login.reason == "facebook" && stored->UserTag != login.usertag) {
        // The token matches but the tag does not. Nothing is adopted here: the stored account
        // stays current while the resolver decides.
        stored->Unlink();
        _conflictAccount = newAccount();
        _conflictResolver->ResolveAccountFBIDConflict(stored, _conflictAccount, login.reason, finish);
    } else {
        // Same account, so only the session changes, and saves that are already synchronized need
        // no comparison.
        stored->SetLinked(login.session);
        if (stored->IsSynchronized())
            return finish();
        AdoptAccount(stored);
        _conflictResolver->ResolveSaveConflictOnStart(stored, finish);
    }
}

bool GameServer::RefreshIdentities()
{
    const UserAccountData now;
    if (!now.IsChanged(_accountData))
        return false;
    _accountData = now;
    _currentAccount->Unlink();
    return true;
}

// Returns true only when it has called Login. While the account is linking, RefreshIdentities is
// not run, so _accountData stays as it is and a later call can still find the change.
bool GameServer::UpdateAccountData(Action callback)
{
    if (_currentAccount->LinkingState == AccountLinkingState::Linking || !RefreshIdentities())
        return false;
    Login(std::move(callback), {});
    return true;
}

void GameServer::UnlinkCurrentAccount()
{
    _currentAccount->Unlink();
    _accountData.UpdateServicesData();
}

void GameServer::ChangeAccount(Account newAccount)
{
    AppBackofficeAnalyticsController::Disconnect();
    AdoptAccount(std::move(newAccount));
    _conflictAccount = nullptr;
}

// Picks the proof that belongs to the reason: "gplay" sends GooglePlayId, for instance. An unknown
// reason gives an empty proof, just like a service without an identity, and then the account is
// unlinked and nothing is sent.
void GameServer::LinkService(Account /*conflictAccount*/, const std::string& reason)
{
    _conflictAccount = nullptr;
    const std::string proof = reason == "facebook"     ? _accountData.FacebookToken
                              : reason == "gplay"      ? _accountData.GooglePlayId
                              : reason == "gamecenter" ? _accountData.GameCenterId
                                                       : "";
    if (proof.empty()) {
        Log("linkServicePostData == null");
        return _currentAccount->Unlink();
    }
    const auto onAnswer = [this](const BaseServerResponce& answer) {
        if (answer.IsOk())
            UploadSave(LocalSave(), false);
        else
            Log("LinkService: {}", EnumName(answer.Status()));
    };
    Send(Gate::None, ConstantsNetwork::LINK_SERVICE, Json::Object({{"service", reason}, {"token", proof}}), onAnswer,
         GameServerAuthType::Bearer);
}
