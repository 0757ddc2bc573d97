// The server's copy of the save, the periodic state check and the server's time.

#include "content/ResourceManager.h"
#include "engine/data/Format.h"
#include "engine/scene/Time.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "player/conflict/SavesConflictResolver.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveMessages.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/GameServerUpdater.h"
#include "server/accounts/GameServerAccount.h"
#include "server/facebook/FacebookActions.h"
#include "server/offline/GameServerOfflineEventsPack.h"
#include "server/records/StateRecords.h"
#include "server/transport/GameServerAPI.h"
#include "shop/iap/IapController.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"

using namespace engine;
using Status = GameServerResponseStatus;

// Text that does not parse counts as 0 instead of failing, so callers cannot tell a bad number
// from a real zero.
std::int64_t GameServer::ParseLongFixed(std::string_view text)
{
    return TryParseInt64(text).value_or(0);
}

// The callback gets one of three things: null when the answer was not OK, an empty SaveResponce
// when the answer's time could not be read, or the answer itself. On TokenExpire the relogin is
// started before the callback runs.
void GameServer::LoadSave(Account account, std::function<void(std::shared_ptr<SaveResponce>)> callback)
{
    const auto onAnswer = [this, callback](SaveResponce answer) {
        if (!answer.IsOk()) {
            LogWarning("LoadSave: {}", EnumName(answer.Status()));
            if (answer.Status() == Status::TokenExpire)
                StartReLogin();
            return callback(nullptr);
        }
        _loginRetries = 0;
        // The mode flags are stored before the time is examined, so they take effect even when the
        // answer is then given up for an unreadable time.
        const Asset<GeneralSettings> settings = ResourceManager::GetGeneralSettings();
        settings->serverDebugMode = answer.data.debug;
        settings->serverGodFingerMode = answer.data.qa;
        settings->serverLevelDesignMode = answer.data.ld;
        // A missing time falls back to the device's clock, while one that is present but
        // unreadable leaves `time` empty and ends in the error branch. Both sources are in
        // milliseconds, as UpdateServerTS expects.
        const auto time = answer.data.ts.empty() ? std::optional(AppUtils::GetCurrentUnixTimestampMillis())
                                                 : TryParseInt64(answer.data.ts);
        if (!time) {
            LogError("OnLoadSave Error {0}", EnumName(answer.Status()));
            return callback(std::make_shared<SaveResponce>());
        }
        // The time is set first, so the callback already runs with the server's clock brought up
        // to date.
        UpdateServerTS(*time);
        callback(std::make_shared<SaveResponce>(std::move(answer)));
    };
    API()->Post({ConstantsNetwork::GET_SAVES, onAnswer}, account.get(), GameServerAuthType::Session);
}

// A save is sent only once the account is linked, the client is online (or the upload is forced)
// and no start-up conflict is open. RefreshIdentities is asked only for a linked account, because
// the first test short-circuits.
void GameServer::UploadSavePublic(Account account, std::shared_ptr<SaveUserData> data, bool forceUpload)
{
    if (account->LinkingState != AccountLinkingState::Linked || RefreshIdentities()) {
        // A login (perhaps a relogin after an expired token) is under way or due: the save waits for it.
        _saveAfterLogin = std::move(data);
        return TryLogin();
    }
    // The save is dropped here, not queued. _isOnline reflects the answer to the latest
    // CheckServer request.
    if (!_isOnline && !forceUpload)
        return;
    // An account without a SaveDate has not yet been matched with the server's save, so the
    // conflict is settled first and this call posts nothing itself.
    const ResolveStatus resolving = _conflictResolver->CurrentResolveStatus();
    if (!_currentAccount->IsSynchronized() || resolving == ResolveStatus::ResolvingSaves)
        return _conflictResolver->ResolveSaveConflictOnStart(account, [](ResolveResult) {});
    if (resolving == ResolveStatus::ResolvingSavesOnMismatch)
        _conflictResolver->ResolveSaveConflictOnMismatch(account, [](ResolveResult) {});

    // One upload per account is in flight at a time, and one more may wait. If A is under way when
    // B and then C arrive, C replaces B and the server receives A, then C.
    const auto body = std::make_shared<SaveRequest>(SaveRequest::For(std::move(data), account->SaveDate));
    if (account->InProgressSaveRequestBody)
        account->DelayedSaveRequestBody = body;
    else
        PostSave(account, body);
}

// `body` is held by value, so clearing the delayed slot does not destroy it even when OnUploadSave
// passes that very slot.
void GameServer::PostSave(Account account, std::shared_ptr<SaveRequest> body)
{
    // Whatever still waits is older, and would roll the server back.
    account->DelayedSaveRequestBody = nullptr;
    account->InProgressSaveRequestBody = body;
    // Stamped at sending and before ToString, because a body that waited was built with an older
    // date. If SaveDate was 100 when it was built and the upload before it returned 105, it goes
    // out with 105.
    body->previous = ParseLongFixed(account->SaveDate);
    API()->Post({ConstantsNetwork::UPLOAD_SAVES,
                 [this, account](const SaveResponce& answer) { OnUploadSave(account, answer); }, body->ToString()},
                account.get(), GameServerAuthType::Session);
}

void GameServer::OnUploadSave(Account account, const SaveResponce& answer)
{
    // Cleared whatever the answer was; otherwise each later save would only be put in the delayed
    // slot.
    account->InProgressSaveRequestBody = nullptr;
    // An OK answer without a date brings no new stamp, so SaveDate keeps its value.
    if (answer.IsOk() && answer.data.date.empty()) {
        LogError("OnUploadSave Error {0}", EnumName(answer.Status()));
    } else if (answer.IsOk()) {
        _loginRetries = 0;
        // This must precede posting the delayed body, since PostSave reads SaveDate as the
        // predecessor of what it sends.
        account->SaveDate = answer.data.date;
        LocalStorage::SetLastSaveDate(account->SaveDate);
        if (account->DelayedSaveRequestBody)
            PostSave(account, account->DelayedSaveRequestBody);
    } else if (answer.Status() == Status::TokenExpire) {
        StartReLogin();
    } else if (answer.Status() == Status::GameError && answer.code == GameServerResponseStatuses::MISMATCH_ERROR_CODE) {
        // The waiting body builds on the same base that the server has just refused, so it is
        // discarded before the resolver takes over.
        account->DelayedSaveRequestBody = nullptr;
        _conflictResolver->ResolveSaveConflictOnMismatch(account, [](ResolveResult) {});
    }
}

void GameServer::StartUpdater()
{
    // The component is reused if it exists, so calling this again adds no second updater.
    API()->Owner()->GetOrAddComponent<GameServerUpdater>()->_target = this;
    EnableAutoChecker(CheckInterval);
}

void GameServer::EnableAutoChecker(int interval)
{
    // Set before the check, because ScheduleCheck reads it. The first check goes out at once, not
    // after one interval.
    autoCheckerInterval = interval;
    CheckServer();
}

void GameServer::DisableAutoChecker()
{
    // The interval has to go as well as the time: the answer to a check already under way calls
    // ScheduleCheck, which sets a new time unless the auto checker is off.
    autoCheckerInterval = 0;
    nextCheckTime = Never;
}

// Works with the auto checker off too, and then yields a single check, as ScheduleCheck sets Never
// afterwards.
void GameServer::DelayedCheck(float seconds)
{
    nextCheckTime = Time::UnscaledNow() + seconds;
}
void GameServer::ScheduleCheck()
{
    nextCheckTime = IsAutoCheckerEnabled() ? Time::UnscaledNow() + autoCheckerInterval : Never;
}

void GameServer::CheckServer()
{
    if (!_currentAccount->IsAuthorized(GameServerAuthType::Session)) {
        Log("CheckServer: no session");
        return ScheduleCheck();
    }
    // Keeps the updater from sending another check on every frame while this one is unanswered;
    // the answer sets the next time.
    nextCheckTime = Never;
    const auto onAnswer = [this](const CheckResponce& answer) {
        ScheduleCheck();
        _isOnline = answer.IsOk();
        if (_isOnline)
            _loginRetries = 0;
        if (_isOnline && answer.data)
            OnCheckServer(*answer.data);
    };
    // The session is required above in either case, but a Facebook login, when there is one, is
    // what authorises the request.
    Send(Gate::None, "state.check", std::nullopt, onAnswer,
         FacebookActions::IsFacebookLoggedIn() ? GameServerAuthType::Facebook : GameServerAuthType::Session);
}

void GameServer::OnCheckServer(const CheckData& state)
{
    if (IapController::HasInstance())
        IapController::Instance()->ValidateNextStorePurchase();
    // The first operand below is widened to 64 bits, so the whole sum is. With 2 requests, 3 gifts
    // and 1 request in the inbox, listeners get 6.
    const int inInbox = RequestsManager::HasInstance() ? RequestsManager::Instance()->RequestCount() : 0;
    MessagesManager::Instance()->UpdateMessagesCount.Raise(
        Json(std::int64_t(state.requests) + state.gifts + inInbox).AsInt());
    UpdateServerTS(state.ts);
}

std::vector<std::string> GameServer::GetFBPaymentIds()
{
    return IapController::HasInstance() ? IapController::Instance()->GrantedFacebookPaymentIds()
                                        : std::vector<std::string>();
}

void GameServer::ConsumeFBPayments()
{
    if (IapController::HasInstance())
        IapController::Instance()->ConsumeFacebookPayments();
}

void GameServer::OnNewFBPaymentsReceived(const std::vector<PaymentsData>& payments)
{
    if (IapController::HasInstance())
        IapController::Instance()->ReceiveFacebookPayments(payments);
}

void GameServer::OnTrackEventOffline(const GameServerResponse<TrackOfflineEventResponseDTO>& answer,
                                     const std::string& sessionId,
                                     const std::function<void(GameServerResponseStatus)>& callback)
{
    // The caller hears every status, and hears it before the session may change below.
    if (callback)
        callback(answer.Status());
    // The new session is taken only if the event belongs to the session still in use, so a late
    // answer cannot overwrite one obtained since.
    if (answer.IsOk() && answer.data && sessionId == GetCurrentSessionId() && !answer.data->session.empty() &&
        _currentAccount->IsAuthorized(GameServerAuthType::Session))
        _currentAccount->UpdateSessionId(answer.data->session);
}
