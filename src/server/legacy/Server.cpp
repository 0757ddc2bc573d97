/*
 * Talks to the game's web service: the checks at start, the lists of content, saves, payments and
 * a repeating state check. `EnterGame` runs a chain of version check, bundle list and initial
 * bundles; if the list cannot be downloaded the stored one is used, and failing that a popup
 * offers another try. `Get` and `Post` build the requests, and the `RequestWithAuth` variants add
 * the player's authorization. Each answer to `CheckServer` starts a countdown, and `Update` sends
 * the next check when it runs out.
 */
#include "server/legacy/Server.h"

#include "analytics/AnalyticsController.h"
#include "content/ResourceManager.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "server/accounts/UserAccountController.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/StateRecords.h"
#include "server/screens/UIUpdatePopup.h"
#include "server/transport/GameServerAPI.h"
#include "server/transport/JSONExtensions.h"
#include "social/inbox/RequestsManager.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// Seconds from the answer of one state check to the next check, so a slow answer delays the next
// check instead of overlapping it.
constexpr float CheckPause = 60;
/// How long the start waits for the version check and the bundle list before it goes on as if they had failed: with
/// the stored bundle list, or with the notice that offers to download it again.
constexpr float StartPatience = 3;

// Adds no separator between the parts; callers pass only the last part, such as "log".
std::string UrlOf(const std::string& path)
{
    return ConstantsNetwork::GetBaseURL() + ConstantsNetwork::NEW_API_REQUEST + path;
}
// An empty optional means success, so callbacks can test the error without looking at the body.
std::optional<std::string> ErrorOf(const HttpRequest& request)
{
    return request.Failed() ? std::optional(request.Error()) : std::nullopt;
}
Ref<UILostConnectionPopup> LostConnection()
{
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>("LostConnection");
}

void ReportGameStart()
{
    if (!AnalyticsController::HasInstance())
        return;
    const std::string userTag = GameServer::Instance().GetUserTag();
    Log("Server : user tag {}", userTag);
    // The tag is set before the start is tracked, so that the event can carry it. An empty tag is
    // not passed on.
    if (!userTag.empty())
        AnalyticsController::SetUserTag(userTag);
    AnalyticsController::TrackGameStarted();
}

void LoadInitialBundles()
{
    if (SceneLoader::HasInstance())
        SceneLoader::Instance()->LoadInitialBundles();
}

} // namespace

ENGINE_TYPE(Server, Component);

Server::Server() : _checkRespone(std::make_unique<CheckResponce>()) {}

// Defaulted here, where `CheckResponce` is fully defined, because a `unique_ptr` needs the whole
// type to delete it.
Server::~Server() = default;

void Server::Init()
{
    Log("Server : Server created");
    // The requests, the countdown and the popups' callbacks all use this object, so it has to
    // outlive a change of scene.
    Scenes::KeepAcrossScenes(Owner());
    StorageController::CreateInstance(true);
}

// With `seconds` at 0 no timeout is set here. Unlike `Post`, this hands over the body of a failed
// request as well, so callbacks have to check the error first.
void Server::Get(const std::string& path, Callback callback, float seconds)
{
    Log("Get-record IEnumerator Get url =={}", UrlOf(path));
    const HttpRequest request = HttpRequest::Get(UrlOf(path));
    (seconds > 0 ? request.SetTimeout(seconds) : request).Send(this, [callback](const HttpRequest& done) {
        if (callback)
            callback(done.Body(), ErrorOf(done));
    });
}

void Server::Post(const std::string& path, std::string body, const Headers& headers, Callback callback)
{
    // The content type is JSON, and an empty text is not valid JSON. The state check, for one,
    // passes "" and sends "{}".
    if (body.empty())
        body = "{}";
    Log("-record IEnumerator Post url ==【{}】 body【{}】", UrlOf(path), body);
    const HttpRequest request = HttpRequest::Post(UrlOf(path), body);
    for (const auto& [name, value] : headers)
        request.SetHeader(name, value);
    GameServerAPI::WithBuildHeaders(request.SetHeader("Content-Type", "application/json"))
        .Send(this, [callback](const HttpRequest& done) {
            if (!callback)
                return;
            if (!done.Failed())
                Log("Post-record url ==【{}】 {}", done.Url(), done.Body());
            // A failure gives an empty text beside the error, so the body of an error page cannot
            // be taken for an answer.
            callback(done.Failed() ? "" : done.Body(), ErrorOf(done));
        });
}

void Server::RequestWithAuth(const std::string& path, const std::string& body, Callback callback)
{
    const UserAccountController& accounts = UserAccountController::Instance();
    // Emptied first, so that nothing from the previous request is sent along. The value is the
    // type, a space and the token.
    _cashedHeaders.clear();
    _cashedHeaders["Authorization"] = accounts.GetServerAuthType() + " " + accounts.GetActualUserToken();
    Post(path, body, _cashedHeaders, std::move(callback));
}

void Server::RequestWithAuth(const std::string& path, const std::string& body, const GameServerAccount* account,
                             bool useFBAuthIsExists, Callback callback)
{
    // The flag alone picks the kind of authorization; whether the account holds it is not checked
    // here. A null account sends the request without the header.
    const GameServerAuthType authType = useFBAuthIsExists ? GameServerAuthType::Facebook : GameServerAuthType::Session;
    Headers headers;
    if (account)
        headers["Authorization"] = account->GetAuthorizationString(authType);
    Post(path, body, headers, std::move(callback));
}

void Server::RequestWithFacebook(const std::string& path, const std::string& body, Callback callback)
{
    // Also true for a login of an earlier run. The raw account pointer is only used to build the
    // header before the call returns, so it is not kept.
    if (FacebookActions::IsFacebookLoggedIn())
        RequestWithAuth(path, body, GameServer::Instance().GetAccount().get(), true, std::move(callback));
    else
        RequestWithAuth(path, body, std::move(callback));
}

void Server::EnterGame()
{
    // Runs when the version is fine, when the check fails, or once the notice of an optional
    // update is closed. The start is reported without waiting for the bundle list, whose download
    // has only begun.
    CheckVersion([this] {
        GetBundleList();
        ReportGameStart();
    });
}

// Enters without a version check or a download, on the stored bundle list.
void Server::ForceEnterGame()
{
    ReportGameStart();
    OnDownloadBundleList();
}

void Server::CheckVersion(Action continuation)
{
    Log("Server : server. CheckVersion");
    Get(
        ConstantsNetwork::VERSIONS,
        [this, continuation](const std::string& answer, const auto& error) {
            // A failed check must not keep the player out, so the start goes on without it.
            error ? continuation() : OnVersions(answer, continuation);
        },
        StartPatience);
}

void Server::OnVersions(const std::string& answer, const Action& continuation)
{
    Log("CheckVersion jsonnode={}", answer);
    // An unreadable answer becomes an empty value. Both numbers then fall back to "0", which lets
    // every build through.
    const Json versions = Json::TryParse(answer).value_or(Json())["data"];
    const std::optional<int> newest = TryParseInt(versions[AppUtils::GetPlatformType()].AsString("0"));
    // The lowest version still allowed stands under the platform's name followed by "Least".
    const std::optional<int> least = TryParseInt(versions[AppUtils::GetPlatformType() + "Least"].AsString("0"));
    if (!newest || !least) {
        LogError("CheckVersion: a version is not a number");
        return continuation();
    }
    const int build = ResourceManager::GetGeneralSettings()->GetBuildNumber();
    Log("CheckVersion NewestNumFromSrv : {}, LeastNumFromSrv : {}", *newest, *least);
    Log("CheckVersion buildNumber={}", build);
    // With newest 120 and least 100, build 120 goes on, 110 gets the optional notice and 90 the
    // forced one. Taking the larger of the two still catches an old build if `least` is above
    // `newest`. A build number of 0 or less is never held back.
    if (build <= 0 || build >= std::max(*newest, *least))
        return continuation();

    const bool forced = build < *least;
    Log("CheckVersion {}", forced ? "强制更新" : "软更新");
    const Ref<UIUpdatePopup> popup = UIMainController::Instance()->GetWindow<UIUpdatePopup>("UpdatePopup");
    popup->updateType = forced ? UIUpdatePopup::UpdateType::HardUpdate : UIUpdatePopup::UpdateType::SoftUpdate;
    const auto onClosed = [forced, continuation](PopupCallbackParameters) {
        // Closing a forced notice does not continue, so the start ends there.
        if (!forced)
            continuation();
    };
    popup->OpenPopup(onClosed, false);
}

void Server::GetBundleList()
{
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        Log("Server : Downloading savefile from server");
    DownloadBundleListWithin(StartPatience);
}

void Server::DownloadBundleList()
{
    // The player has asked for it, and waits as long as it takes.
    DownloadBundleListWithin(0);
}

void Server::DownloadBundleListWithin(float seconds)
{
    // Emptied first, so that a failed download does not leave the previous list in the member.
    _bundleList.clear();
    const std::string path = fmt::format("{0}/{1}/{2}", ConstantsNetwork::BUNDLES, ConstantsNetwork::GetBundleType(),
                                         ResourceManager::GetGeneralSettings()->MajorBundleVersionInt());
    Log("Server : DownloadBundleList path ==={}", path);
    Get(path, std::bind_front(&Server::OnBundleList, this), seconds);
}

// Ends in one of three ways. A good list is processed and the bundles load; a failed download
// falls back on the stored list; and if neither works, a popup whose callback downloads again is
// opened and nothing is loaded.
void Server::OnBundleList(const std::string& answer, const std::optional<std::string>& error)
{
    if (error) {
        LogError("Server : Bundle list JSON file(/644) download failed(可能是服务器挂了或者没有联网) {}", *error);
        if (!ReadStoredBundleList())
            return;
    } else {
        Log("Server : Bundle list JSON file(/644) downloaded!");
        _bundleList = answer;
        // A list that arrived but cannot be processed does not fall back on the stored one: the
        // player is told, and the popup's callback starts a new download.
        if (!StorageController::ProcessBundleList(_bundleList))
            return LostConnection()->OpenPopupSomethingWentWrong(
                [this](PopupCallbackParameters) { DownloadBundleList(); });
    }
    Log("Server :  DownloadBundleList()  调用 MonoSingleton<SceneLoader>.Instance.LoadInitialBundles();");
    LoadInitialBundles();
}

// On false the popup is already open and its callback will start a download, so the caller only
// has to return.
bool Server::ReadStoredBundleList()
{
    if (StorageController::ReadBundlesJson())
        return true;
    ShowLostConnectionPopup([this] { DownloadBundleList(); });
    return false;
}

void Server::OnDownloadBundleList()
{
    if (!ResourceManager::GetGeneralSettings()->EnableGodFinger())
        StorageController::CreateInstance(true);
    if (!ReadStoredBundleList())
        return;
    Log("Server :  OnDownloadBundleList 调用MonoSingleton<SceneLoader>.Instance.LoadInitialBundles();");
    LoadInitialBundles();
}

void Server::ShowLostConnectionPopup(Action onReconnect)
{
    Log("Server :  {}/ShowLostConnectionPopup()-------------------{}", Type().Name(),
        UIMainController::Instance()->Name());
    // The popup's parameters are ignored: `onReconnect` runs whatever they say.
    LostConnection()->OpenPopupFirstLoad([onReconnect](PopupCallbackParameters) { onReconnect(); });
}

void Server::PostForList(const std::string& path, const Json& body, ListCallback callback)
{
    // Success means a text that is not empty; the error itself is dropped. `callback` is called
    // unchecked and so must be set.
    Request(path, body, [callback](const std::string& answer, const auto&) { callback(!answer.empty(), answer); });
}

void Server::GetSpecialOffers(ListCallback callback)
{
    // Being offline is only logged: the request is still made, and the callback hears how it ends.
    if (!GameServer::Instance().IsOnline())
        Log("1201 GameServer: !IsOnline() ");
    Log("Server : server. GetSpecialOffers");
    PostForList(ConstantsNetwork::SPECIAL_OFFERS,
                Json::Object({{"platform", AppUtils::GetPlatformType()},
                              {"gameversion", ResourceManager::GetGeneralSettings()->MajorBundleVersionInt()}}),
                std::move(callback));
}

void Server::GetEvents(ListCallback callback, std::optional<int> level, std::optional<int> dailyLogins)
{
    Log("Server : server. GetEvents");
    Json body = Json::Object();
    // Tests whether a value is present, not whether it is zero. Level 12 without logins gives
    // {"m3": 12}, and level 0 is still sent as 0.
    for (const auto& [key, value] : {std::pair("m3", level), std::pair("daily", dailyLogins)})
        if (value)
            body.Set(key, *value);
    PostForList(ConstantsNetwork::EVENTS, body, std::move(callback));
}

void Server::SheduleFbNotification(const std::string& key, int timeInSeconds)
{
    Json body = Json::Object({{"template", key}});
    // A time already past, say -30, counts as 0, so a negative timeout is never sent.
    JSONExtensions::AddFieldIfNotZero(body, "timeout", std::max(timeInSeconds, 0));
    RequestWithAuth(
        ConstantsNetwork::FB_NOTIFICATIONS, body.Dump(),
        [debug = ResourceManager::GetGeneralSettings()->DebugMode()](const std::string& answer, const auto&) {
            if (debug)
                Log("{}", answer);
        });
}

void Server::PostSave(const std::string& body, Callback callback)
{
    RequestWithAuth(ConstantsNetwork::UPLOAD_SAVES, body, std::move(callback));
}

void Server::SaveMoney(const std::string& id, const std::string& money, const std::string& code, const std::string& usd)
{
    Log("{} // todo v2/log", Type().Name());
    const Json payment =
        Json::Object({{"productId", id}, {"localizedPrice", money}, {"currencyCode", code}, {"inUsd", usd}});
    // Built directly instead of through `Post`, and sent without a callback: the outcome is not
    // looked at.
    const HttpRequest request =
        HttpRequest::Post(UrlOf("log"), Json::Object({{"action", "payment"}, {"data", payment}}).Dump());
    // The server keeps a record only for the player whose session sends it.
    if (const auto account = GameServer::Instance().GetAccount(); account->IsAuthorized(GameServerAuthType::Session))
        request.SetHeader("Authorization", account->GetAuthorizationString(GameServerAuthType::Session));
    request.Send();
}

void Server::CheckServer()
{
    Log("Server : server. CheckServer");
    RequestWithFacebook("state.check", "", std::bind_front(&Server::OnStateChecked, this));
}

void Server::DelayedCheckServer(float seconds)
{
    // A single check besides the countdown; its answer sets the countdown back to `CheckPause`.
    CallLater(seconds, [this] { CheckServer(); });
}

void Server::OnStateChecked(const std::string& answer, const std::optional<std::string>& error)
{
    // Set before the error is looked at, so that the checks go on after a failed one. The first
    // answer is also what starts the countdown.
    _receiverTimer = CheckPause;
    _receiverIsStarted = true;
    if (error)
        return Log("Server : check error:{}", *error);
    if (const auto read = Json::TryParse(answer); read && read->IsObject()) {
        try {
            ReadJson(*_checkRespone, *read);
        } catch (const Error& failure) {
            Log("Server : check answer: {}", failure.what());
        }
    }
    // The request went through, but the answer is empty or its state is not ok: handlers get null.
    // A failed request has returned above and raises nothing.
    if (answer.empty() || !_checkRespone->IsOk())
        return OnCheckServer.Raise(nullptr);
    const CheckResponce& check = *_checkRespone;
    // Two requests and one gift make 3; with 4 more held by `RequestsManager` the callback gets 7.
    // With nothing waiting on the server it is not called.
    const int waiting = check.data ? check.data->requests + check.data->gifts : 0;
    if (waiting >= 1 && UpdateMessangesCount)
        UpdateMessangesCount(waiting +
                             (RequestsManager::HasInstance() ? RequestsManager::Instance()->RequestCount() : 0));
}

void Server::Update()
{
    // The time only runs down while the countdown is started, because the first condition is
    // tested first.
    if (_receiverIsStarted && (_receiverTimer -= Time::Delta()) <= 0) {
        // Stopped before the check is sent, so no further check leaves from here until
        // `OnStateChecked` starts the countdown again.
        _receiverIsStarted = false;
        CheckServer();
    }
}
