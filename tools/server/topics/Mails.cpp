#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Social.h"
#include "topics/Topics.h"

#include <algorithm>
#include <optional>

using engine::Json;
using namespace social;

namespace {

constexpr int Open = 0, Accepted = 1, Closed = 2;
constexpr int MostReceivers = 50, MostMailsTaken = 50;
/// The lives and requests for lives that a mail list holds at most, the newest. Accounts cost nothing to make, so that
/// a crowd of them could otherwise fill a mailbox with a hundred thousand, whose list took the server most of a second
/// and tens of megabytes each time.
constexpr int MostLivesListed = 100;
constexpr std::int64_t Day = 86400;

template <class Columns>
std::int64_t Int(const Columns& row, const char* column)
{
    return row[column].AsInt64();
}

Json MailRecord(const Database::Row& row, const std::string& receiverTag)
{
    return Json::Object({{"id", Int(row, "id")},
                         {"from", row["sender"]},
                         {"to", receiverTag},
                         {"subject", row["subject"]},
                         {"body", row["body"]},
                         {"attachments", Json::TryParse(row["attachments"].AsString()).value_or(Json::Array())},
                         {"msgtype", Int(row, "msgtype")},
                         {"isaccepted", 0},
                         {"timecreate", row["created"].AsString()},
                         {"socialref", row["socialref"]}});
}

/// The newest open lives and requests for lives that the game shows the receiver (?1): a friend's from a player of its
/// friend list (?5, their accounts), a clan's from a member of its clan. Those of anyone else (a friend no longer
/// followed or out of the list, a member who left) stay open but are never shown, so they take no place of the list;
/// and they are found through the senders, so that however many of them a crowd sends, the list costs the same.
constexpr char ShownLives[] =
    "SELECT m.* FROM (SELECT a.tag AS sender, 'friendlist' AS socialref FROM json_each(?5) AS f JOIN accounts a"
    " ON a.id = f.value UNION ALL SELECT a.tag, 'kelpclan' FROM members o JOIN members c ON c.clan = o.clan JOIN"
    " accounts a ON a.id = c.account WHERE o.account = ?1) AS shown CROSS JOIN mails m ON m.receiver = ?1 AND"
    " m.sender = shown.sender AND m.state = ?2 AND m.socialref = shown.socialref AND m.msgtype != ?3"
    " ORDER BY m.id DESC LIMIT ?4";

std::string FriendsParameter(Database& database, AccountId account)
{
    Json friends = Json::Array();
    for (const AccountId each : FriendsOf(database, account))
        friends.Add(each);
    return friends.Dump();
}

Json FetchList(Service& service, AccountId caller, const Json& request)
{
    CheckCaller(service.accounts, caller, request["usertag"]);
    const std::string tag = service.accounts.TagOf(caller);
    // The game's own mails come from this machine only, and each is listed; all of the list oldest first.
    static const std::string list = fmt::format("SELECT * FROM ({}) UNION ALL SELECT * FROM mails WHERE receiver = ?1"
                                                " AND state = ?2 AND msgtype = ?3 ORDER BY id",
                                                ShownLives);
    Json mails = Json::Array();
    for (const auto& row : service.database.Run(
             list.c_str(), {caller, Open, SystemReward, MostLivesListed, FriendsParameter(service.database, caller)}))
        mails.Add(MailRecord(row, tag));
    return Data(mails);
}

/// The start of the day (UTC) in Unix seconds: the game sends each friend one life a day, and asks the server which
/// friends have had theirs since then.
std::int64_t Today()
{
    return NowMilliseconds() / 1000 / Day * Day;
}

/// Whether `follower` counts `followed` among their friends: the game shows a friend's mail only to a player who does.
bool Follows(Database& database, AccountId follower, AccountId followed)
{
    return !database.First("SELECT 1 AS yes FROM follows WHERE follower = ? AND followed = ?", {follower, followed})
                .IsNull();
}

/// One life from the sender to the receiver, once a day: a second one on the same day refuses the whole request, so
/// that nothing of it is sent and the game takes it as not sent.
void SendLife(Database& database, AccountId sender, const std::string& senderTag, AccountId receiver,
              const std::string& receiverTag)
{
    if (!database
             .First("SELECT 1 AS yes FROM lives_sent WHERE sender = ? AND receiver = ? AND time >= ?",
                    {sender, receiverTag, Today()})
             .IsNull())
        throw Refusal{Refusal::Forbidden, "a life went to that player today already"};
    PutMail(database, receiver, senderTag, "friendlist", FriendLife, "", "",
            Json::Array({Json::Object({{"type", "life"}, {"amount", "1"}})}));
    database.Run("INSERT INTO lives_sent VALUES (?, ?, ?)", {sender, receiverTag, NowMilliseconds() / 1000});
    database.Run("UPDATE profiles SET livesdonated = livesdonated + 1 WHERE account = ?", {sender});
}

/// A friend holds one open request for a life from each player: asking again while it is open asks nothing more, so
/// that nobody's mailbox fills up with one player's requests.
void AskForLife(Database& database, const std::string& askerTag, AccountId receiver)
{
    if (database
            .First("SELECT 1 AS yes FROM mails WHERE receiver = ? AND state = ? AND sender = ? AND msgtype = ?",
                   {receiver, Open, askerTag, AskMeForLife})
            .IsNull())
        PutMail(database, receiver, askerTag, "friendlist", AskMeForLife, "", "",
                Json::Array({Json::Object({{"type", "life"}, {"amount", "1"}})}));
}

/// Taking what mails carry pays once: a mail that is not open any more refuses the whole request. Closing pays nothing.
/// A mail that the same claim of the same player took before is answered as taken again, without paying twice.
Json AcceptMails(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    // The game takes one mail at a time, or the lives of a few.
    if (!request["mailindex"].IsArray() || request["mailindex"].Size() == 0 ||
        request["mailindex"].Size() > MostMailsTaken)
        throw Refusal{Refusal::BadRequest, "there is no list of mails"};
    const bool accepting = request["incominglife"].AsBool();
    const std::optional<std::string> claim = ClaimOf(request);
    for (const Json& index : request["mailindex"].Items()) {
        const auto mail =
            database.First("SELECT * FROM mails WHERE id = ? AND receiver = ?", {index.AsInt64(-1), caller});
        if (mail.IsNull())
            throw Refusal{Refusal::BadRequest, "not a mail of this player"};
        if (!accepting) {
            database.Run("UPDATE mails SET state = ? WHERE id = ? AND state = ?", {Closed, Int(mail, "id"), Open});
            continue;
        }
        if (Int(mail, "state") != Open) {
            const bool sameClaim =
                claim && !database
                              .First("SELECT claim FROM mail_claims WHERE account = ? AND mail = ? AND claim = ?",
                                     {caller, Int(mail, "id"), *claim})
                              .IsNull();
            if (sameClaim)
                continue;
            throw Refusal{Refusal::Forbidden, "the mail has been taken already"};
        }
        database.Run("UPDATE mails SET state = ? WHERE id = ?", {Accepted, Int(mail, "id")});
        if (claim)
            database.Run("INSERT OR REPLACE INTO mail_claims VALUES (?, ?, ?)", {*claim, caller, Int(mail, "id")});
        const std::int64_t kind = Int(mail, "msgtype");
        if (kind == FriendLife || kind == ClanLife)
            database.Run("UPDATE profiles SET livesreceived = livesreceived + 1 WHERE account = ?", {caller});
        // A friend who asked for a life gets one from the player who takes the request.
        if (kind == AskMeForLife)
            if (const auto asker = AccountOfTag(database, mail["sender"].AsString()))
                SendLife(database, caller, service.accounts.TagOf(caller), *asker, mail["sender"].AsString());
    }
    return Json();
}

Json SendOrRequestLife(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    CheckCaller(service.accounts, caller, request["from"]);
    if (request["socialref"].AsString() != "friendlist")
        throw Refusal{Refusal::BadRequest, "lives go between friends"};
    if (request["attachments"].AsString() != "life@;1")
        throw Refusal{Refusal::BadRequest, "a request carries one life"};
    const int kind = Number(request["msgtype"], "the message type", AskMeForLife, FriendLife);
    if (!request["to"].IsArray() || request["to"].Size() == 0 || request["to"].Size() > MostReceivers)
        throw Refusal{Refusal::BadRequest, "there is no list of friends"};
    const std::string own = service.accounts.TagOf(caller);
    for (const Json& tag : request["to"].Items()) {
        const std::string friendTag = Tag(tag, "a friend's tag");
        const auto receiver = AccountOfTag(database, friendTag);
        if (!receiver || *receiver == caller)
            throw Refusal{Refusal::BadRequest, "not a friend to send to"};
        // Accounts cost nothing to make: a friend's mail goes only to a player whose game would show it, so that no
        // crowd of strangers fills anyone's mailbox. The others of the list get theirs all the same.
        if (!Follows(database, *receiver, caller))
            continue;
        if (kind == FriendLife)
            SendLife(database, caller, own, *receiver, friendTag);
        else
            AskForLife(database, own, *receiver);
    }
    return Json();
}

Json LifeSentToday(Service& service, AccountId caller, const Json&)
{
    Json sent = Json::Array();
    for (const auto& row : service.database.Run("SELECT receiver, time FROM lives_sent WHERE sender = ? AND time >= ?"
                                                " ORDER BY time",
                                                {caller, Today()}))
        sent.Add(Json::Object({{"to", row["receiver"]}, {"unixtime", row["time"].AsString()}}));
    return Data(sent);
}

} // namespace

namespace social {

std::int64_t PutMail(Database& database, AccountId receiver, const std::string& from, const std::string& socialref,
                     int msgtype, const std::string& subject, const std::string& body, const Json& attachments)
{
    return database
        .First("INSERT INTO mails (receiver, sender, socialref, msgtype, subject, body, attachments, created)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
               {receiver, from, socialref, msgtype, subject, body, attachments.Dump(), NowMilliseconds()})["id"]
        .AsInt64();
}

std::pair<int, int> OpenMailCounts(Database& database, AccountId account)
{
    // The lives as the list holds them, counted without reading them.
    static const std::string count = fmt::format("SELECT count(*) AS n FROM ({})", ShownLives);
    const int lives = static_cast<int>(Int(database.First(count.c_str(), {account, Open, SystemReward, MostLivesListed,
                                                                          FriendsParameter(database, account)}),
                                           "n"));
    int gifts = 0;
    for (const auto& row :
         database.Run("SELECT attachments FROM mails WHERE receiver = ? AND state = ? AND msgtype = ?",
                      {account, Open, SystemReward}))
        gifts += static_cast<int>(Json::TryParse(row["attachments"].AsString()).value_or(Json::Array()).Size());
    return {lives, gifts};
}

} // namespace social

void AddMails(Service& service)
{
    AddTables(service.database);
    social::Post(service, "mails.fetchlist", std::bind_front(FetchList, std::ref(service)));
    social::Post(service, "mails.acceptlifeorliferequest", std::bind_front(AcceptMails, std::ref(service)));
    social::Post(service, "mails.sendorrequestlife", std::bind_front(SendOrRequestLife, std::ref(service)));
    social::Post(service, "mails.lifesenttoday", std::bind_front(LifeSentToday, std::ref(service)));
}

std::string PutAdminMail(Database& database, const std::string& userTag, const std::string& subject,
                         const std::string& body, const std::vector<std::pair<std::string, std::string>>& attachments)
{
    social::AddTables(database);
    const auto receiver = AccountOfTag(database, userTag);
    if (!receiver)
        return "no player has the tag " + userTag;
    Json goods = Json::Array();
    for (const auto& [type, amount] : attachments)
        goods.Add(Json::Object({{"type", type}, {"amount", amount}}));
    database.Transaction([&] { PutMail(database, *receiver, "", "admin", SystemReward, subject, body, goods); });
    return "";
}
