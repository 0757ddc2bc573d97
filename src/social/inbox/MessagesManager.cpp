#include "social/inbox/MessagesManager.h"

#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/transport/Reply.h"
#include "social/KelpSocialController.h"

using namespace engine;

ENGINE_TYPE(MessagesManager, Component);

namespace {

/// The attachments of system mails that were taken while the mail waited on the server for its last one.
constexpr char ClaimedAttachmentsKey[] = "MailAttachmentsClaimed";
constexpr char TakenLocally[] = R"({"status":"ok"})";
constexpr char NoLongerThere[] = R"({"status":"error","gameErrorMessage":"the entry is no longer in the mailbox"})";
constexpr char Gifts[] = "FacebookGifts";

Json ClaimedRecord()
{
    return Json::TryParse(KeyValueStore::GetString(ClaimedAttachmentsKey, "{}")).value_or(Json::Object());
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
    _allIncomingRequests = {};
    attachmentOf.clear();
    GameServer::Instance().RequestMailList([self = Ref(this)](const KelpGamesMailListResponse& response) {
        if (self)
            self->MailListCallback(response);
    });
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
    Log("MailListCallback: {} mails", _DictMailObjectsInfo.size());
    for (const MailObjectS& mail : _DictMailObjectsInfo)
        Log("mail from {} socialref {}", mail.from, mail.socialref);

    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (GameServer::Instance().IsOnline() && social && social->MyProfileInfo) {
        for (const MailObjectS& mail : _DictMailObjectsInfo) {
            if (mail.socialref == "kelpclan") {
                if (auto sender = social->GetClanMemberInfoByUserTag(mail.from))
                    _allIncomingRequests.push_back(MailEntry(mail, std::move(sender)));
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
    const auto found = std::ranges::find(_allIncomingRequests, entry);
    if (!entry || found == _allIncomingRequests.end())
        return callBack.Deliver(NoLongerThere, std::nullopt);
    const int mailId = entry->Index;
    const auto position = attachmentOf.find(entry.get());
    if (position == attachmentOf.end()) {
        _allIncomingRequests.erase(found);
        AnnounceCount();
        return GameServer::Instance().PostAcceptMailAttachments({mailId}, true, std::move(callBack));
    }
    std::set<int> claimed = ClaimedAttachments(mailId);
    claimed.insert(position->second);
    attachmentOf.erase(position);
    _allIncomingRequests.erase(found);
    AnnounceCount();
    const bool last = std::ranges::none_of(_allIncomingRequests, [&](const auto& other) {
        return other->Index == mailId && attachmentOf.contains(other.get());
    });
    if (!last) {
        // The mail stays on the server for its other attachments; this one is kept out of the next fetches.
        SetClaimedAttachments(mailId, claimed);
        return callBack.Deliver(TakenLocally, std::nullopt);
    }
    GameServer::Instance().PostAcceptMailAttachments(
        {mailId}, true, [self = Ref(this), mailId, callBack](const BaseServerResponce& answer) {
            if (answer.IsOk() && self)
                self->SetClaimedAttachments(mailId, {});
            callBack.Deliver(ToJson(answer).Dump(), std::nullopt);
        });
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

std::set<int> MessagesManager::ClaimedAttachments(int mailId) const
{
    std::set<int> positions;
    const Json record = ClaimedRecord();
    for (const Json& position : record[std::to_string(mailId)].Items())
        positions.insert(position.AsInt());
    return positions;
}

void MessagesManager::SetClaimedAttachments(int mailId, const std::set<int>& positions)
{
    Json record = ClaimedRecord();
    if (positions.empty())
        record.Remove(std::to_string(mailId));
    else
        record.Set(std::to_string(mailId), Json::Array({positions.begin(), positions.end()}));
    KeyValueStore::SetString(ClaimedAttachmentsKey, record.Dump());
    if (const FileResult saved = KeyValueStore::Save(); !saved)
        Log("The taken attachments cannot be saved: {}", saved.error);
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
