#pragma once

#include "core/Basics.h"
#include "core/SimpleMonoSingleton.h"
#include "social/inbox/RequestInfo.h"
#include "social/inbox/SystemRewards.h"
#include "social/records/SocialRecords.h"

#include <map>
#include <memory>
#include <set>

class Reply;
struct BaseServerResponce;

/// The player's mailbox on the game server. It fetches the mails, turns those of clan members, in-game friends and the
/// game itself into inbox entries, tells the inbox screens when they are ready, reports accepted entries to the
/// server, and asks friends for lives or sends them some.
class MessagesManager : public SimpleMonoSingleton<MessagesManager> {
public:
    using Entries = std::vector<std::shared_ptr<RequestInfo>>;
    /// Told true when nothing was sent or the server refused, false once the server has taken it.
    using LivesCallback = std::function<void(bool)>;

    /// Keeps the Facebook access token, now or after the next login.
    void Init();
    void OnDestroy() override;

    /// Fetches the mail list now.
    void StartMailsMessagesReceiver() { RequestServerMailsMessages(); }
    void RequestServerMailsMessages();
    void MailListCallback(const KelpGamesMailListResponse& response);
    void OnReceiveRequstsList(bool error);
    int ServerMailMessageListCount() const { return static_cast<int>(_allIncomingRequests.size()); }
    const Entries& AllIncomingRequests() const { return _allIncomingRequests; }

    /// Removes the first entry of that mail and tells the server that its goods were taken, whatever the answer.
    void AcceptMailAttachment(int mailindex, Reply callBack);
    /// The same for one entry, which matters for a system mail: each of its attachments is an entry, and the mail is
    /// accepted on the server with the last of them. The others are taken at once, answered `Ok`, and kept out of
    /// later fetches.
    ///
    /// Taking a mail on the server is a claim: its id and what it will pay are saved before it is posted, and posted
    /// with it. The mailbox pays, by the claim's record, before the caller hears `Ok`, which only shows it; a claim
    /// whose answer was lost is posted again with the same id (when the entry is clicked again, before each fetch,
    /// and so after a restart) and then paid. The goods' save names the claim, so a claim is settled only once that
    /// save is written, and a game that ends in between neither loses it nor pays it twice.
    void AcceptMailAttachment(std::shared_ptr<RequestInfo> entry, Reply callBack);
    /// The same with what taking it pays, where the row knows it better than `PaymentOf`.
    void AcceptMailAttachment(std::shared_ptr<RequestInfo> entry, Reply callBack, SystemRewards::Payment pays);
    /// What taking an entry pays when its row does not say: a received life, or the gift of a system attachment.
    static SystemRewards::Payment PaymentOf(const RequestInfo& entry);
    /// Posts again the claims that have no answer, and pays each that the server confirms.
    void RepostUnsettledClaims();
    int UnsettledClaimCount() const;
    void AcceptGift(const std::vector<int>& mailindex, Reply callBack);
    /// Answers a friend's request for a life, with nothing more to take.
    void CloseRequest(const std::vector<int>& mailindex);
    void CloseRequest(int mailindex) { CloseRequest(std::vector{mailindex}); }

    /// Asks friends, by user tag, for lives: through Facebook, then the game server.
    void AskLives(const std::vector<std::string>& to, LivesCallback callBack);
    void SendLives(const std::vector<std::string>& to, bool byRequest, LivesCallback callBack);
    /// Who got a life from the player today.
    void RequestSendedList(Reply callBack);

    /// Told after every answer to a fetch whether it failed, and the entries. The lives inbox adds itself while it is
    /// open; the notification panel clears the others away and adds its own.
    Event<bool, const Entries&> OnMailsRequestsReady;
    /// The inbox count for badges: the mail entries left after an accept, or the count of the server's state check.
    Event<int> UpdateMessagesCount;

private:
    /// Loads the clan's members again for mails whose senders it does not know, and fetches the mails again when
    /// that finds any of them.
    void ReloadClanMembers();
    void RemoveEntries(const std::vector<int>& mailindex);
    void AnnounceCount() const;
    void AskOrSendLives(const std::vector<std::string>& to, bool send, LivesCallback callBack);
    void OnFacebookLogin(bool success);
    /// The positions of a system mail's attachments that were taken, or are being taken, before the mail was accepted.
    std::set<int> ClaimedAttachments(int mailId) const;
    /// Of those, the ones whose claims were settled.
    std::set<int> TakenAttachments(int mailId) const;
    /// Sets them in the store; the next save of the claims writes them.
    void RecordTakenAttachments(int mailId, const std::set<int>& positions);
    void ForgetClaimedAttachmentsOfTakenMails();
    /// The saved claim of that mail (or, for `position` 0 or more, of that attachment alone, which is never posted),
    /// made now when there is none.
    std::string BeginClaim(int mailId, const SystemRewards::Payment& pays, int position = -1);
    /// Whether a claim of the whole mail waits.
    bool HasClaim(int mailId) const;
    /// Posts the claim; the callback hears the answer after the claim has been paid or kept, and whether this answer
    /// paid it.
    void PostClaim(const std::string& claimId, int mailId, std::function<void(const BaseServerResponce&, bool)> then);
    /// Pays a claim that the server confirmed, or that needs no confirmation, unless the save holds it already; false
    /// when it paid nothing now.
    bool PayAndSettle(const std::string& claimId);
    /// Drops a paid claim once the save that holds its goods is written.
    void SettleIfSaved(const std::string& claimId);
    /// Drops the claim; false when it was settled before.
    bool SettleClaim(const std::string& claimId);

    Entries _allIncomingRequests;
    std::vector<MailObjectS> _DictMailObjectsInfo;
    /// The attachment that each system entry stands for.
    std::map<const RequestInfo*, int> attachmentOf;
    std::string accessToken;
    std::set<std::string> claimsInFlight;
    /// The clan mails whose unknown senders made the members load again.
    std::set<int> membersLookedUpFor;
    bool reloadingMembers = false;
};
