/*
 * Keeps each clan's chat and lets members ask each other for lives in it. A message is stored as
 * one text of keys and values: the handlers take it apart into pairs, check or change those, and
 * put the text together again. Every handler first checks that the caller belongs to the clan
 * named in the request, and answers with the clan's current messages, also after a change. What a
 * handler reads must still hold when it writes, which rests on the service handling requests one
 * at a time, each in a transaction.
 */
#include "engine/data/Format.h"
#include "topics/Social.h"
#include "topics/Topics.h"

using engine::Json;
using namespace social;

namespace {

// These are also the bounds within which a posted type is accepted, so a further type must widen
// that range.
constexpr int CommonMessage = 0, LifeRequest = 1;
// `KeptMessages` limits both what is listed and what stays stored. The refusal in `CheckMessage`
// spells out `MostLivesAsked` as 5, so the two change together.
constexpr int LongestMessage = 500, KeptMessages = 100, MostLivesAsked = 5;

template <class Columns>
std::int64_t Int(const Columns& row, const char* column)
{
    return row[column].AsInt64();
}

// The tag comes from the client, so it is compared with the clan that the database holds for the
// caller. `ChatList` makes no such check itself.
void CheckMember(Database& database, AccountId caller, const std::string& clanTag)
{
    if (ClanOf(database, caller) != clanTag)
        throw Refusal{Refusal::Forbidden, "the player is not in that clan"};
}

/// The clan's messages in the order in which they were written, the newest last.
Json ChatList(Database& database, const std::string& clanTag)
{
    Json messages = Json::Array();
    // The inner query picks the newest, the outer one turns them round. With a limit of 3 and the
    // times 10, 20, 30 and 40, the inner gives 40, 30, 20 and the answer is 20, 30, 40; a single
    // ascending query would keep the oldest instead.
    for (const auto& row : database.Run("SELECT timestamp, content FROM (SELECT * FROM chat WHERE clan = ?"
                                        " ORDER BY timestamp DESC LIMIT ?) ORDER BY timestamp",
                                        {clanTag, KeptMessages}))
        messages.Add(Json::Object({{"timestamp", row["timestamp"].AsString()}, {"msgcontent", row["content"]}}));
    // Its messages are not copied on their way, as they may hold a hundred of the longest.
    Json data = Json::Object();
    data.Set("arrclanchatmsg", std::move(messages));
    return Data(std::move(data));
}

/// A time in milliseconds that no message has yet; it names the message when a member helps.
std::int64_t NewTimestamp(Database& database)
{
    // The latest is taken over all clans, and is 0 while the chat is empty. If it is 5000 and the
    // clock says 4990, the new time is 5001, so the order of messages survives a clock that is set
    // back.
    const std::int64_t latest = Int(database.First("SELECT coalesce(max(timestamp), 0) AS t FROM chat"), "t");
    return std::max(NowMilliseconds(), latest + 1);
}

Json RequestClanChat(Service& service, AccountId caller, const Json& request)
{
    const std::string clanTag = Tag(request["clantag"], "the clan tag");
    CheckMember(service.database, caller, clanTag);
    return ChatList(service.database, clanTag);
}

/// A message speaks for its writer, and a life request starts with nothing received.
void CheckMessage(const std::vector<std::pair<std::string, std::string>>& pairs, int type, const std::string& writer)
{
    if (ChatValue(pairs, "usertag") != writer)
        throw Refusal{Refusal::Forbidden, "the message speaks for another player"};
    // The type stands both in the request and in the text. Only the text is stored, and
    // `PostClanSendLife` later reads the type from there, so the two must agree.
    if (ChatValue(pairs, "type") != std::to_string(type))
        throw Refusal{Refusal::BadRequest, "the message's type differs from the request's"};
    if (type == LifeRequest) {
        const auto asked = engine::TryParseInt(ChatValue(pairs, "request"));
        // `PostClanSendLife` counts up from "received" to "request", so a request that began with
        // another count would get the wrong number of lives.
        if (ChatValue(pairs, "received") != "0" || !asked || *asked < 1 || *asked > MostLivesAsked)
            throw Refusal{Refusal::BadRequest, "a life request asks for 1 to 5 lives and has received none"};
    }
}

/// The nick as a chat value: without the separators of a chat text, which the game leaves out of a nick too.
std::string ChatNick(std::string nick)
{
    // Erasing may push a new separator together: "a@@@;b" loses "@@" and becomes "a@;b", which
    // then loses "@;" and ends as "ab". The search goes on from the same place, as the following
    // text has moved there, and the loop ends after a pass that finds nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (const std::string_view separator : {"@@", "@;"})
            for (size_t at = nick.find(separator); at != std::string::npos; at = nick.find(separator, at)) {
                nick.erase(at, separator.size());
                changed = true;
            }
    }
    return nick;
}

/// The writer's name in a message is the one that their profile holds, whatever the client wrote there.
void SignMessage(Database& database, AccountId writer, std::vector<std::pair<std::string, std::string>>& pairs)
{
    const std::string nick =
        ChatNick(database.First("SELECT nick FROM profiles WHERE account = ?", {writer})["nick"].AsString());
    // A message without the key gets it as its second pair; the minimum keeps the place within the
    // list when that is empty.
    const auto found = std::ranges::find(pairs, "usernick", &std::pair<std::string, std::string>::first);
    if (found != pairs.end())
        found->second = nick;
    else
        pairs.emplace(pairs.begin() + std::min<size_t>(1, pairs.size()), "usernick", nick);
}

Json PostClanChat(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const std::string clanTag = Tag(request["clantag"], "the clan tag");
    CheckMember(database, caller, clanTag);
    const int type = Number(request["msgtype"], "the message type", CommonMessage, LifeRequest);
    auto pairs = ChatPairs(Text(request["clanchatmsg"]["msgcontent"], "the message", LongestMessage, false));
    CheckMessage(pairs, type, service.accounts.TagOf(caller));
    SignMessage(database, caller, pairs);
    const std::string text = ChatText(pairs);
    database.Run("INSERT INTO chat (clan, author, timestamp, content) VALUES (?, ?, ?, ?)",
                 {clanTag, caller, NewTimestamp(database), text});
    // Runs after the insertion so that the new message counts: the 101st drops the clan's oldest.
    database.Run("DELETE FROM chat WHERE clan = ? AND id NOT IN (SELECT id FROM chat WHERE clan = ?"
                 " ORDER BY timestamp DESC LIMIT ?)",
                 {clanTag, clanTag, KeptMessages});
    return ChatList(database, clanTag);
}

/// One life from the caller to the member who asked: a clan mail for the asker, and one more received in the request,
/// up to what was asked. A member helps each request once.
Json PostClanSendLife(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const std::string clanTag = Tag(request["clantag"], "the clan tag");
    const std::string receiverTag = Tag(request["receivertag"], "the receiver's tag");
    CheckMember(database, caller, clanTag);
    // An unreadable time becomes -1, which no message has, as `NewTimestamp` gives positive times
    // only; the request is then refused below.
    const std::int64_t timestamp = engine::TryParseInt64(request["timestamp"].AsString()).value_or(-1);
    const auto message =
        database.First("SELECT id, author, content FROM chat WHERE clan = ? AND timestamp = ?", {clanTag, timestamp});
    if (message.IsNull())
        throw Refusal{Refusal::BadRequest, "there is no such request in the clan's chat"};
    auto pairs = ChatPairs(message["content"].AsString());
    const auto receiver = AccountOfTag(database, receiverTag);
    // The asker may have left the clan since writing. `!receiver` must come before the use of
    // `*receiver`, which is only valid for a tag that has an account.
    if (ChatValue(pairs, "type") != std::to_string(LifeRequest) || ChatValue(pairs, "usertag") != receiverTag ||
        !receiver || ClanOf(database, *receiver) != clanTag)
        throw Refusal{Refusal::BadRequest, "the message is not that member's life request"};
    if (*receiver == caller)
        throw Refusal{Refusal::Forbidden, "a member cannot help their own request"};
    // Unreadable counts become 0, and 0 of 0 is refused as complete. With 4 received of 5 asked,
    // one more help passes and the next is refused.
    const int received = engine::TryParseInt(ChatValue(pairs, "received")).value_or(0);
    const int asked = engine::TryParseInt(ChatValue(pairs, "request")).value_or(0);
    if (received >= asked)
        throw Refusal{Refusal::Forbidden, "the request has all the lives it asked for"};
    const auto helped =
        database.First("SELECT 1 AS yes FROM helps WHERE message = ? AND helper = ?", {Int(message, "id"), caller});
    if (!helped.IsNull())
        throw Refusal{Refusal::Forbidden, "this member has helped that request already"};

    for (auto& [key, value] : pairs)
        if (key == "received") {
            value = std::to_string(received + 1);
            break;
        }
    // The message keeps its timestamp, so it stays in its place and the next helper can still name
    // it. This and the writes below belong together: if only some were stored, a life could count
    // as received without being mailed.
    database.Run("UPDATE chat SET content = ? WHERE id = ?", {ChatText(pairs), Int(message, "id")});
    // The columns are not named, so the values must follow the order of the table's definition.
    // The time is in seconds here, unlike the chat's milliseconds.
    database.Run("INSERT INTO helps VALUES (?, ?, ?, ?)",
                 {clanTag, Int(message, "id"), caller, NowMilliseconds() / 1000});
    database.Run("UPDATE profiles SET livesdonated = livesdonated + 1 WHERE account = ?", {caller});
    PutMail(database, *receiver, service.accounts.TagOf(caller), "kelpclan", ClanLife, "", "",
            Json::Array({Json::Object({{"type", "life"}, {"amount", "1"}})}));
    return ChatList(database, clanTag);
}

} // namespace

void AddClanChat(Service& service)
{
    // The handlers query these tables, so they are made before any request is routed.
    AddTables(service.database);
    // `std::ref` binds the one service itself; without it `bind_front` would try to store a copy.
    social::Post(service, "social.requestclanchatmsg", std::bind_front(RequestClanChat, std::ref(service)));
    social::Post(service, "social.postclanchatmsg", std::bind_front(PostClanChat, std::ref(service)));
    social::Post(service, "social.postclansendlife", std::bind_front(PostClanSendLife, std::ref(service)));
}
