#include "social/inbox/MessagesManager.h"

#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/FeatureRecords.h"
#include "server/transport/BaseServerResponce.h"
#include "server/transport/Reply.h"
#include "social/ClaimId.h"
#include "social/KelpSocialController.h"
#include "social/inbox/RequestsManager.h"

#include <regex>

using namespace engine;

ENGINE_TYPE(MessagesManager, Component);

namespace {

/// The attachments of system mails that were taken while the mail waited on the server for its last one.
constexpr char ClaimedAttachmentsKey[] = "MailAttachmentsClaimed";
constexpr char TakenLocally[] = R"({"status":"ok"})";
constexpr char NoLongerThere[] = R"({"status":"error","gameErrorMessage":"the entry is no longer in the mailbox"})";
constexpr char Gifts[] = "FacebookGifts";
/// The takings of mails that wait for the server's word or for the save of their goods: claim id -> {"mail", "lives",
/// "gift", "amount"}, and "position" for one attachment of a mail taken without the server.
constexpr char ClaimsKey[] = "MailClaims";
constexpr char NotSent[] = R"({"status":"error","gameErrorMessage":"the game is not online"})";
constexpr char DamagedSuffix[] = ".damaged";

/// A record of the key-value store as far as it reads. A damaged text is logged and kept beside the record, and what
/// can still be read of it (whole members) is written back, so that a damaged record neither hides nor overwrites the
/// claims that it holds.
Json ReadRecord(const char* key)
{
    const std::string text = KeyValueStore::GetString(key, "{}");
    if (std::optional<Json> parsed = Json::TryParse(text); parsed && parsed->IsObject())
        return *std::move(parsed);
    Json salvaged = Json::Object();
    static const std::regex Member(R"re("((?:[^"\\]|\\.)*)"\s*:\s*(\{[^{}]*\}|\[[^\[\]]*\]))re");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), Member); match != std::sregex_iterator(); ++match)
        if (std::optional<Json> value = Json::TryParse((*match)[2].str()))
            salvaged.Set((*match)[1].str(), *std::move(value));
    LogError("The record {} is damaged; {} of its entries can be read, and its text is kept under {}{}", key,
             salvaged.Size(), key, DamagedSuffix);
    const std::string keptKey = std::string(key) + DamagedSuffix;
    const std::string kept = KeyValueStore::GetString(keptKey, "");
    KeyValueStore::SetString(keptKey, kept.empty() ? text : kept + "\n" + text);
    KeyValueStore::SetString(key, salvaged.Dump());
    if (const FileResult saved = KeyValueStore::Save(); !saved)
        Log("The record {} cannot be saved: {}", key, saved.error);
    return salvaged;
}

Json ClaimsRecord()
{
    return ReadRecord(ClaimsKey);
}

void SaveClaims(const Json& claims)
{
    KeyValueStore::SetString(ClaimsKey, claims.Dump());
    if (const FileResult saved = KeyValueStore::Save(); !saved)
        Log("The mail claims cannot be saved: {}", saved.error);
}

/// The attachment that a claim takes locally, or -1 for a claim of the whole mail, which is posted.
int PositionOf(const Json& claim)
{
    return claim.Has("position") ? claim["position"].AsInt(-1) : -1;
}

bool IsReadable(const Json& claim)
{
    return claim.IsObject() && claim["mail"].IsInteger();
}

SystemRewards::Payment PaymentOfClaim(const Json& claim)
{
    return {.lives = claim["lives"].AsInt(), .giftIndex = claim["gift"].AsInt(-1), .amount = claim["amount"].AsInt()};
}

/// Null without the inbox's save.
std::vector<std::string>* PaidClaims()
{
    return RequestsManager::HasInstance() ? &RequestsManager::Instance()->paidMailClaims : nullptr;
}

bool IsPaid(const std::string& claimId)
{
    const std::vector<std::string>* paid = PaidClaims();
    return paid && std::ranges::find(*paid, claimId) != paid->end();
}

/// Whether the save that holds what was paid is on disk (or there is no save to wait for).
bool GoodsSaved()
{
    if (!StorageController::HasInstance() || !StorageController::Instance()->HasProgress())
        return true;
    return StorageController::Instance()->SaveAll(false);
}

Json ClaimedRecord()
{
    return ReadRecord(ClaimedAttachmentsKey);
}

std::shared_ptr<RequestInfo> MailEntry(const MailObjectS& mail, std::optional<FriendInfo> sender)
{
    return std::make_shared<RequestInfo>(std::move(sender), static_cast<RequestInfo::RequestType>(mail.msgtype),
                                         mail.id, Gifts, 0);
}

} // namespace

void MessagesManager::Init()
{
    if (FacebookActions::IsFacebookLoggedIn()) {
        accessToken = FacebookActions::AccessToken();
        return;
    }
    FacebookActions::OnFbLoginCallback.Remove(this, &MessagesManager::OnFacebookLogin);
    FacebookActions::OnFbLoginCallback.Add(this, &MessagesManager::OnFacebookLogin);
}

void MessagesManager::OnFacebookLogin(bool success)
{
    if (success)
        accessToken = FacebookActions::AccessToken();
}

void MessagesManager::OnDestroy()
{
    FacebookActions::OnFbLoginCallback.Remove(this, &MessagesManager::OnFacebookLogin);
}

void MessagesManager::RequestServerMailsMessages()
{
    Log("RequestServerMailsMessages usertag={}", AppUtils::GetUserTag());
    RepostUnsettledClaims();
    _allIncomingRequests = {};
    attachmentOf.clear();
    const bool sent =
        GameServer::Instance().RequestMailList([self = Ref(this)](const KelpGamesMailListResponse& response) {
            if (self)
                self->MailListCallback(response);
        });
    // Kept back while offline: no answer will come, so the screens hear of the failure as of a failed answer, on a
    // later frame, once the screen that asked has finished opening.
    if (!sent)
        CallLater(0, [this] { OnReceiveRequstsList(true); });
}

void MessagesManager::MailListCallback(const KelpGamesMailListResponse& response)
{
    Log("MailListCallback {}", EnumName(response.Status()));
    if (!response.IsOk()) {
        Log("MailListCallback: no mails");
        return OnReceiveRequstsList(true);
    }
    _allIncomingRequests.clear();
    attachmentOf.clear();
    _DictMailObjectsInfo = response.data.value_or(std::vector<MailObjectS>());
    ForgetClaimedAttachmentsOfTakenMails();
    Log("MailListCallback: {} mails", _DictMailObjectsInfo.size());
    for (const MailObjectS& mail : _DictMailObjectsInfo)
        Log("mail from {} socialref {}", mail.from, mail.socialref);

    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    bool unknownClanSender = false;
    if (GameServer::Instance().IsOnline() && social && social->MyProfileInfo) {
        for (const MailObjectS& mail : _DictMailObjectsInfo) {
            // A mail whose taking waits for the server's word is settled by its claim, not taken again.
            if (HasClaim(mail.id))
                continue;
            if (mail.socialref == "kelpclan") {
                if (auto sender = social->GetClanMemberInfoByUserTag(mail.from))
                    _allIncomingRequests.push_back(MailEntry(mail, std::move(sender)));
                else if (membersLookedUpFor.insert(mail.id).second)
                    unknownClanSender = true;
            } else if (mail.socialref == "friendlist") {
                if (auto sender = social->GetFriendInfoByUserTag(mail.from))
                    _allIncomingRequests.push_back(MailEntry(mail, std::move(sender)));
            } else if (mail.socialref == "admin") {
                if (mail.attachments.empty())
                    Log(" cannot get mail attachments");
                const std::set<int> claimed = ClaimedAttachments(mail.id);
                for (int position = 0; position < std::ssize(mail.attachments); ++position) {
                    if (claimed.contains(position))
                        continue;
                    const MailAttachments& goods = mail.attachments[position];
                    auto entry = std::make_shared<RequestInfo>(std::nullopt, RequestInfo::RequestType::SysReward,
                                                               mail.id, goods.type + ";" + goods.amount, 0);
                    attachmentOf[entry.get()] = position;
                    _allIncomingRequests.push_back(std::move(entry));
                }
            }
        }
    }
    Log("MailListCallback: {} entries", _allIncomingRequests.size());
    OnReceiveRequstsList(false);
    if (unknownClanSender)
        ReloadClanMembers();
}

void MessagesManager::ReloadClanMembers()
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    const std::string clan = social ? social->MyClanTag().value_or("") : "";
    if (clan.empty() || reloadingMembers)
        return;
    // A member who joined after the list was loaded is found there now; the mails are fetched again only when the
    // list knows a sender that it did not know before, so a mail of a player who has left asks once.
    reloadingMembers = GameServer::Instance().RequestClanMemberList(
        clan,
        [self = Ref(this)](const KelpGamesClanMemberListResponse& response) {
            if (!self)
                return;
            self->reloadingMembers = false;
            if (!response.IsOk() || !response.data || !KelpSocialController::HasInstance())
                return;
            const Ref<KelpSocialController> social = KelpSocialController::Instance();
            social->ClanMemberListCallback(response);
            const bool found = std::ranges::any_of(self->_DictMailObjectsInfo, [&](const MailObjectS& mail) {
                return mail.socialref == "kelpclan" && self->membersLookedUpFor.contains(mail.id) &&
                       social->GetClanMemberInfoByUserTag(mail.from);
            });
            if (found)
                self->StartMailsMessagesReceiver();
        },
        ListType::ClanMember);
}

void MessagesManager::OnReceiveRequstsList(bool error)
{
    if (!OnMailsRequestsReady.IsEmpty())
        OnMailsRequestsReady.Raise(error, _allIncomingRequests);
    else
        Log("OnReceiveRequstsList: nobody waits for the mails");
}

void MessagesManager::RemoveEntries(const std::vector<int>& mailindex)
{
    for (const int index : mailindex) {
        const auto found = std::ranges::find(_allIncomingRequests, index, &RequestInfo::Index);
        if (found != _allIncomingRequests.end()) {
            attachmentOf.erase(found->get());
            _allIncomingRequests.erase(found);
        }
    }
    AnnounceCount();
}

void MessagesManager::AnnounceCount() const
{
    UpdateMessagesCount.Raise(ServerMailMessageListCount());
}

void MessagesManager::AcceptMailAttachment(int mailindex, Reply callBack)
{
    RemoveEntries({mailindex});
    GameServer::Instance().PostAcceptMailAttachments({mailindex}, true, std::move(callBack));
}

void MessagesManager::AcceptMailAttachment(std::shared_ptr<RequestInfo> entry, Reply callBack)
{
    const SystemRewards::Payment pays = entry ? PaymentOf(*entry) : SystemRewards::Payment();
    AcceptMailAttachment(std::move(entry), std::move(callBack), pays);
}

SystemRewards::Payment MessagesManager::PaymentOf(const RequestInfo& entry)
{
    using Type = RequestInfo::RequestType;
    if (entry.Type == Type::FriendListSendToMe || entry.Type == Type::ClanSendToMe)
        return {.lives = 1};
    if (entry.Type == Type::SysReward) {
        const SystemRewards::Attachment attachment = SystemRewards::Split(entry.Pack);
        if (const SystemRewards::Kind* kind = SystemRewards::Find(attachment.type))
            return {.giftIndex = kind->giftIndex, .amount = attachment.amount};
    }
    return {};
}

void MessagesManager::AcceptMailAttachment(std::shared_ptr<RequestInfo> entry, Reply callBack,
                                           SystemRewards::Payment pays)
{
    const auto found = std::ranges::find(_allIncomingRequests, entry);
    if (!entry || found == _allIncomingRequests.end()) {
        // A row clicked again after its answer was lost asks with the claim it made.
        if (entry && HasClaim(entry->Index)) {
            const std::string claimId = BeginClaim(entry->Index, pays);
            if (IsPaid(claimId))
                SettleIfSaved(claimId);
            else if (!claimsInFlight.contains(claimId))
                return PostClaim(claimId, entry->Index, [callBack](const BaseServerResponce& answer, bool paid) {
                    if (answer.IsOk() && !paid)
                        return callBack.Deliver(NoLongerThere, std::nullopt);
                    callBack.Deliver(ToJson(answer).Dump(), std::nullopt);
                });
        }
        return callBack.Deliver(NoLongerThere, std::nullopt);
    }
    const int mailId = entry->Index;
    const auto position = attachmentOf.find(entry.get());
    const bool system = position != attachmentOf.end();
    const int taken = system ? position->second : -1;
    if (system)
        attachmentOf.erase(position);
    _allIncomingRequests.erase(found);
    AnnounceCount();
    const bool last = std::ranges::none_of(_allIncomingRequests, [&](const auto& other) {
        return other->Index == mailId && attachmentOf.contains(other.get());
    });
    if (system && !last) {
        // The mail stays on the server for its other attachments. This one is taken with a claim that is never
        // posted: it keeps the attachment out of the next fetches until it is paid, and a game that ends before the
        // goods are saved pays it after the restart.
        const std::string claimId = BeginClaim(mailId, pays, taken);
        PayAndSettle(claimId);
        return callBack.Deliver(TakenLocally, std::nullopt);
    }
    const std::string claimId = BeginClaim(mailId, pays);
    PostClaim(claimId, mailId, [callBack](const BaseServerResponce& answer, bool paid) {
        // A confirmation of a claim that was paid meanwhile pays nothing more.
        if (answer.IsOk() && !paid)
            return callBack.Deliver(NoLongerThere, std::nullopt);
        callBack.Deliver(ToJson(answer).Dump(), std::nullopt);
    });
}

std::string MessagesManager::BeginClaim(int mailId, const SystemRewards::Payment& pays, int position)
{
    Json claims = ClaimsRecord();
    for (const auto& [claimId, claim] : claims.Members())
        if (IsReadable(claim) && claim["mail"].AsInt() == mailId && PositionOf(claim) == position)
            return claimId;
    const std::string claimId = NewClaimId(std::to_string(mailId));
    Json claim =
        Json::Object({{"mail", mailId}, {"lives", pays.lives}, {"gift", pays.giftIndex}, {"amount", pays.amount}});
    if (position >= 0)
        claim.Set("position", position);
    claims.Set(claimId, std::move(claim));
    SaveClaims(claims);
    return claimId;
}

bool MessagesManager::HasClaim(int mailId) const
{
    const Json claims = ClaimsRecord();
    return std::ranges::any_of(claims.Members(), [&](const auto& member) {
        return IsReadable(member.value) && member.value["mail"].AsInt() == mailId && PositionOf(member.value) < 0;
    });
}

int MessagesManager::UnsettledClaimCount() const
{
    return static_cast<int>(ClaimsRecord().Size());
}

void MessagesManager::PostClaim(const std::string& claimId, int mailId,
                                std::function<void(const BaseServerResponce&, bool)> then)
{
    claimsInFlight.insert(claimId);
    const bool sent = GameServer::Instance().PostAcceptMailAttachments(
        {mailId}, true,
        [self = Ref(this), claimId, then](const BaseServerResponce& answer) {
            bool paid = false;
            if (self) {
                self->claimsInFlight.erase(claimId);
                if (answer.IsOk()) {
                    paid = self->PayAndSettle(claimId);
                } else if (answer.status == GameServerResponseStatuses::STATUS_ERROR) {
                    // The server's own refusal is its last word on this claim: it took nothing, and pays nothing.
                    // A lost or unreadable answer says nothing, and the claim waits.
                    self->SettleClaim(claimId);
                }
            }
            then(answer, paid);
        },
        claimId);
    if (!sent) {
        // Kept back while offline: no answer will come, so the row is told now and the claim waits.
        claimsInFlight.erase(claimId);
        then(engine::TryParseJson<BaseServerResponce>(NotSent).value_or(BaseServerResponce()), false);
    }
}

bool MessagesManager::PayAndSettle(const std::string& claimId)
{
    const Json claims = ClaimsRecord();
    if (!claims.Has(claimId) || !IsReadable(claims[claimId]))
        return false;
    if (IsPaid(claimId))
        return SettleIfSaved(claimId), false;
    // The claim's id goes into the save together with the goods, so that whichever of the two records reaches the
    // disk last, a restart neither loses the goods nor pays them again.
    if (std::vector<std::string>* paid = PaidClaims())
        paid->push_back(claimId);
    SystemRewards::Pay(PaymentOfClaim(claims[claimId]));
    SettleIfSaved(claimId);
    return true;
}

void MessagesManager::SettleIfSaved(const std::string& claimId)
{
    // While the save is held back (in a level, during a cutscene) the claim waits, and is settled by a later try.
    if (!GoodsSaved()) {
        Log("The claim {} is paid and waits for the save", claimId);
        return;
    }
    SettleClaim(claimId);
    if (std::vector<std::string>* paid = PaidClaims())
        std::erase(*paid, claimId);
}

bool MessagesManager::SettleClaim(const std::string& claimId)
{
    Json claims = ClaimsRecord();
    if (!claims.Has(claimId))
        return false;
    // An attachment taken locally joins the mail's taken ones in the same save that drops its claim.
    if (const Json& claim = claims[claimId]; IsReadable(claim) && PositionOf(claim) >= 0) {
        const int mailId = claim["mail"].AsInt();
        std::set<int> positions = TakenAttachments(mailId);
        positions.insert(PositionOf(claim));
        RecordTakenAttachments(mailId, positions);
    }
    claims.Remove(claimId);
    SaveClaims(claims);
    return true;
}

void MessagesManager::RepostUnsettledClaims()
{
    const Json claims = ClaimsRecord();
    for (const auto& [claimId, claim] : claims.Members()) {
        if (!IsReadable(claim)) {
            LogError("The claim {} cannot be read and is kept as it is", claimId);
            continue;
        }
        if (claimsInFlight.contains(claimId))
            continue;
        // What was paid, or taken without the server, needs no answer.
        if (IsPaid(claimId) || PositionOf(claim) >= 0) {
            PayAndSettle(claimId);
            continue;
        }
        if (!GameServer::Instance().IsOnline())
            continue;
        Log("Asking again for the claim {}", claimId);
        PostClaim(claimId, claim["mail"].AsInt(), [](const BaseServerResponce&, bool) {});
    }
}

void MessagesManager::AcceptGift(const std::vector<int>& mailindex, Reply callBack)
{
    RemoveEntries(mailindex);
    GameServer::Instance().PostAcceptMailAttachments(mailindex, true, std::move(callBack));
}

void MessagesManager::CloseRequest(const std::vector<int>& mailindex)
{
    RemoveEntries(mailindex);
    GameServer::Instance().PostAcceptMailAttachments(mailindex, false, nullptr);
}

void MessagesManager::ForgetClaimedAttachmentsOfTakenMails()
{
    // What was taken of a mail is kept while the server lists it, which may come late, after the mail's last
    // attachment was taken.
    Json record = ClaimedRecord();
    std::vector<std::string> gone;
    for (const auto& [mailId, positions] : record.Members())
        if (std::ranges::none_of(_DictMailObjectsInfo,
                                 [&](const MailObjectS& mail) { return std::to_string(mail.id) == mailId; }))
            gone.push_back(mailId);
    if (gone.empty())
        return;
    for (const std::string& mailId : gone)
        record.Remove(mailId);
    KeyValueStore::SetString(ClaimedAttachmentsKey, record.Dump());
    if (const FileResult saved = KeyValueStore::Save(); !saved)
        Log("The taken attachments cannot be saved: {}", saved.error);
}

std::set<int> MessagesManager::TakenAttachments(int mailId) const
{
    std::set<int> positions;
    const Json record = ClaimedRecord();
    for (const Json& position : record[std::to_string(mailId)].Items())
        positions.insert(position.AsInt());
    return positions;
}

std::set<int> MessagesManager::ClaimedAttachments(int mailId) const
{
    std::set<int> positions = TakenAttachments(mailId);
    const Json claims = ClaimsRecord();
    for (const auto& [claimId, claim] : claims.Members())
        if (IsReadable(claim) && claim["mail"].AsInt() == mailId && PositionOf(claim) >= 0)
            positions.insert(PositionOf(claim));
    return positions;
}

void MessagesManager::RecordTakenAttachments(int mailId, const std::set<int>& positions)
{
    Json record = ClaimedRecord();
    if (positions.empty())
        record.Remove(std::to_string(mailId));
    else
        record.Set(std::to_string(mailId), Json::Array({positions.begin(), positions.end()}));
    // Saved with the claims, in one write.
    KeyValueStore::SetString(ClaimedAttachmentsKey, record.Dump());
}

void MessagesManager::AskLives(const std::vector<std::string>& to, LivesCallback callBack)
{
    if (to.empty())
        return;
    AskOrSendLives(to, false, std::move(callBack));
    FacebookActions::RequestLives(to);
}

void MessagesManager::SendLives(const std::vector<std::string>& to, bool /*byRequest*/, LivesCallback callBack)
{
    if (to.empty())
        return;
    AskOrSendLives(to, true, std::move(callBack));
    FacebookActions::FacebookSendLives(to);
}

void MessagesManager::AskOrSendLives(const std::vector<std::string>& to, bool send, LivesCallback callBack)
{
    const auto notSent = [callBack] {
        if (callBack)
            callBack(true);
    };
    const auto post = [to, send, callBack, notSent] {
        const bool sent =
            GameServer::Instance().PostSendOrRequestLife(to, send, [callBack](const BaseServerResponce& answer) {
                if (callBack)
                    callBack(!answer.IsOk());
            });
        if (!sent)
            notSent();
    };
    FacebookActions::FbRequestCallBack = [post, notSent](const FacebookActions::Result* result) {
        if (!result)
            return post();
        if (!result->error.empty()) {
            Log("Lives request failed: {}", result->error);
            return notSent();
        }
        const Json answer = result->Parsed();
        if (result->cancelled || answer.Has("cancelled")) {
            Log("Action cancelled");
            return notSent();
        }
        if (answer.Has("request"))
            post();
    };
}

void MessagesManager::RequestSendedList(Reply callBack)
{
    GameServer::Instance().RequestLifeSentToday(std::move(callBack));
}
