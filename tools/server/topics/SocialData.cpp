#include "topics/Social.h"

#include <thread>

#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Topics.h"

using engine::Json;

namespace social {

namespace {

constexpr std::int64_t Day = 86400;
constexpr auto SlowAnswer = std::chrono::seconds(5);
/// A player who asked anything within this many seconds counts as online.
constexpr std::int64_t OnlineSeconds = 300;
constexpr int LongestTag = 24, LongestNick = 15;
/// The town characters that a profile shows at most; the game has far fewer.
constexpr size_t MostCharacters = 100;
constexpr int HelpsPerClanLevel = 25, HighestClanLevel = 10;
/// The level records of the back office that carry a level's result.
constexpr char LevelRecord[] = "level_attempts";
constexpr char32_t ReplacementCharacter = 0xFFFD;

std::int64_t Now()
{
    return NowMilliseconds() / 1000;
}

std::int64_t Int(const Json& row, const char* column)
{
    return row[column].AsInt64();
}

std::tm Utc(std::int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return parts;
}

std::string DateText(std::int64_t seconds)
{
    const std::tm parts = Utc(seconds);
    return fmt::format("{:04}-{:02}-{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

/// The values of a record's "key:value,key:value" text.
std::map<std::string, std::string> RecordValues(std::string_view text)
{
    std::map<std::string, std::string> values;
    for (const std::string& entry : engine::Split(text, ',')) {
        const size_t colon = entry.find(':');
        if (colon != std::string::npos)
            values.emplace(entry.substr(0, colon), entry.substr(colon + 1));
    }
    return values;
}

/// What the lists read of the player's stored save; empty for a player without one.
Json SaveFacts(Database& database, AccountId account)
{
    return database.First("SELECT level, name, characters FROM save_facts WHERE account = ?", {account});
}

std::int64_t FacebookIdOf(Database& database, AccountId account)
{
    const Json row = database.First("SELECT facebookid FROM profiles WHERE account = ?", {account});
    if (const std::int64_t robotId = Int(row, "facebookid"))
        return robotId;
    const Json identity =
        database.First("SELECT id FROM identities WHERE service = 'facebook' AND account = ?", {account});
    return engine::TryParseInt64(identity["id"].AsString()).value_or(0);
}

int ClanLevel(Database& database, const std::string& clanTag)
{
    const std::int64_t helps = Int(database.First("SELECT count(*) AS n FROM helps WHERE clan = ?", {clanTag}), "n");
    return static_cast<int>(std::min<std::int64_t>(1 + helps / HelpsPerClanLevel, HighestClanLevel));
}

/// Whole characters, none of them a control character.
bool IsClean(std::string_view text)
{
    return std::ranges::none_of(engine::DecodeUtf8(text),
                                [](char32_t c) { return c < 0x20 || c == 0x7F || c == ReplacementCharacter; });
}

int ToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

void AddTables(Database& database)
{
    AddAnalyticsTable(database);
    for (const char* table : {
             "CREATE TABLE IF NOT EXISTS profiles (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,"
             " nick TEXT NOT NULL, avatar TEXT NOT NULL DEFAULT '', country INTEGER NOT NULL DEFAULT 240,"
             " livesdonated INTEGER NOT NULL DEFAULT 0, livesreceived INTEGER NOT NULL DEFAULT 0,"
             " robot INTEGER NOT NULL DEFAULT 0, robotlevel INTEGER NOT NULL DEFAULT 0,"
             " facebookid INTEGER NOT NULL DEFAULT 0, seen INTEGER NOT NULL DEFAULT 0)",
             "CREATE TABLE IF NOT EXISTS clans (tag TEXT PRIMARY KEY, name TEXT NOT NULL, desc TEXT NOT NULL,"
             " badge TEXT NOT NULL, requiredlevel INTEGER NOT NULL, status INTEGER NOT NULL,"
             " location INTEGER NOT NULL, founder INTEGER REFERENCES accounts ON DELETE SET NULL,"
             " created INTEGER NOT NULL, maxmember INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS members (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,"
             " clan TEXT NOT NULL REFERENCES clans ON DELETE CASCADE, joined INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY, clan TEXT NOT NULL REFERENCES clans"
             " ON DELETE CASCADE, author INTEGER, timestamp INTEGER NOT NULL UNIQUE, content TEXT NOT NULL)",
             "CREATE TABLE IF NOT EXISTS helps (clan TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,"
             " message INTEGER NOT NULL, helper INTEGER NOT NULL, time INTEGER NOT NULL,"
             " PRIMARY KEY (message, helper))",
             "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " receiver INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, sender TEXT NOT NULL,"
             " socialref TEXT NOT NULL, msgtype INTEGER NOT NULL, subject TEXT NOT NULL, body TEXT NOT NULL,"
             " attachments TEXT NOT NULL, created INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0)",
             "CREATE INDEX IF NOT EXISTS mails_of_receiver ON mails (receiver, state)",
             "CREATE TABLE IF NOT EXISTS mail_claims (claim TEXT NOT NULL,"
             " account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,"
             " mail INTEGER NOT NULL REFERENCES mails ON DELETE CASCADE, PRIMARY KEY (account, mail))",
             "CREATE TABLE IF NOT EXISTS lives_sent (sender INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,"
             " receiver TEXT NOT NULL, time INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS follows (follower INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,"
             " followed INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (follower, followed))",
             "CREATE TABLE IF NOT EXISTS save_facts (account INTEGER PRIMARY KEY REFERENCES accounts"
             " ON DELETE CASCADE, level INTEGER NOT NULL, name TEXT NOT NULL, characters TEXT NOT NULL)",
             "CREATE TABLE IF NOT EXISTS results (account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,"
             " time INTEGER NOT NULL, level INTEGER NOT NULL, score INTEGER NOT NULL, stars INTEGER NOT NULL,"
             " won INTEGER NOT NULL)",
             "CREATE INDEX IF NOT EXISTS results_of_account ON results (account, time)",
             "CREATE TABLE IF NOT EXISTS results_taken (id INTEGER PRIMARY KEY CHECK (id = 0), last INTEGER)",
             "CREATE TABLE IF NOT EXISTS invites (claimer INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,"
             " inviter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, facebookid TEXT NOT NULL,"
             " firstname TEXT NOT NULL, iconurl TEXT NOT NULL, gamename TEXT NOT NULL, time INTEGER NOT NULL,"
             " delivered INTEGER NOT NULL DEFAULT 0, claim TEXT NOT NULL DEFAULT '')",
         })
        database.Run(table);
    // A data folder of an earlier server has its saves without what the lists read of them.
    if (!database.First("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'saves'").IsNull())
        for (const Json& row : database.Run("SELECT account, state FROM saves WHERE account NOT IN"
                                            " (SELECT account FROM save_facts)"))
            TakeSave(database, Int(row, "account"), Json::TryParse(row["state"].AsString()).value_or(Json()));
    // A data folder of an earlier server keeps its invitation claims without the client's claim id.
    if (database.First("SELECT name FROM pragma_table_info('invites') WHERE name = 'claim'").IsNull())
        database.Run("ALTER TABLE invites ADD COLUMN claim TEXT NOT NULL DEFAULT ''");
}

std::optional<AccountId> AccountOfTag(Database& database, const std::string& tag)
{
    const Json row = database.First("SELECT id FROM accounts WHERE tag = ?", {tag});
    return row.IsNull() ? std::nullopt : std::optional(Int(row, "id"));
}

std::string ClanOf(Database& database, AccountId account)
{
    return database.First("SELECT clan FROM members WHERE account = ?", {account})["clan"].AsString();
}

std::optional<AccountId> FounderOf(Database& database, const std::string& clanTag)
{
    const Json row = database.First("SELECT founder FROM clans WHERE tag = ?", {clanTag});
    if (row.IsNull())
        return std::nullopt;
    if (!row["founder"].AsString().empty())
        return Int(row, "founder");
    // The founder's account is gone: the member who joined first takes the place.
    const Json heir = database.First("SELECT account FROM members WHERE clan = ? ORDER BY joined, account", {clanTag});
    if (heir.IsNull())
        return std::nullopt;
    database.Run("UPDATE clans SET founder = ? WHERE tag = ?", {Int(heir, "account"), clanTag});
    return Int(heir, "account");
}

void TakeSave(Database& database, AccountId account, const Json& state)
{
    std::string name;
    for (const Json& input : state["userData"]["userInputs"].Items())
        if (input["key"].AsString() == "name" && name.empty())
            name = engine::Trim(engine::Utf8Substring(input["name"].AsString(), 0, LongestNick));
    Json characters = Json::Array();
    for (const Json& stats : state["npcData"]["npcStatList"].Items()) {
        if (characters.Size() == MostCharacters)
            break;
        characters.Add(Json::Object({{"ID", stats["ID"].AsInt()},
                                     {"Collected", stats["Collected"].AsInt()},
                                     {"AvailableMatch3Level", stats["AvailableMatch3Level"].AsInt()},
                                     {"Level", stats["Level"].AsInt()},
                                     {"Unlocked", stats["Unlocked"].AsBool()}}));
    }
    const int level = std::clamp(state["progressData"]["MaxMatch3Level"].AsInt(1), 1, HighestLevel);
    database.Run("REPLACE INTO save_facts VALUES (?, ?, ?, ?)", {account, level, name, characters.Dump()});
}

void EnsureProfile(Database& database, AccountId account)
{
    // A new player is called by what they typed into the game, or else by the start of their tag.
    std::string nick = SaveFacts(database, account)["name"].AsString();
    if (nick.empty() || !IsClean(nick))
        nick = "Player " +
               database.First("SELECT tag FROM accounts WHERE id = ?", {account})["tag"].AsString().substr(0, 4);
    database.Run("INSERT OR IGNORE INTO profiles (account, nick) VALUES (?, ?)", {account, nick});
}

int PlayerLevel(Database& database, AccountId account)
{
    const Json row = database.First("SELECT robot, robotlevel FROM profiles WHERE account = ?", {account});
    if (Int(row, "robot") != 0)
        return static_cast<int>(Int(row, "robotlevel"));
    // Bounded again, whatever the row holds.
    return std::clamp(SaveFacts(database, account)["level"].AsInt(1), 1, HighestLevel);
}

Json PlayerRecord(Service& service, AccountId account, std::int64_t score)
{
    Database& database = service.database;
    EnsureProfile(database, account);
    const Json row = database.First(
        "SELECT accounts.tag AS tag, nick, avatar, livesdonated, livesreceived, robot, seen, clan, name, badge"
        " FROM accounts JOIN profiles ON profiles.account = accounts.id"
        " LEFT JOIN members ON members.account = accounts.id LEFT JOIN clans ON clans.tag = clan"
        " WHERE accounts.id = ?",
        {account});
    const std::string tag = row["tag"].AsString(), clan = row["clan"].AsString();
    const bool online = Int(row, "robot") != 0 ? RobotDayScore(account, Now() / 3600) % 3 == 0
                                               : Now() - Int(row, "seen") < OnlineSeconds;
    int stars = 0;
    for (const auto& [level, best] : LevelStars(database, account))
        stars += best;
    return Json::Object({{"usertag", tag},
                         {"nick", row["nick"]},
                         {"avatar", row["avatar"]},
                         {"level", PlayerLevel(database, account)},
                         {"totalscore", score},
                         {"totalstars", stars},
                         {"livesdonated", Int(row, "livesdonated")},
                         {"livesreceived", Int(row, "livesreceived")},
                         {"facebookid", FacebookIdOf(database, account)},
                         {"fbavatarurl", service.Address() + "avatars/" + tag + ".png"},
                         {"clantag", clan},
                         {"clanname", row["name"]},
                         {"clanbadge", row["badge"]},
                         {"clanlevel", clan.empty() ? 0 : ClanLevel(database, clan)},
                         {"online", online ? 1 : 0}});
}

Json ProfileRecord(Service& service, AccountId viewer, AccountId account)
{
    Database& database = service.database;
    const Json player = PlayerRecord(service, account, TotalScore(database, account));
    const Json totals = database.First("SELECT count(*) AS attempts, coalesce(sum(won), 0) AS wins FROM results"
                                       " WHERE account = ?",
                                       {account});
    int threeStars = 0;
    for (const auto& [level, best] : LevelStars(database, account))
        threeStars += best >= 3 ? 1 : 0;
    const bool follows =
        !database.First("SELECT 1 AS yes FROM follows WHERE follower = ? AND followed = ?", {viewer, account}).IsNull();
    const bool followed =
        !database.First("SELECT 1 AS yes FROM follows WHERE follower = ? AND followed = ?", {account, viewer}).IsNull();
    const Json country = database.First("SELECT country FROM profiles WHERE account = ?", {account});
    const Json characters = Json::TryParse(SaveFacts(database, account)["characters"].AsString()).value_or(Json());
    return Json::Object({{"usertag", player["usertag"]},
                         {"nick", player["nick"]},
                         {"avatar", player["avatar"]},
                         {"level", player["level"]},
                         {"totalstars", player["totalstars"]},
                         {"totalattempts", Int(totals, "attempts")},
                         {"totalwins", Int(totals, "wins")},
                         {"totalscore", player["totalscore"]},
                         {"tristarwins", threeStars},
                         {"livesdonated", player["livesdonated"]},
                         {"livesreceived", player["livesreceived"]},
                         {"facebookid", player["facebookid"]},
                         {"fbavatarurl", player["fbavatarurl"]},
                         {"country", Int(country, "country")},
                         {"leaguelevel", 0},
                         {"leaguescore", 0},
                         {"bestlglevel", 0},
                         {"bestlgscore", 0},
                         {"startourrank", -1},
                         {"startourscore", 0},
                         {"beststrank", -1},
                         {"beststscore", 0},
                         {"clantag", player["clantag"]},
                         {"clanname", player["clanname"]},
                         {"clanbadge", player["clanbadge"]},
                         {"clanlevel", player["clanlevel"]},
                         {"relations", (follows ? 2 : 0) + (followed ? 1 : 0)},
                         {"npcstatlist", characters.IsArray() ? characters : Json::Array()}});
}

Json ClanRecord(Database& database, const std::string& clanTag)
{
    FounderOf(database, clanTag);
    const Json row = database.First("SELECT clans.*, accounts.tag AS foundertag FROM clans"
                                    " LEFT JOIN accounts ON accounts.id = founder WHERE clans.tag = ?",
                                    {clanTag});
    if (row.IsNull())
        return Json();
    const std::int64_t now = Now();
    const std::int64_t members =
        Int(database.First("SELECT count(*) AS n FROM members WHERE clan = ?", {clanTag}), "n");
    const auto helpsSince = [&](std::int64_t since) {
        return Int(database.First("SELECT count(*) AS n FROM helps WHERE clan = ? AND time >= ?", {clanTag, since}),
                   "n");
    };
    const int stored = static_cast<int>(Int(row, "status")), limit = static_cast<int>(Int(row, "maxmember"));
    const int month = ToInt(ClanScore(database, clanTag, MonthStart(now)));
    return Json::Object({{"clantag", clanTag},
                         {"name", row["name"]},
                         {"desc", row["desc"]},
                         {"badge", row["badge"]},
                         {"requiredlevel", Int(row, "requiredlevel")},
                         {"status", stored == 0 && members >= limit ? 3 : stored},
                         {"location", Int(row, "location")},
                         {"foundertag", row["foundertag"]},
                         {"createddate", DateText(Int(row, "created"))},
                         {"score", month},
                         {"level", ClanLevel(database, clanTag)},
                         {"totalhelps", helpsSince(0)},
                         {"weeklyhelps", helpsSince(WeekStart(now))},
                         {"member", members},
                         {"maxmember", limit},
                         {"seasonrank", 0},
                         {"seasoncore", month},
                         {"seasonhelps", helpsSince(MonthStart(now))},
                         {"clantourrank", -1},
                         {"clantourscore", 0},
                         {"bestctrank", -1},
                         {"bestctscore", 0}});
}

std::int64_t WeekStart(std::int64_t now)
{
    // 1970-01-01 was a Thursday; weeks start on Monday.
    const std::int64_t days = now / Day;
    return (days - (days + 3) % 7) * Day;
}

std::int64_t MonthStart(std::int64_t now)
{
    return (now / Day - (Utc(now).tm_mday - 1)) * Day;
}

std::int64_t PlayerScore(Database& database, AccountId account, std::int64_t since)
{
    if (IsRobot(database, account)) {
        std::int64_t score = 0;
        for (std::int64_t day = since / Day; day <= Now() / Day; ++day)
            score = std::min(score + RobotDayScore(account, day), HighestSum);
        return score;
    }
    // Added up as reals, which cannot overflow, each row within its bounds whatever was stored.
    return Int(database.First("SELECT CAST(min(total(min(max(score, 0), ?)), ?) AS INTEGER) AS score FROM results"
                              " WHERE account = ? AND won AND time >= ? AND level BETWEEN 1 AND ?",
                              {HighestCount, HighestSum, account, since, HighestLevel}),
               "score");
}

std::int64_t TotalScore(Database& database, AccountId account)
{
    return Int(database.First("SELECT CAST(min(total(best), ?) AS INTEGER) AS score FROM (SELECT"
                              " max(min(max(score, 0), ?)) AS best FROM results WHERE account = ? AND won AND level"
                              " BETWEEN 1 AND ? GROUP BY level)",
                              {HighestSum, HighestCount, account, HighestLevel}),
               "score");
}

std::int64_t ClanScore(Database& database, const std::string& clanTag, std::int64_t since)
{
    std::int64_t score = 0;
    for (const Json& member : database.Run("SELECT account FROM members WHERE clan = ?", {clanTag}))
        score = std::min(score + PlayerScore(database, Int(member, "account"), since), HighestSum);
    return score;
}

std::map<int, int> LevelStars(Database& database, AccountId account)
{
    std::map<int, int> stars;
    for (const Json& row : database.Run("SELECT level, max(min(max(stars, 0), 3)) AS stars FROM results"
                                        " WHERE account = ? AND won AND level BETWEEN 1 AND ? GROUP BY level",
                                        {account, HighestLevel}))
        stars[static_cast<int>(Int(row, "level"))] = static_cast<int>(Int(row, "stars"));
    return stars;
}

void TakeLevelResults(Database& database)
{
    const std::int64_t last = Int(database.First("SELECT last FROM results_taken"), "last");
    std::int64_t newest = last;
    for (const Json& row : database.Run("SELECT analytics_events.id AS id, account, time, record, accounts.id AS known"
                                        " FROM analytics_events LEFT JOIN accounts ON accounts.id = account"
                                        " WHERE analytics_events.id > ? AND NOT test ORDER BY analytics_events.id",
                                        {last})) {
        newest = Int(row, "id");
        // The records of a player who has removed their account since count for nobody.
        if (row["known"].AsString().empty())
            continue;
        const Json record = Json::TryParse(row["record"].AsString()).value_or(Json());
        if (record["eventname"].AsString() != LevelRecord)
            continue;
        // Only the main track's levels count; the other tracks number their levels on their own.
        if (RecordValues(record["stringmap"].AsString())["match3_type"] != "Default")
            continue;
        const auto values = RecordValues(record["longmap"].AsString());
        const auto number = [&](const char* key) {
            const auto found = values.find(key);
            return found == values.end() ? 0 : engine::TryParseInt64(found->second).value_or(0);
        };
        // A level that no player can reach counts for nothing; a score or stars beyond what a level gives count as
        // the most it gives.
        const std::int64_t level = number("level_id");
        if (level < 1 || level > HighestLevel)
            continue;
        database.Run("INSERT INTO results VALUES (?, ?, ?, ?, ?, ?)",
                     {Int(row, "account"), Int(row, "time") / 1000, level,
                      std::clamp<std::int64_t>(number("level_score"), 0, HighestCount),
                      std::clamp<std::int64_t>(number("level_stars"), 0, 3), number("complete") != 0 ? 1 : 0});
    }
    database.Run("REPLACE INTO results_taken VALUES (0, ?)", {newest});
}

std::string Tag(const Json& value, const char* what)
{
    const std::string tag = value.AsString();
    if (!value.IsString() || tag.empty() || tag.size() > LongestTag ||
        !std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c) != 0; }))
        throw Refusal{Refusal::BadRequest, fmt::format("{} is not a tag", what)};
    return tag;
}

std::string Text(const Json& value, const char* what, int longest, bool allowEmpty)
{
    const std::string text = value.AsString();
    if (!value.IsString() || (!allowEmpty && engine::IsBlank(text)))
        throw Refusal{Refusal::BadRequest, fmt::format("{} is missing", what)};
    if (!IsClean(text) || engine::Utf8Length(text) > longest)
        throw Refusal{Refusal::BadRequest, fmt::format("{} is too long or holds control characters", what)};
    return text;
}

int Number(const Json& value, const char* what, int lowest, int highest)
{
    if (!value.IsInteger() || value.AsInt64() < lowest || value.AsInt64() > highest)
        throw Refusal{Refusal::BadRequest, fmt::format("{} is not a number from {} to {}", what, lowest, highest)};
    return value.AsInt();
}

void CheckCaller(Accounts& accounts, AccountId caller, const Json& tag)
{
    if (tag.AsString() != accounts.TagOf(caller))
        throw Refusal{Refusal::Forbidden, "the request speaks for another player"};
}

void MisbehaveBefore(const std::string& path)
{
    Misbehave(Switch(path));
}

void MisbehaveAfter(const std::string& path)
{
    if (Switch(path) == "slow")
        std::this_thread::sleep_for(SlowAnswer);
}

void Post(Service& service, const std::string& path, Service::Handler handler)
{
    service.Post(path, [&service, path, handler](AccountId caller, const Json& body) {
        MisbehaveBefore(path);
        EnsureProfile(service.database, caller);
        service.database.Run("UPDATE profiles SET seen = ? WHERE account = ?", {Now(), caller});
        TakeLevelResults(service.database);
        Json answer = handler(caller, body);
        MisbehaveAfter(path);
        return answer;
    });
}

std::optional<std::string> ClaimOf(const Json& request)
{
    if (!request.Has("claimid"))
        return std::nullopt;
    const std::string claim = request["claimid"].AsString();
    const bool readable = !claim.empty() && claim.size() <= 64 && std::ranges::all_of(claim, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
    if (!readable)
        throw Refusal{Refusal::BadRequest, "the claim id is not readable"};
    return claim;
}

std::vector<std::pair<std::string, std::string>> ChatPairs(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : engine::Split(text, "@@")) {
        const size_t separator = piece.find("@;");
        if (separator != std::string::npos)
            pairs.emplace_back(piece.substr(0, separator), piece.substr(separator + 2));
    }
    return pairs;
}

std::string ChatValue(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view key)
{
    // A value ends at the next key separator, as the game reads it.
    const auto found = std::ranges::find(pairs, key, &std::pair<std::string, std::string>::first);
    return found == pairs.end() ? "" : found->second.substr(0, found->second.find("@;"));
}

std::string ChatText(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::string text;
    for (const auto& [key, value] : pairs)
        text += (text.empty() ? "" : "@@") + key + "@;" + value;
    return text;
}

} // namespace social
