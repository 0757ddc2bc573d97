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
// The players whom a list reads. A row that names an account which is gone (a data folder of an earlier server may hold
// one) names nobody.
constexpr char EveryPlayer[] = "SELECT account FROM profiles JOIN accounts ON accounts.id = account";
constexpr char PlayersOfCountry[] =
    "SELECT account FROM profiles JOIN accounts ON accounts.id = account WHERE country = ?";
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

template <class Columns>
std::int64_t Int(const Columns& row, const char* column)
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
    const std::string nick = Name(request["nick"], "the nick", LongestNick);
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
    tournaments::TakeClanJoin(database, account, clanTag);
}

/// The founder's place goes to the member who joined first; a clan without members is gone.
void Leave(Database& database, AccountId account, const std::string& clanTag)
{
    database.Run("DELETE FROM members WHERE account = ? AND clan = ?", {account, clanTag});
    if (FounderOf(database, clanTag) != account)
        return;
    const auto heir = database.First("SELECT account FROM members JOIN accounts ON accounts.id = account WHERE clan = ?"
                                     " ORDER BY joined, account",
                                     {clanTag});
    if (heir.IsNull())
        database.Run("DELETE FROM clans WHERE tag = ?", {clanTag});
    else
        database.Run("UPDATE clans SET founder = ? WHERE tag = ?", {Int(heir, "account"), clanTag});
}

} // namespace

void social::LeaveClan(Database& database, AccountId account)
{
    if (const std::string clan = ClanOf(database, account); !clan.empty())
        Leave(database, account, clan);
}

namespace {

Json ClanCreate(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    CheckCaller(service.accounts, caller, request["usertag"]);
    const Json& info = request["claninfo"];
    if (!info.IsObject())
        throw Refusal{Refusal::BadRequest, "there is no clan"};
    const std::string name = Name(info["name"], "the clan name", LongestClanName);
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
            // Invitation only, closed and full all refuse.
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
    // Nobody is put in a clan that they did not ask for: a founder only removes members, as the game does.
    if (request["join"].AsBool())
        throw Refusal{Refusal::Forbidden, "a player joins a clan only by asking it"};
    if (ClanOf(database, *member) != clanTag)
        throw Refusal{Refusal::BadRequest, "the player is not in that clan"};
    Leave(database, *member, clanTag);
    return Json();
}

Json RequestClanInfo(Service& service, AccountId caller, const Json& request)
{
    const Json clan = ClanRecord(service.database, ClanTagOf(service.database, caller, request["clantorequesttag"]));
    return clan.IsNull() ? Json() : Data(clan);
}

// Rankings. Each reads the first rows of the kept sums in their order, or the scores of a bounded group of players, so
// that however many players and clans there are, a list costs about as much as the rows that it answers.

using Ranking = std::vector<std::pair<AccountId, std::int64_t>>;
using ClanRanking = std::vector<std::pair<std::string, std::int64_t>>;

/// Highest score first; ties go by account.
void SortByScoreAndAccount(Ranking& ranked)
{
    std::ranges::sort(
        ranked, [](const auto& a, const auto& b) { return std::tie(b.second, a.first) < std::tie(a.second, b.first); });
}

/// Highest first; ties go by tag.
void SortByScoreAndTag(ClanRanking& ranked)
{
    std::ranges::sort(
        ranked, [](const auto& a, const auto& b) { return std::tie(b.second, a.first) < std::tie(a.second, b.first); });
}

/// Where a list's players are looked up in the kept sums: the period's, or the totals of their best scores.
std::string ScoresOf(std::optional<Period> period, std::string_view account)
{
    if (!period)
        return fmt::format("LEFT JOIN total_scores s ON s.account = {}", account);
    return fmt::format("LEFT JOIN period_scores s ON s.account = {} AND s.kind = {} AND s.start = {}", account,
                       static_cast<int>(*period), PeriodStart(*period, Now()));
}

/// The first `length` players of a group, best first: `group` is a query of the group's "account", its kept "score" and
/// the "place" by which ties go. The statement orders and cuts the list, so that however many players a group holds,
/// as few rows as the list holds come out of it. Robots play on their own: those of the group are looked up apart, and
/// the statement gives as many rows more as there are robots, so that robots whose kept score puts them ahead of a
/// player never push that player out of the list.
Ranking RankGroup(Database& database, const std::string& group, Database::Parameters parameters,
                  std::optional<Period> period, size_t length)
{
    std::map<AccountId, std::int64_t> robots;
    if (period)
        for (const RobotPlayer& robot : Robots(database, *period))
            robots.emplace(robot.account, robot.score);
    struct Ranked {
        AccountId account;
        std::int64_t score, place;
    };
    std::vector<Ranked> ranked;
    std::set<AccountId> listed;
    const auto take = [&](const Database::Row& row, std::optional<std::int64_t> score) {
        const AccountId account = Int(row, "account");
        if (!listed.insert(account).second)
            return;
        const auto robot = robots.find(account);
        ranked.push_back({account, robot != robots.end() ? robot->second : score.value_or(0), Int(row, "place")});
    };
    const std::string first =
        fmt::format("SELECT account, max(0, min(CAST(score AS INTEGER), {})) AS score, place FROM ({}) ORDER BY 2 DESC,"
                    " place LIMIT {}",
                    HighestSum, group, length + robots.size());
    for (const auto& row : database.Run(first.c_str(), parameters))
        take(row, Int(row, "score"));
    if (!robots.empty()) {
        // The accounts are written out, as the statement then looks up only them in the group.
        std::string accounts;
        for (const auto& [account, score] : robots)
            accounts += fmt::format("{}{}", accounts.empty() ? "" : ", ", account);
        const std::string ofRobots =
            fmt::format("SELECT account, place FROM ({}) WHERE account IN ({})", group, accounts);
        for (const auto& row : database.Run(ofRobots.c_str(), parameters))
            take(row, std::nullopt);
    }
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        return std::tie(b.score, a.place) < std::tie(a.score, b.place);
    });
    Ranking players;
    for (const Ranked& each : ranked)
        if (players.size() < length)
            players.emplace_back(each.account, each.score);
    return players;
}

/// The players whom the caller follows, by the total of their best scores.
Ranking FollowedRanking(Database& database, AccountId caller, size_t length = RankingLength)
{
    return RankGroup(database,
                     "SELECT f.followed AS account, coalesce(s.score, 0) AS score, f.followed AS place FROM follows f"
                     " JOIN accounts a ON a.id = f.followed " +
                         ScoresOf(std::nullopt, "f.followed") + " WHERE f.follower = ?",
                     {caller}, std::nullopt, length);
}

/// A clan's members by their score of the month.
Ranking MemberRanking(Database& database, const std::string& clanTag, size_t length)
{
    return RankGroup(database,
                     "SELECT m.account AS account, coalesce(s.score, 0) AS score, m.account AS place FROM members m"
                     " JOIN accounts a ON a.id = m.account " +
                         ScoresOf(Period::Month, "m.account") + " WHERE m.clan = ?",
                     {clanTag}, Period::Month, length);
}

/// Every player, or those of a country, by their score of the period: the kept sums give those with a score in
/// order, the robots theirs, and the players without one follow by account.
Ranking TopPlayers(Database& database, Period period, std::optional<std::int64_t> country)
{
    const std::string sql = fmt::format(
        "SELECT s.account AS account, s.score AS score FROM period_scores s CROSS JOIN profiles p ON p.account ="
        " s.account WHERE s.kind = {} AND s.start = {}{} AND s.score > 0 AND NOT p.robot ORDER BY s.score DESC,"
        " s.account LIMIT {}",
        static_cast<int>(period), PeriodStart(period, Now()), country ? " AND s.country = ? AND p.country = ?" : "",
        RankingLength);
    Ranking ranked;
    for (const auto& row : country ? database.Run(sql.c_str(), {*country, *country}) : database.Run(sql.c_str()))
        ranked.emplace_back(Int(row, "account"), std::min(Int(row, "score"), HighestSum));
    for (const RobotPlayer& robot : Robots(database, period))
        if (robot.score > 0 && (!country || robot.country == *country))
            ranked.emplace_back(robot.account, robot.score);
    SortByScoreAndAccount(ranked);
    if (ranked.size() >= RankingLength) {
        ranked.resize(RankingLength);
        return ranked;
    }
    std::set<AccountId> listed;
    for (const auto& [account, score] : ranked)
        listed.insert(account);
    const std::string rest =
        fmt::format("{} ORDER BY account LIMIT {}", country ? PlayersOfCountry : EveryPlayer, 2 * RankingLength);
    for (const auto& row : country ? database.Run(rest.c_str(), {*country}) : database.Run(rest.c_str()))
        if (ranked.size() < RankingLength && !listed.contains(Int(row, "account")))
            ranked.emplace_back(Int(row, "account"), 0);
    return ranked;
}

Json PlayerList(Service& service, const Ranking& ranked, int listType)
{
    Json players = Json::Array();
    for (const auto& [account, score] : ranked)
        players.Add(PlayerRecord(service, account, score));
    return ListAnswer("arrfriendinfo", std::move(players), listType);
}

Json RequestClanMemberList(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const std::string clanTag = ClanTagOf(database, caller, request["clantorequesttag"]);
    const int listType = request["listtype"].AsInt(ClanMember);
    if (listType == ClanTournamentMember)
        return tournaments::MemberList(service, caller, clanTag, listType);
    return PlayerList(service, MemberRanking(database, clanTag, ClanMemberLimit), listType);
}

/// The robots' scores of the period, summed by their clan.
std::map<std::string, std::int64_t> RobotsByClan(Database& database, Period period)
{
    std::map<std::string, std::int64_t> clans;
    for (const RobotPlayer& robot : Robots(database, period))
        if (!robot.clan.empty())
            clans[robot.clan] = std::min(clans[robot.clan] + robot.score, HighestSum);
    return clans;
}

/// The clans that a query gives ("tag" and "score" of the kept sums), with their robots' scores added.
ClanRanking ScoredClans(Database& database, const std::string& sql, Database::Parameters parameters,
                        const std::map<std::string, std::int64_t>& robots)
{
    ClanRanking clans;
    for (const auto& row : database.Run(sql.c_str(), parameters)) {
        const std::string tag = row["tag"].AsString();
        const auto robot = robots.find(tag);
        clans.emplace_back(
            tag, std::min(std::max<std::int64_t>(Int(row, "score"), 0) + (robot == robots.end() ? 0 : robot->second),
                          HighestSum));
    }
    return clans;
}

/// Keeps the first `length` of the clans with a score, and fills up with the clans that `rest` gives (by tag), which
/// have none.
void FillUp(Database& database, ClanRanking& ranked, size_t length, const std::string& rest,
            Database::Parameters parameters)
{
    std::erase_if(ranked, [](const auto& clan) { return clan.second <= 0; });
    if (ranked.size() >= length) {
        ranked.resize(length);
        return;
    }
    std::set<std::string> listed;
    for (const auto& [tag, score] : ranked)
        listed.insert(tag);
    const std::string sql = fmt::format("{} ORDER BY tag LIMIT {}", rest, length + ranked.size());
    for (const auto& row : database.Run(sql.c_str(), parameters))
        if (ranked.size() < length && !listed.contains(row["tag"].AsString()))
            ranked.emplace_back(row["tag"].AsString(), 0);
}

/// Every clan by the period's score of its members: the kept sums give the first in order, and those with robots
/// among their members are added up apart.
ClanRanking TopClans(Database& database, Period period)
{
    const auto robots = RobotsByClan(database, period);
    const int kind = static_cast<int>(period);
    const std::int64_t start = PeriodStart(period, Now());
    ClanRanking ranked = ScoredClans(
        database,
        fmt::format("SELECT clan AS tag, score FROM clan_scores WHERE kind = {} AND start = {} AND score > 0 ORDER BY"
                    " score DESC, clan LIMIT {}",
                    kind, start, RankingLength),
        {}, robots);
    for (const auto& [tag, score] : robots)
        if (std::ranges::find(ranked, tag, &ClanRanking::value_type::first) == ranked.end())
            ranked.emplace_back(tag, ClanScore(database, tag, period));
    SortByScoreAndTag(ranked);
    FillUp(database, ranked, RankingLength, "SELECT tag FROM clans", {});
    return ranked;
}

/// A country of at most so many clans has them all read, as fewer rows than the kept sums of the clans anywhere may
/// give before enough of the country's have come.
constexpr std::int64_t FewClans = 1000;

/// The first `length` clans of those of the country that `where` takes (of clans "c"), by the period's score of their
/// members: the clans with robots among their members are added up apart, and the clans without a score follow by tag.
/// Those with a score come of a country of few clans by reading its clans, and of one of many by reading the kept sums
/// in order until `length` of them are the country's, so that only about as many rows as the list holds, or as the
/// country holds clans when those are few, are read.
ClanRanking BestClans(Database& database, Period period, std::int64_t country, const std::string& where,
                      Database::Parameters parameters, const std::map<std::string, std::int64_t>& robots, size_t length)
{
    const bool few =
        Int(database.First("SELECT count(*) AS clans FROM (SELECT 1 FROM clans WHERE location = ? LIMIT ?)",
                           {country, FewClans + 1}),
            "clans") <= FewClans;
    ClanRanking ranked = ScoredClans(
        database,
        fmt::format("SELECT s.clan AS tag, s.score AS score FROM {} WHERE s.kind = {} AND s.start = {} AND s.score > 0"
                    " AND {} ORDER BY s.score DESC, s.clan LIMIT {}",
                    few ? "clans c CROSS JOIN clan_scores s ON s.clan = c.tag"
                        : "clan_scores s CROSS JOIN clans c ON c.tag = s.clan",
                    static_cast<int>(period), PeriodStart(period, Now()), where, length),
        parameters, robots);
    const std::string ofRobots = "SELECT c.tag AS tag FROM clans c WHERE " + where +
                                 " AND c.tag IN (SELECT m.clan FROM members m JOIN profiles p ON p.account = m.account"
                                 " WHERE p.robot)";
    for (const auto& row : database.Run(ofRobots.c_str(), parameters))
        if (const std::string tag = row["tag"].AsString();
            std::ranges::find(ranked, tag, &ClanRanking::value_type::first) == ranked.end())
            ranked.emplace_back(tag, ClanScore(database, tag, period));
    SortByScoreAndTag(ranked);
    FillUp(database, ranked, length, "SELECT c.tag AS tag FROM clans c WHERE " + where, parameters);
    return ranked;
}

/// The clans of a country.
ClanRanking CountryClans(Database& database, Period period, std::int64_t country)
{
    return BestClans(database, period, country, "c.location = ?", {country}, RobotsByClan(database, period),
                     RankingLength);
}

/// Open clans that are not full and that the caller is not in, best first, those of the asked country before the
/// others when one is asked.
ClanRanking RecommendedClans(Database& database, AccountId caller, std::optional<std::int64_t> country)
{
    constexpr std::int64_t CountryFirst = std::int64_t{1} << 40;
    const auto robots = RobotsByClan(database, Period::Month);
    const std::string own = ClanOf(database, caller);
    const std::string joinable = fmt::format(
        "c.status = {} AND c.tag != ? AND (SELECT count(*) FROM members m JOIN accounts a ON a.id = m.account WHERE"
        " m.clan = c.tag) < c.maxmember",
        OpenClan);
    // The country's clans all come before the others, however few points they have.
    ClanRanking ranked;
    if (country) {
        ranked = BestClans(database, Period::Month, *country, "c.location = ? AND " + joinable, {*country, own}, robots,
                           RecommendedLength);
        for (auto& [tag, score] : ranked)
            score += CountryFirst;
    }
    const std::string others = country ? "c.location != ? AND " + joinable : "? IS NOT NULL AND " + joinable;
    const std::int64_t elsewhere = country.value_or(0);
    ClanRanking rest = ScoredClans(
        database,
        fmt::format("SELECT s.clan AS tag, s.score AS score FROM clan_scores s CROSS JOIN clans c ON c.tag = s.clan"
                    " WHERE s.kind = {} AND s.start = {} AND s.score > 0 AND {} ORDER BY s.score DESC, s.clan LIMIT {}",
                    static_cast<int>(Period::Month), PeriodStart(Period::Month, Now()), others, RecommendedLength),
        {elsewhere, own}, robots);
    for (const auto& [tag, score] : robots)
        if (std::ranges::find(rest, tag, &ClanRanking::value_type::first) == rest.end() &&
            !database.First(("SELECT tag FROM clans c WHERE c.tag = ? AND " + others).c_str(), {tag, elsewhere, own})
                 .IsNull())
            rest.emplace_back(tag, ClanScore(database, tag, Period::Month));
    ranked.insert(ranked.end(), rest.begin(), rest.end());
    SortByScoreAndTag(ranked);
    FillUp(database, ranked, RecommendedLength, "SELECT tag FROM clans c WHERE " + others, {elsewhere, own});
    for (auto& [tag, score] : ranked)
        score -= score >= CountryFirst ? CountryFirst : 0;
    return ranked;
}

} // namespace

Json social::ClanRankList(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const int listType = request["listType"].AsInt(ClanMonthGlobal);
    if (listType == ClanTournament)
        return tournaments::ClanList(service, caller, listType);
    const std::int64_t country = request["countrycode"].AsInt64(AnyCountry);
    const bool weekly = listType == ClanWeekGlobal;
    const bool ofCountry = listType != ClanMonthGlobal && !weekly && country != AnyCountry;
    const bool joinable = listType == ClanRecommended || listType == ClanSearching;
    const bool isClanList = listType == ClanMonthGlobal || listType == ClanMonthCountry || weekly || joinable;
    const Period period = weekly ? Period::Week : Period::Month;

    const ClanRanking ranked =
        !isClanList ? ClanRanking()
        : joinable  ? RecommendedClans(database, caller, ofCountry ? std::optional(country) : std::nullopt)
        : ofCountry ? CountryClans(database, period, country)
                    : TopClans(database, period);
    std::vector<std::string> tags;
    for (const auto& [tag, score] : ranked)
        tags.push_back(tag);
    std::vector<Json> clans = ClanRecords(database, tags);
    Json list = Json::Array();
    for (size_t i = 0; i < ranked.size(); ++i) {
        Json& clan = clans[i];
        clan.Set("score", static_cast<int>(std::min<std::int64_t>(ranked[i].second, std::numeric_limits<int>::max())));
        clan.Set("seasoncore", clan["score"]);
        list.Add(std::move(clan));
    }
    return ListAnswer("arrclaninfo", std::move(list), listType);
}

namespace {

Json RequestFriendList(Service& service, AccountId caller, const Json& request)
{
    CheckCaller(service.accounts, caller, request["usertag"]);
    return PlayerList(service, FollowedRanking(service.database, caller), Friends);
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

namespace social {

std::vector<AccountId> FriendsOf(Database& database, AccountId account)
{
    std::vector<AccountId> friends;
    for (const auto& [friendAccount, score] : FollowedRanking(database, account))
        friends.push_back(friendAccount);
    return friends;
}

Json PersonalRank(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    const int listType = request["listtype"].AsInt(PersonalMonthGlobal);
    const std::int64_t country =
        Int(database.First("SELECT country FROM profiles WHERE account = ?", {caller}), "country");
    switch (listType) {
    case PersonalMonthGlobal: return PlayerList(service, TopPlayers(database, Period::Month, std::nullopt), listType);
    case PersonalMonthCountry: return PlayerList(service, TopPlayers(database, Period::Month, country), listType);
    case StarTournamentPlayer: return tournaments::StarGroupList(service, caller, listType);
    case PersonalWeekGlobal: return PlayerList(service, TopPlayers(database, Period::Week, std::nullopt), listType);
    case Friends:
        return PlayerList(service,
                          RankGroup(database,
                                    "SELECT list.account AS account, coalesce(s.score, 0) AS score, list.account AS"
                                    " place FROM (SELECT followed AS account FROM follows JOIN accounts ON accounts.id"
                                    " = followed WHERE follower = ? AND followed != ? UNION ALL SELECT ? AS account)"
                                    " AS list " +
                                        ScoresOf(Period::Month, "list.account"),
                                    {caller, caller, caller}, Period::Month, RankingLength),
                          listType);
    case Following: return PlayerList(service, FollowedRanking(database, caller), listType);
    case Fans:
        return PlayerList(service,
                          RankGroup(database,
                                    "SELECT f.follower AS account, coalesce(s.score, 0) AS score, f.rowid AS place FROM"
                                    " follows f JOIN accounts a ON a.id = f.follower " +
                                        ScoresOf(std::nullopt, "f.follower") + " WHERE f.followed = ?",
                                    {caller}, std::nullopt, RankingLength),
                          listType);
    case ClanTournamentMember: return tournaments::MemberList(service, caller, ClanOf(database, caller), listType);
    case ClanMember:
        return PlayerList(service, MemberRanking(database, ClanOf(database, caller), RankingLength), listType);
    default: return PlayerList(service, {}, listType);
    }
}

} // namespace social

void AddSocial(Service& service)
{
    AddTables(service.database);
    service.database.Transaction([&] { DropRowsOfTheGone(service.database); });
    SeedRobots(service.database);
    const std::pair<const char*, Json (*)(Service&, AccountId, const Json&)> paths[] = {
        {"social.requestuserprofile", RequestUserProfile},
        {"social.saveusernick", SaveUserNick},
        {"social.clancreate", ClanCreate},
        {"social.clanjoinleft", ClanJoinLeft},
        {"social.clanmembermanage", ClanMemberManage},
        {"social.requestclaninfo", RequestClanInfo},
        {"social.requestclanmemberlist", RequestClanMemberList},
        {"social.requestclanranklist", social::ClanRankList},
        {"social.personalrank", social::PersonalRank},
        {"social.requestfriendlist", RequestFriendList},
        {"social.followsomeone", FollowSomeone},
    };
    for (const auto& [path, handler] : paths)
        social::Post(service, path, std::bind_front(handler, std::ref(service)));
}
