#include "topics/Social.h"

#include "engine/data/Crypto.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Topics.h"
#include "topics/Tournaments.h"

using engine::Json;
using namespace social;

namespace {

constexpr int LongestNick = 15, LongestClanName = 20, LongestClanText = 200;
constexpr int OpenClan = 0, ClosedClan = 2;
constexpr int RankingLength = 100, RecommendedLength = 20, MostFollowedAtOnce = 50;
/// A member list request may name the asker's own clan so.
constexpr char OwnClanTag[] = "my clantag";

// List kinds, as "listtype" numbers them.
enum ListType {
    PersonalMonthGlobal = 0,
    PersonalMonthCountry = 1,
    ClanMonthGlobal = 2,
    ClanMonthCountry = 3,
    Friends = 4,
    Following = 5,
    Fans = 6,
    PersonalWeekGlobal = 7,
    ClanWeekGlobal = 8,
    ClanMember = 9,
    ClanTournament = 10,
    ClanTournamentMember = 11,
    StarTournamentPlayer = 12,
    ClanRecommended = 13,
    ClanSearching = 14,
    PlayerSearching = 15,
};

std::int64_t Now()
{
    return NowMilliseconds() / 1000;
}

std::int64_t Int(const Json& row, const char* column)
{
    return row[column].AsInt64();
}

/// A new clan tag in the alphabet of user tags, which no clan has yet.
std::string NewClanTag(Database& database)
{
    constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    for (;;) {
        std::string tag = engine::SecureRandomBytes(9);
        for (char& c : tag)
            c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
        if (database.First("SELECT tag FROM clans WHERE tag = ?", {tag}).IsNull())
            return tag;
    }
}

/// Three numbers joined by "_" (camp, background, icon), or nothing.
std::string Badge(const Json& value)
{
    const std::string badge = Text(value, "the badge", 20);
    const auto parts = engine::Split(badge, '_');
    const bool valid =
        badge.empty() || (parts.size() <= 3 && std::ranges::all_of(parts, [](const std::string& part) {
                              return !part.empty() && part.size() <= 3 &&
                                     std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
                          }));
    if (!valid)
        throw Refusal{Refusal::BadRequest, "the badge is not three numbers"};
    return badge;
}

int Country(const Json& value)
{
    const std::int64_t country = value.AsInt64(NoCountry);
    return country >= 0 && country <= NoCountry ? static_cast<int>(country) : NoCountry;
}

std::string ClanTagOf(Database& database, AccountId caller, const Json& value)
{
    return value.AsString() == OwnClanTag ? ClanOf(database, caller) : Tag(value, "the clan tag");
}

Json RequestUserProfile(Service& service, AccountId caller, const Json& request)
{
    const auto account = AccountOfTag(service.database, Tag(request["usertag"], "the user tag"));
    return account ? Data(ProfileRecord(service, caller, *account)) : Json();
}

Json SaveUserNick(Service& service, AccountId caller, const Json& request)
{
    CheckCaller(service.accounts, caller, request["usertag"]);
    const std::string nick = engine::Trim(Text(request["nick"], "the nick", LongestNick, false));
    service.database.Run("UPDATE profiles SET nick = ?, country = ? WHERE account = ?",
                         {nick, Country(request["country"]), caller});
    return Data(ProfileRecord(service, caller, caller));
}

void CheckLevel(Database& database, AccountId account, const Json& clan)
{
    if (PlayerLevel(database, account) < clan["requiredlevel"].AsInt())
        throw Refusal{Refusal::Forbidden, "the player's level is below the clan's"};
}

void Join(Database& database, AccountId account, const std::string& clanTag)
{
    const Json clan = ClanRecord(database, clanTag);
    if (clan.IsNull())
        throw Refusal{Refusal::BadRequest, "there is no such clan"};
    const std::string current = ClanOf(database, account);
    if (current == clanTag)
        return;
    if (!current.empty())
        throw Refusal{Refusal::Forbidden, "the player is in another clan"};
    if (clan["member"].AsInt() >= clan["maxmember"].AsInt())
        throw Refusal{Refusal::Forbidden, "the clan is full"};
    database.Run("INSERT INTO members VALUES (?, ?, ?)", {account, clanTag, Now()});
}

/// The founder's place goes to the member who joined first; a clan without members is gone.
void Leave(Database& database, AccountId account, const std::string& clanTag)
{
    database.Run("DELETE FROM members WHERE account = ? AND clan = ?", {account, clanTag});
    if (FounderOf(database, clanTag) != account)
        return;
    const Json heir = database.First("SELECT account FROM members WHERE clan = ? ORDER BY joined, account", {clanTag});
    if (heir.IsNull())
        database.Run("DELETE FROM clans WHERE tag = ?", {clanTag});
    else
        database.Run("UPDATE clans SET founder = ? WHERE tag = ?", {Int(heir, "account"), clanTag});
}

Json ClanCreate(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    CheckCaller(service.accounts, caller, request["usertag"]);
    const Json& info = request["claninfo"];
    if (!info.IsObject())
        throw Refusal{Refusal::BadRequest, "there is no clan"};
    const std::string name = engine::Trim(Text(info["name"], "the clan name", LongestClanName, false));
    const std::string desc = Text(info["desc"], "the description", LongestClanText);
    const std::string badge = Badge(info["badge"]);
    const int level = Number(info["requiredlevel"], "the required level", 0, HighestLevel);
    const int status = Number(info["status"], "the status", OpenClan, ClosedClan);
    const int location = Country(info["location"]);

    std::string tag = info["clantag"].AsString();
    if (tag.empty()) {
        if (!ClanOf(database, caller).empty())
            throw Refusal{Refusal::Forbidden, "the player is in a clan already"};
        tag = NewClanTag(database);
        database.Run("INSERT INTO clans VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {tag, name, desc, badge, level, status, location, caller, Now(), ClanMemberLimit});
        Join(database, caller, tag);
    } else {
        tag = Tag(info["clantag"], "the clan tag");
        if (FounderOf(database, tag) != caller)
            throw Refusal{Refusal::Forbidden, "only the founder changes the clan"};
        database.Run("UPDATE clans SET name = ?, desc = ?, badge = ?, requiredlevel = ?, status = ?, location = ?"
                     " WHERE tag = ?",
                     {name, desc, badge, level, status, location, tag});
    }
    return Data(ClanRecord(database, tag));
}

Json ClanJoinLeft(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    CheckCaller(service.accounts, caller, request["usertag"]);
    const std::string tag = Tag(request["clantag"], "the clan tag");
    if (request["join"].AsBool()) {
        const Json clan = ClanRecord(database, tag);
        if (!clan.IsNull() && ClanOf(database, caller) != tag) {
            // Invitation only, closed and full all refuse; a founder adds members of the first kind.
            if (clan["status"].AsInt() != OpenClan)
                throw Refusal{Refusal::Forbidden, "the clan does not take members who ask"};
            CheckLevel(database, caller, clan);
        }
        Join(database, caller, tag);
    } else {
        if (ClanOf(database, caller) != tag)
            throw Refusal{Refusal::BadRequest, "the player is not in that clan"};
        Leave(database, caller, tag);
    }
    return Data(ProfileRecord(service, caller, caller));
}

Json ClanMemberManage(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const std::string clanTag = Tag(request["clantag"], "the clan tag");
    const auto member = AccountOfTag(database, Tag(request["usertag"], "the user tag"));
    if (FounderOf(database, clanTag) != caller)
        throw Refusal{Refusal::Forbidden, "only the founder manages the members"};
    if (!member || *member == caller)
        throw Refusal{Refusal::BadRequest, "not a member the founder can manage"};
    if (request["join"].AsBool()) {
        CheckLevel(database, *member, ClanRecord(database, clanTag));
        Join(database, *member, clanTag);
    } else {
        if (ClanOf(database, *member) != clanTag)
            throw Refusal{Refusal::BadRequest, "the player is not in that clan"};
        Leave(database, *member, clanTag);
    }
    return Json();
}

Json RequestClanInfo(Service& service, AccountId caller, const Json& request)
{
    const Json clan = ClanRecord(service.database, ClanTagOf(service.database, caller, request["clantorequesttag"]));
    return clan.IsNull() ? Json() : Data(clan);
}

/// Accounts ranked by their score since `since`, highest first; ties go by tag.
std::vector<std::pair<AccountId, std::int64_t>> Ranked(Database& database, const std::vector<Json>& rows,
                                                       std::int64_t since, size_t length)
{
    std::vector<std::pair<AccountId, std::int64_t>> ranked;
    for (const Json& row : rows) {
        const AccountId account = Int(row, "account");
        ranked.emplace_back(account, since < 0 ? TotalScore(database, account) : PlayerScore(database, account, since));
    }
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<AccountId, std::int64_t>::second);
    if (ranked.size() > length)
        ranked.resize(length);
    return ranked;
}

Json PlayerList(Service& service, const std::vector<Json>& rows, std::int64_t since, int listType,
                size_t length = RankingLength)
{
    Json players = Json::Array();
    for (const auto& [account, score] : Ranked(service.database, rows, since, length))
        players.Add(PlayerRecord(service, account, score));
    return Data(Json::Object({{"arrfriendinfo", players}})).Set("listtype", listType);
}

Json RequestClanMemberList(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const std::string clanTag = ClanTagOf(database, caller, request["clantorequesttag"]);
    const int listType = request["listtype"].AsInt(ClanMember);
    if (listType == ClanTournamentMember)
        return tournaments::MemberList(service, caller, clanTag, listType);
    const std::int64_t now = Now();
    const auto members = database.Run("SELECT account FROM members WHERE clan = ? ORDER BY account", {clanTag});
    return PlayerList(service, members, listType == ClanTournamentMember ? WeekStart(now) : MonthStart(now), listType,
                      ClanMemberLimit);
}

Json RequestClanRankList(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const int listType = request["listType"].AsInt(ClanMonthGlobal);
    if (listType == ClanTournament)
        return tournaments::ClanList(service, caller, listType);
    const std::int64_t country = request["countrycode"].AsInt64(AnyCountry), now = Now();
    const bool weekly = listType == ClanWeekGlobal || listType == ClanTournament;
    const bool ofCountry = listType != ClanMonthGlobal && !weekly && country != AnyCountry;
    const bool joinable = listType == ClanRecommended || listType == ClanSearching;
    const bool isClanList = listType == ClanMonthGlobal || listType == ClanMonthCountry || weekly || joinable;

    std::vector<std::pair<Json, std::int64_t>> clans;
    for (const Json& row : isClanList ? database.Run("SELECT tag FROM clans ORDER BY tag") : std::vector<Json>()) {
        Json clan = ClanRecord(database, row["tag"].AsString());
        if (joinable && (clan["status"].AsInt() != OpenClan || clan["clantag"].AsString() == ClanOf(database, caller)))
            continue;
        // Recommendations take the clans of the country first and fill up with the others.
        const bool here = clan["location"].AsInt64() == country;
        if (ofCountry && !here && !joinable)
            continue;
        const std::int64_t score =
            ClanScore(database, row["tag"].AsString(), weekly ? WeekStart(now) : MonthStart(now));
        clan.Set("score", static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max())));
        clan.Set("seasoncore", clan["score"]);
        clans.emplace_back(clan, joinable && ofCountry && here ? score + (std::int64_t(1) << 40) : score);
    }
    std::ranges::stable_sort(clans, std::greater(), &std::pair<Json, std::int64_t>::second);
    Json list = Json::Array();
    for (const auto& [clan, score] : clans)
        if (list.Size() < (joinable ? RecommendedLength : RankingLength))
            list.Add(clan);
    return Data(Json::Object({{"arrclaninfo", list}})).Set("listtype", listType);
}

Json PersonalRank(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const int listType = request["listtype"].AsInt(PersonalMonthGlobal);
    const std::int64_t now = Now();
    const std::int64_t country =
        Int(database.First("SELECT country FROM profiles WHERE account = ?", {caller}), "country");
    switch (listType) {
    case PersonalMonthGlobal:
        return PlayerList(service, database.Run("SELECT account FROM profiles"), MonthStart(now), listType);
    case PersonalMonthCountry:
        return PlayerList(service, database.Run("SELECT account FROM profiles WHERE country = ?", {country}),
                          MonthStart(now), listType);
    case StarTournamentPlayer: return tournaments::StarGroupList(service, caller, listType);
    case PersonalWeekGlobal:
        return PlayerList(service, database.Run("SELECT account FROM profiles"), WeekStart(now), listType);
    case Friends:
        return PlayerList(service,
                          database.Run("SELECT followed AS account FROM follows WHERE follower = ?"
                                       " UNION SELECT ? AS account",
                                       {caller, caller}),
                          MonthStart(now), listType);
    case Following:
        return PlayerList(service, database.Run("SELECT followed AS account FROM follows WHERE follower = ?", {caller}),
                          -1, listType);
    case Fans:
        return PlayerList(service, database.Run("SELECT follower AS account FROM follows WHERE followed = ?", {caller}),
                          -1, listType);
    case ClanTournamentMember: return tournaments::MemberList(service, caller, ClanOf(database, caller), listType);
    case ClanMember:
        return PlayerList(service,
                          database.Run("SELECT account FROM members WHERE clan = ?", {ClanOf(database, caller)}),
                          MonthStart(now), listType);
    default: return PlayerList(service, {}, 0, listType);
    }
}

Json RequestFriendList(Service& service, AccountId caller, const Json& request)
{
    CheckCaller(service.accounts, caller, request["usertag"]);
    return PlayerList(service,
                      service.database.Run("SELECT followed AS account FROM follows WHERE follower = ?", {caller}), -1,
                      Friends);
}

Json FollowSomeone(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    CheckCaller(service.accounts, caller, request["mytag"]);
    const std::string action = request["action"].AsString();
    if (action != "follow" && action != "unfollow")
        throw Refusal{Refusal::BadRequest, "the action is neither follow nor unfollow"};
    // The game follows one player at a time.
    if (!request["someonetag"].IsArray() || request["someonetag"].Size() > MostFollowedAtOnce)
        throw Refusal{Refusal::BadRequest, "there is no list of players"};
    for (const Json& tag : request["someonetag"].Items()) {
        const auto someone = AccountOfTag(database, Tag(tag, "a user tag"));
        if (!someone || *someone == caller)
            throw Refusal{Refusal::BadRequest, "not a player to follow"};
        if (action == "follow")
            database.Run("INSERT OR IGNORE INTO follows VALUES (?, ?)", {caller, *someone});
        else
            database.Run("DELETE FROM follows WHERE follower = ? AND followed = ?", {caller, *someone});
    }
    return Json();
}

} // namespace

void AddSocial(Service& service)
{
    AddTables(service.database);
    SeedRobots(service.database);
    const std::pair<const char*, Json (*)(Service&, AccountId, const Json&)> paths[] = {
        {"social.requestuserprofile", RequestUserProfile},
        {"social.saveusernick", SaveUserNick},
        {"social.clancreate", ClanCreate},
        {"social.clanjoinleft", ClanJoinLeft},
        {"social.clanmembermanage", ClanMemberManage},
        {"social.requestclaninfo", RequestClanInfo},
        {"social.requestclanmemberlist", RequestClanMemberList},
        {"social.requestclanranklist", RequestClanRankList},
        {"social.personalrank", PersonalRank},
        {"social.requestfriendlist", RequestFriendList},
        {"social.followsomeone", FollowSomeone},
    };
    for (const auto& [path, handler] : paths)
        social::Post(service, path, std::bind_front(handler, std::ref(service)));
}
