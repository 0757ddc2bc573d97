#pragma once

#include "core/Basics.h"
#include "engine/net/HttpRequest.h"
#include "server/GameServerTimer.h"
#include "server/ISaveServer.h"
#include "server/accounts/UserAccountData.h"
#include "server/transport/GameServerResponse.h"
#include "server/transport/IGameServerCredentials.h"
#include "server/transport/Reply.h"

namespace engine {
class Text;
}

class GameServerAPI;
class SavesConflictResolver;
struct BaseServerResponce;
struct CheckData;
struct LocaltionResponseBody;
struct LoginData;
struct MyFacebookProfileInfo;
struct PaymentsData;
struct SaveRequest;
struct TrackOfflineEventResponseDTO;
enum class ListType;
enum class RemoteTriggerType;
enum class ValidationResult;
enum class GameServerResponseDataType;

/// The client of the game server, made on first use. It holds the player's account, keeps the server's copy of the
/// save up to date, and has one operation for each request.
class GameServer : public ISaveServer {
public:
    static constexpr int CheckInterval = 300;

    static GameServer& Instance();
    static Ref<GameServerAPI> API();
    ~GameServer() override;

    // Logging in (GameServerLogin.cpp).

    /// `responceCallback` runs as soon as the server accepts, `callback` once the accounts and saves are reconciled.
    /// After a failure neither runs, and the client keeps trying by itself: see `LoginFinished`.
    void TryLogin(Action callback = {}, Action responceCallback = {})
    {
        Login(std::move(callback), std::move(responceCallback));
    }
    void Login(Action callback, Action responceCallback);
    /// Logs in at once for a player who asks to try again. A login still under way gives way to it, and so does a try
    /// of the client's own that waits; nothing that the superseded login answers later counts.
    void LoginAgain(Action callback = {}, Action responceCallback = {});
    void LoginNew();
    /// Waits longer after each failure, then logs in again; gives up after eleven failures in a row. Ends at once
    /// while a login is under way or another try waits.
    Routine TryReLoginCorotine(Action callback = {}, Action responceCallback = {});
    /// Starts that on the shared routine host.
    void StartReLogin();
    void TryReLoginToRefreshToken(Action callback, Action responceCallback);
    /// Logs in again if the player's identities on other services have changed; true when it does.
    bool UpdateAccountData(Action callback = {});
    void UnlinkCurrentAccount();
    void ChangeAccount(Account newAccount) override;
    void LinkService(Account conflictAccount, const std::string& reason) override;

    const Account& GetAccount() const { return _currentAccount; }
    /// The tag of the player's account; empty before the first login.
    std::string GetUserTag() const;
    /// "UNAUTH" without a session.
    std::string GetCurrentSessionId() const;
    const std::vector<std::string>& GetABTestGroupNames() const { return _ABTestGroupNames; }
    const std::vector<std::string>& SetABTestGroupNames(const std::string& name);

    /// Raised after every login, first or repeated, that has been reconciled.
    Event<> LoginFinished;
    /// Raised after every login that failed or gave no account. After a failure the client has planned its next try.
    Event<> LoginFailed;

    // The save, the state check and the server's time (GameServerState.cpp).

    void LoadSave(Account account, std::function<void(std::shared_ptr<SaveResponce>)> callback) override;
    void UploadSave(std::shared_ptr<SaveUserData> data, bool forceUpload)
    {
        UploadSavePublic(_currentAccount, std::move(data), forceUpload);
    }
    void UploadSavePublic(Account account, std::shared_ptr<SaveUserData> data, bool forceUpload) override;

    /// The last login or state check succeeded.
    bool IsOnline() const { return _isOnline; }
    void CheckServer();
    void StartUpdater();
    void EnableAutoChecker(int interval);
    void DisableAutoChecker();
    void DelayedCheck(float seconds);
    bool IsAutoCheckerEnabled() const { return autoCheckerInterval > 0; }
    int AutoCheckerInterval() const { return autoCheckerInterval; }
    double NextCheckTime() const { return nextCheckTime; }

    GameServerTimerResult GetServerTime() const { return _gsTimer.GetCurrentServerTS(); }
    void UpdateServerTS(std::int64_t milliseconds) { _gsTimer.UpdateServerTS(milliseconds); }
    /// 0 for what is no number.
    static std::int64_t ParseLongFixed(std::string_view text);

    static std::vector<std::string> GetFBPaymentIds();
    static void ConsumeFBPayments();
    static void OnNewFBPaymentsReceived(const std::vector<PaymentsData>& payments);
    /// Handles the answer to an upload of offline events that were recorded under `sessionId`.
    void OnTrackEventOffline(const GameServerResponse<TrackOfflineEventResponseDTO>& answer,
                             const std::string& sessionId,
                             const std::function<void(GameServerResponseStatus)>& callback);

    // The features' requests (GameServerRequests.cpp). Those that need a session or to be online send nothing
    // otherwise, and then never reply.

    void ValidatePurchase(const engine::Json& deposit, std::function<void(ValidationResult)> callback);
    void ScheduleFBNotification(const std::string& key, int seconds);
    void InviteListLoad();
    /// `claimId` names the claim, so that asking again after a lost answer is granted as the same claim.
    void InviteClaimReward(const std::string& inviteCode, const std::string& claimId, Reply callback);
    /// False when nothing was sent.
    bool CommonRemoteTrigger(RemoteTriggerType triggerType, Reply callback, const std::string& toTag = {});
    /// A tournament's claim that names the tournament claimed, so that a claim sent again after a lost answer gets
    /// the same grant back. False when nothing was sent.
    bool ClaimTournament(RemoteTriggerType triggerType, const std::string& tournament, Reply callback);
    void GetEvents(Reply callback, std::optional<int> match3Level = {}, std::optional<int> dailyLogins = {});

    void PostNewClanInfoToServer(const engine::Json& clanInfo, Reply callback);
    void PostJoinOrLeftClan(const std::string& clanTag, bool join, Reply callback);
    void PostClanMemberManage(const std::string& clanTag, const std::string& userTag, bool addMember, Reply callback);
    /// False when the request was held back, and then never answers.
    bool RequestClanRankList(Reply callback, int countrycode, ListType listType);
    /// False when the request was held back, and then never answers.
    bool RequestClanInfo(const std::string& clanTag, Reply callback);
    /// False when the request was held back, and then never answers.
    bool RequestClanMemberList(const std::string& clanTag, Reply callback, ListType listType);
    void RequestClanChatMsgList(const std::string& clanTag, Reply callback);
    /// False when the request was held back, and then never answers.
    bool PostClanChatMsg(int msgtype, const std::string& content, const std::string& timestamp,
                         const std::string& clanTag, Reply callback);
    /// False when the request was held back, and then never answers.
    bool PostClanSendLife(const std::string& receiverTag, const std::string& timestamp, const std::string& clanTag,
                          Reply callback);

    void FollowSomeone(const std::string& toTag, const std::string& action, Reply callback);
    void SaveUserNick(const std::string& nick, Reply callback);
    /// False when nothing was sent.
    bool RequestUserProfile(const std::string& userTag, Reply callback);
    /// False when the request was held back, and then never answers.
    bool RequestPersonalRankList(Reply callback, ListType listType);
    /// False when nothing was sent.
    bool RequestKelpFriendList(Reply callback);

    /// False when nothing was sent.
    bool RequestMailList(Reply callback);
    /// `claimId`, when not empty, names this taking so that asking again after a lost answer is answered as taken.
    /// False when the gate kept it back, which gets no answer.
    bool PostAcceptMailAttachments(const std::vector<int>& mailIndexes, bool incominglife, Reply callback,
                                   const std::string& claimId = {});
    void RequestLifeSentToday(Reply callback);
    /// False when nothing was sent.
    bool PostSendOrRequestLife(const std::vector<std::string>& toTags, bool send, Reply callback);

    void RequestFacebookFriendLists(Reply callback);
    void PostMyFacebookInfoToServer(const MyFacebookProfileInfo& profile);
    void GetFacebookUserInfo(const std::string& facebookId, Ref<engine::Text> nameText);
    void PostMyFacebookFriendsInfoToServer(const std::vector<std::string>& friendIds);
    void GetRandomFacebookPlayerList(int count, Reply callback);

    void RequestMapLevelStar(Reply callback, int fromLevel, int toLevel);
    void DownloadCurrentLevelStat(int levelId, Reply callback);
    void RequestLevelABTest(Reply callback, int level, const std::string& levelver, const std::string& preVariant);
    void PostLevelABTestRule(Reply callback, int level, int levelver, std::int64_t startDate, std::int64_t endDate,
                             int playerCount, const std::string& region);
    void PostLevelXML(Reply callback, int level, int levelver, const std::string& xml);

    void DataRemove(Reply callback);
    void UploadAnalytics(const engine::Json& json, Reply callback);
    void UploadAnalyticsTestData(const engine::Json& json, Reply callback);
    void GetCityAndCountryViaRemoteIP(Reply callback);
    /// Asks the map service; a failure doesn't call back.
    void GetLocationInfo(std::function<void(const LocaltionResponseBody*)> callback);

    // The revenue-prediction service, and the same bodies sent to the game server for testing.
    void RavlenPostLogin(const engine::Json& json, Reply callback);
    void RavlenPostGetAdWorth(const engine::Json& json, Reply callback);
    void RavlenPostGetPurchaseWorth(const engine::Json& json, Reply callback);
    void RavlenPostLoginTest(const engine::Json& json, Reply callback);
    void RavlenPostGetAdWorthTest(const engine::Json& json, Reply callback);
    void RavlenPostGetPurchaseWorthTest(const engine::Json& json, Reply callback);

private:
    /// What a request needs in order to be sent.
    enum class Gate { None, Session, Online };

    static constexpr double Never = std::numeric_limits<float>::max();

    GameServer();

    /// False when the gate kept it back.
    bool Send(Gate gate, const std::string& path, std::optional<engine::Json> body, Reply callback,
              GameServerAuthType authType = GameServerAuthType::Session);
    void SendFBRequest(const std::string& path, const engine::Json& body, GameServerResponseDataType dataType,
                       std::function<void(const GameServerResponse<>&)> callback);

    engine::Json GetLoginPostData(const std::string& gameToken, UserAccountData& accountData) const;
    void PostLogin(std::function<void(const LoginData&)> onAccepted, bool countFailure);
    void OnFirstLogin(const LoginData& login, Action callback);
    void AdoptAccount(Account account);
    /// Takes a new snapshot of the identities; true when an id has changed, which also unlinks the account.
    bool RefreshIdentities();

    void PostSave(Account account, std::shared_ptr<SaveRequest> body);
    void OnUploadSave(Account account, const SaveResponce& answer);
    void ScheduleCheck();
    void OnCheckServer(const CheckData& state);

    bool isLogining = false;
    /// A try of `TryReLoginCorotine` waits for its turn.
    bool reLoginWaiting = false;
    /// The last login request, and which one it was; the answer of an earlier one is not heard.
    std::optional<engine::HttpRequest> loginRequest;
    int loginNumber = 0;
    /// The tries that `StartReLogin` planned.
    engine::RoutineHandle reLogin;
    /// Repeated logins since the session last proved itself, failed or not; they make the waits grow.
    int _loginRetries = 0;
    bool _isOnline = false;
    UserAccountData _accountData;
    Account _currentAccount;
    Account _conflictAccount;
    /// A save asked for while the account was not logged in, sent once the login has finished.
    std::shared_ptr<SaveUserData> _saveAfterLogin;
    std::unique_ptr<SavesConflictResolver> _conflictResolver;
    std::vector<std::string> _ABTestGroupNames;

    int autoCheckerInterval = 0;
    double nextCheckTime = Never;
    GameServerTimer _gsTimer;
};
