#include "topics/Tournaments.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Social.h"
#include "topics/Topics.h"

using engine::Json;

namespace tournaments {

namespace {

constexpr std::int64_t Day = 86400, Week = 7 * Day;
constexpr int GroupLimit = 50;
/// Robots in the first group of each star tournament, unless the schedule file says otherwise.
constexpr int DefaultGroupRobots = 48;
/// A robot's stars of a day come from its score of that day.
constexpr std::int64_t ScorePerRobotStar = 500;
/// Where the tests move the tournament clock: {"shift": seconds, "robots": count}.
constexpr char ScheduleFile[] = "tournaments.json";

constexpr char StarKind[] = "STAR", ClanKind[] = "CLAN";

// The phases that the checks answer in "tagint".
constexpr int NoPhase = 0, NotEnrolled = 1, Running = 2, Ended = 3;

// The trigger kinds, as "triggertype" numbers them.
enum Trigger : int {
    EnrollStarTour = 1,
    EnrollClanTour = 2,
    CheckStarTour = 3,
    CheckClanTour = 4,
    ClaimStarTour = 5,
    ClaimClanTour = 6,
};

template <class Columns>
std::int64_t Int(const Columns& row, const char* column)
{
    return row[column].AsInt64();
}

Json Schedule()
{
    const auto text = engine::Files::Read(engine::DataFolder() + "/" + ScheduleFile);
    return text ? Json::TryParse(*text).value_or(Json()) : Json();
}

/// The tournaments' clock, in Unix seconds.
std::int64_t Clock()
{
    return NowMilliseconds() / 1000 + Schedule()["shift"].AsInt64(0);
}

int GroupRobots()
{
    return std::clamp(static_cast<int>(Schedule()["robots"].AsInt64(DefaultGroupRobots)), 0, GroupLimit - 1);
}

/// One week's tournament of a kind: it runs from Monday 00:00 UTC for seven days.
struct Tour {
    std::string id;
    std::int64_t start = 0, end = 0;
};

Tour TourAt(const char* kind, std::int64_t time)
{
    const std::int64_t start = social::WeekStart(time);
    const std::time_t seconds = start;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return {fmt::format("{}{:04}{:02}{:02}", kind, parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday), start,
            start + Week};
}

/// The tournament of an id as `TourAt` writes it; none for an id that names no day, as a row written by hand may.
std::optional<Tour> TourOfId(const std::string& id)
{
    constexpr size_t KindLength = 4, DateLength = 8;
    if (id.size() != KindLength + DateLength ||
        !std::ranges::all_of(id.substr(KindLength), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    const auto date = [&](size_t at, size_t length) { return std::stoi(id.substr(at, length)); };
    std::tm parts{};
    parts.tm_year = date(4, 4) - 1900;
    parts.tm_mon = date(8, 2) - 1;
    parts.tm_mday = date(10, 2);
    const std::int64_t start = timegm(&parts);
    return Tour{id, start, start + Week};
}

bool IsClaimed(Database& database, const std::string& tour, AccountId account)
{
    return !database.First("SELECT account FROM tour_claims WHERE tour = ? AND account = ?", {tour, account}).IsNull();
}

/// The place that a claim of the tournament was granted, or none when the player has not claimed it.
std::optional<std::int64_t> GrantedPlace(Database& database, const std::string& tour, AccountId account)
{
    const auto row = database.First("SELECT place FROM tour_claims WHERE tour = ? AND account = ?", {tour, account});
    return row.IsNull() ? std::nullopt : std::optional(Int(row, "place"));
}

/// A claim that names a tournament the player has claimed already gets that claim's grant again, marked as a
/// repeat: the game may have lost the first answer, and it pays a tournament once whatever the server answers.
std::optional<Json> RepeatedClaim(Database& database, int trigger, AccountId account, const Json& request)
{
    const Json& named = request["tagstring"];
    const std::string tour = named.IsString() ? named.AsString() : std::string();
    if (!tour.starts_with(trigger == ClaimStarTour ? StarKind : ClanKind))
        return std::nullopt;
    const auto place = GrantedPlace(database, tour, account);
    if (!place)
        return std::nullopt;
    return Json::Object()
        .Set("triggertype", trigger)
        .Set("tagbool", true)
        .Set("tagint", Ended)
        .Set("taglong", *place)
        .Set("tagstring", tour)
        .Set("tagrepeat", true);
}

/// The stars a player's saves gained from `from` until `to`.
std::int64_t SavedStars(Database& database, AccountId account, std::int64_t from, std::int64_t to)
{
    // Added up as reals, which cannot overflow, each gain within its bounds whatever was stored.
    return Int(database.First("SELECT CAST(min(total(min(max(stars, 0), ?)), ?) AS INTEGER) AS stars FROM star_gains"
                              " WHERE account = ? AND time >= ? AND time < ?",
                              {social::HighestCount, social::HighestSum, account, from, to}),
               "stars");
}

/// A robot plays through the day, so its stars of the day come in by the hour.
std::int64_t RobotStars(AccountId robot, std::int64_t from, std::int64_t to)
{
    // A count reaches back over one tournament at most, which is all that any entry covers: an entry written by hand
    // with a time long before would otherwise be counted day by day through millions of years.
    from = std::max(from, to - Week);
    std::int64_t stars = 0;
    for (std::int64_t day = from / Day; day * Day < to; ++day) {
        const std::int64_t dayStars = social::RobotDayScore(robot, day) / ScorePerRobotStar;
        const std::int64_t begin = std::max(from, day * Day), finish = std::min(to, (day + 1) * Day);
        stars += dayStars * (finish - day * Day) / Day - dayStars * (begin - day * Day) / Day;
    }
    return stars;
}

/// The stars gained from `from` until `to` (excluded), or until now.
std::int64_t StarsBetween(Database& database, AccountId account, std::int64_t from, std::int64_t to)
{
    to = std::min(to, Clock() + 1);
    if (to <= from)
        return 0;
    return social::IsRobot(database, account) ? RobotStars(account, from, to) : SavedStars(database, account, from, to);
}

// The star tournament.

struct StarEntry {
    Tour tour;
    int group = 0;
    std::int64_t joined = 0;
};

std::optional<StarEntry> StarEntryIn(Database& database, const std::string& tour, AccountId account)
{
    const auto row =
        database.First("SELECT grp, joined FROM tour_groups WHERE tour = ? AND account = ?", {tour, account});
    const auto ofId = TourOfId(tour);
    if (row.IsNull() || !ofId)
        return std::nullopt;
    return StarEntry{*ofId, static_cast<int>(Int(row, "grp")), Int(row, "joined")};
}

/// The tournament that the player's checks tell about: an ended one not yet claimed, else this week's.
std::optional<StarEntry> CurrentStarEntry(Database& database, AccountId account)
{
    const std::int64_t now = Clock();
    for (const auto& row : database.Run("SELECT tour FROM tour_groups WHERE account = ? AND tour LIKE 'STAR%'"
                                        " ORDER BY tour DESC",
                                        {account})) {
        const std::string tour = row["tour"].AsString();
        const auto ended = TourOfId(tour);
        if (ended && ended->end <= now && !IsClaimed(database, tour, account))
            return StarEntryIn(database, tour, account);
    }
    return StarEntryIn(database, TourAt(StarKind, now).id, account);
}

/// The group's entrants with their stars, best first; ties go to who joined first.
std::vector<std::pair<AccountId, std::int64_t>> GroupRanking(Database& database, const StarEntry& entry)
{
    std::vector<std::pair<AccountId, std::int64_t>> ranked;
    // An entrant whose account is gone (a row written without the database's checks) is no longer in the group.
    for (const auto& row : database.Run("SELECT account, joined FROM tour_groups JOIN accounts ON accounts.id = account"
                                        " WHERE tour = ? AND grp = ? ORDER BY joined, account",
                                        {entry.tour.id, entry.group})) {
        const AccountId account = Int(row, "account");
        ranked.emplace_back(account, StarsBetween(database, account, Int(row, "joined"), entry.tour.end));
    }
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<AccountId, std::int64_t>::second);
    return ranked;
}

int RankIn(const std::vector<std::pair<AccountId, std::int64_t>>& ranked, AccountId account)
{
    const auto found = std::ranges::find(ranked, account, &std::pair<AccountId, std::int64_t>::first);
    return found == ranked.end() ? -1 : static_cast<int>(found - ranked.begin());
}

/// A new group of the tournament; the first one starts with robots in it.
int OpenGroup(Database& database, const Tour& tour)
{
    const int group = static_cast<int>(Int(
        database.First("SELECT coalesce(max(grp), -1) + 1 AS grp FROM tour_groups WHERE tour = ?", {tour.id}), "grp"));
    if (group != 0)
        return group;
    for (const auto& robot :
         database.Run("SELECT account FROM profiles WHERE robot ORDER BY account LIMIT ?", {GroupRobots()}))
        database.Run("INSERT INTO tour_groups VALUES (?, ?, ?, ?)",
                     {tour.id, group, Int(robot, "account"), tour.start});
    return group;
}

StarEntry EnrolInStarTour(Database& database, AccountId account)
{
    const Tour tour = TourAt(StarKind, Clock());
    if (const auto entry = StarEntryIn(database, tour.id, account))
        return *entry;
    const auto open = database.First("SELECT grp FROM tour_groups WHERE tour = ? GROUP BY grp HAVING count(*) < ?"
                                     " ORDER BY grp LIMIT 1",
                                     {tour.id, GroupLimit});
    const int group = open.IsNull() ? OpenGroup(database, tour) : static_cast<int>(Int(open, "grp"));
    const std::int64_t now = Clock();
    database.Run("INSERT INTO tour_groups VALUES (?, ?, ?, ?)", {tour.id, group, account, now});
    return {tour, group, now};
}

Json StarAnswer(Database& database, int trigger, AccountId account, const std::optional<StarEntry>& entry)
{
    Json answer = Json::Object().Set("triggertype", trigger);
    if (!entry) {
        const Tour tour = TourAt(StarKind, Clock());
        return answer.Set("tagbool", false)
            .Set("tagint", NotEnrolled)
            .Set("taglong", tour.end)
            .Set("tagstring", tour.id + "_-1_-1");
    }
    const int rank = RankIn(GroupRanking(database, *entry), account);
    return answer.Set("tagbool", true)
        .Set("tagint", entry->tour.end <= Clock() ? Ended : Running)
        .Set("taglong", entry->tour.end)
        .Set("tagstring", fmt::format("{}_{}_{}", entry->tour.id, entry->group, rank));
}

Json ClaimStar(Database& database, AccountId account)
{
    const auto entry = CurrentStarEntry(database, account);
    Json answer = Json::Object().Set("triggertype", static_cast<int>(ClaimStarTour)).Set("tagbool", false);
    if (!entry || entry->tour.end > Clock() || IsClaimed(database, entry->tour.id, account))
        return answer;
    const int rank = RankIn(GroupRanking(database, *entry), account);
    database.Run("INSERT INTO tour_claims VALUES (?, ?, ?, ?)", {entry->tour.id, account, Clock(), rank});
    return answer.Set("tagbool", true)
        .Set("tagint", Ended)
        .Set("taglong", rank)
        .Set("tagstring", fmt::format("{}_{}_{}", entry->tour.id, entry->group, rank));
}

// The clan tournament.

/// The seed clans take part in every clan tournament from its start.
bool IsRobotClan(Database& database, const std::string& clan)
{
    const auto founder = database.First("SELECT founder FROM clans WHERE tag = ?", {clan});
    return !founder.IsNull() && social::IsRobot(database, Int(founder, "founder"));
}

/// When a member enrolled the clan in the tournament; none when nobody did.
std::optional<std::int64_t> ClanEnrolled(Database& database, const Tour& tour, const std::string& clan)
{
    const auto row = database.First("SELECT joined FROM tour_clans WHERE tour = ? AND clan = ?", {tour.id, clan});
    return row.IsNull() ? std::nullopt : std::optional(Int(row, "joined"));
}

/// Since when the clan's stars count in the tournament: the seed clans count from its start without enrolling.
std::optional<std::int64_t> ClanJoined(Database& database, const Tour& tour, const std::string& clan)
{
    if (clan.empty())
        return std::nullopt;
    if (const auto enrolled = ClanEnrolled(database, tour, clan))
        return enrolled;
    if (IsRobotClan(database, clan))
        return tour.start;
    return std::nullopt;
}

/// The clan tournament that the player's checks tell about: an ended one of the clan that the player has not claimed,
/// else this week's.
Tour CurrentClanTour(Database& database, AccountId account, const std::string& clan)
{
    const std::int64_t now = Clock();
    std::vector<Tour> ended;
    for (const auto& row : database.Run("SELECT tour FROM tour_clans WHERE clan = ? ORDER BY tour DESC", {clan}))
        if (const auto tour = TourOfId(row["tour"].AsString()))
            ended.push_back(*tour);
    // A player who joined the clan once a tournament had ended had no part in it, so that nobody claims the place of a
    // clan that they join after its end. A member whose joining was never noted (a data folder of an earlier server, a
    // row written by hand) counts as a member from before.
    const auto noted = database.First("SELECT time FROM clan_joins WHERE account = ? AND clan = ?", {account, clan});
    const std::int64_t joined = noted.IsNull() ? std::numeric_limits<std::int64_t>::min() : Int(noted, "time");
    for (const Tour& tour : ended)
        if (tour.end <= now && joined < tour.end && !IsClaimed(database, tour.id, account))
            return tour;
    return TourAt(ClanKind, now);
}

/// The clans that take part in the tournament, by tag, and since when their stars count.
std::map<std::string, std::int64_t> ClansIn(Database& database, const Tour& tour)
{
    std::map<std::string, std::int64_t> clans;
    for (const auto& row : database.Run("SELECT clan, joined FROM tour_clans JOIN clans ON clans.tag = clan"
                                        " WHERE tour = ?",
                                        {tour.id}))
        clans.emplace(row["clan"].AsString(), Int(row, "joined"));
    // Found from the few robots, not from every clan.
    for (const auto& row : database.Run("SELECT tag FROM profiles CROSS JOIN clans ON clans.founder = profiles.account"
                                        " WHERE profiles.robot"))
        clans.emplace(row["tag"].AsString(), tour.start);
    return clans;
}

std::string StarTerms(std::string text);

/// The stars of every clan that takes part, its members' as the list is asked for: the players' stored gains as they
/// are kept for each clan that entered, the seed clans' and the robots' apart.
std::vector<std::pair<std::string, std::int64_t>> ClanRanking(Database& database, const Tour& tour)
{
    const auto clans = ClansIn(database, tour);
    const std::int64_t to = std::min(tour.end, Clock() + 1);
    std::map<std::string, std::int64_t> stars;
    const auto add = [&](const std::string& clan, std::int64_t gained) {
        if (clans.contains(clan))
            stars[clan] = std::min(stars[clan] + gained, social::HighestSum);
    };
    const char* const gains = "SELECT m.clan AS clan, CAST(min(total(min(max(g.stars, 0), ?)), ?) AS INTEGER) AS stars"
                              " FROM members m JOIN accounts a ON a.id = m.account JOIN star_gains g ON"
                              " g.account = m.account AND g.time >= ? AND g.time < ? WHERE m.clan = ? AND NOT EXISTS"
                              " (SELECT 1 FROM profiles p WHERE p.account = m.account AND p.robot) GROUP BY m.clan";
    // The clans that entered, from their kept stars. Those count every gain until the tournament's end, so that the
    // gains dated after the tournaments' clock, which count only once their time has come, are taken off again.
    const bool gainsAhead =
        to < tour.end &&
        !database.First("SELECT 1 AS yes FROM star_gains WHERE time >= ? AND time < ? LIMIT 1", {to, tour.end})
             .IsNull();
    static const std::string keptAhead = StarTerms(
        "SELECT clan, CAST(min(max(stars - (SELECT total({gain}) FROM members A JOIN tour_clans T ON T.tour = S.tour "
        "AND"
        " T.clan = A.clan JOIN star_gains G ON G.account = A.account AND G.time >= T.joined AND G.time < {end}"
        " WHERE A.clan = S.clan AND G.time >= ? AND {human}), 0), ?) AS INTEGER) AS stars FROM tour_stars S"
        " WHERE tour = ?");
    for (const auto& row :
         gainsAhead ? database.Run(keptAhead.c_str(), {to, social::HighestSum, tour.id})
                    : database.Run("SELECT clan, CAST(min(max(stars, 0), ?) AS INTEGER) AS stars FROM tour_stars"
                                   " WHERE tour = ?",
                                   {social::HighestSum, tour.id}))
        add(row["clan"].AsString(), Int(row, "stars"));
    // The seed clans that nobody enrolled count from the start.
    for (const auto& [clan, joined] : clans)
        if (joined == tour.start &&
            database.First("SELECT clan FROM tour_clans WHERE tour = ? AND clan = ?", {tour.id, clan}).IsNull())
            for (const auto& row : database.Run(gains, {social::HighestCount, social::HighestSum, joined, to, clan}))
                add(clan, Int(row, "stars"));
    for (const auto& robot : database.Run("SELECT members.account AS account, clan FROM profiles JOIN members ON"
                                          " members.account = profiles.account WHERE robot")) {
        const auto joined = clans.find(robot["clan"].AsString());
        if (joined != clans.end() && to > joined->second)
            add(joined->first, RobotStars(Int(robot, "account"), joined->second, to));
    }
    std::vector<std::pair<std::string, std::int64_t>> ranked;
    for (const auto& [clan, joined] : clans)
        ranked.emplace_back(clan, stars[clan]);
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<std::string, std::int64_t>::second);
    return ranked;
}

Json ClanAnswer(Database& database, int trigger, AccountId account)
{
    const std::string clan = social::ClanOf(database, account);
    Json answer = Json::Object().Set("triggertype", trigger);
    if (clan.empty())
        return answer.Set("tagbool", false).Set("tagint", NoPhase).Set("taglong", 0).Set("tagstring", "");
    const Tour tour = CurrentClanTour(database, account, clan);
    const bool enrolled = ClanEnrolled(database, tour, clan).has_value();
    const auto ranked = ClanRanking(database, tour);
    const auto found = std::ranges::find(ranked, clan, &std::pair<std::string, std::int64_t>::first);
    const int rank = found == ranked.end() ? -1 : static_cast<int>(found - ranked.begin());
    return answer.Set("tagbool", enrolled)
        .Set("tagint", !enrolled             ? NotEnrolled
                       : tour.end <= Clock() ? Ended
                                             : Running)
        .Set("taglong", tour.end)
        .Set("tagstring", fmt::format("{}_{}_{}", tour.id, clan, rank));
}

Json EnrolClan(Database& database, AccountId account)
{
    const std::string clan = social::ClanOf(database, account);
    if (clan.empty())
        throw Refusal{Refusal::Forbidden, "the player is in no clan"};
    const Tour tour = TourAt(ClanKind, Clock());
    if (!ClanEnrolled(database, tour, clan))
        database.Run("INSERT INTO tour_clans VALUES (?, ?, ?)", {tour.id, clan, Clock()});
    return ClanAnswer(database, EnrollClanTour, account);
}

Json ClaimClan(Database& database, AccountId account)
{
    const std::string clan = social::ClanOf(database, account);
    Json answer = Json::Object().Set("triggertype", static_cast<int>(ClaimClanTour)).Set("tagbool", false);
    if (clan.empty())
        return answer;
    const Tour tour = CurrentClanTour(database, account, clan);
    if (tour.end > Clock() || !ClanEnrolled(database, tour, clan) || IsClaimed(database, tour.id, account))
        return answer;
    const auto ranked = ClanRanking(database, tour);
    const auto found = std::ranges::find(ranked, clan, &std::pair<std::string, std::int64_t>::first);
    const std::int64_t place = found == ranked.end() ? -1 : found - ranked.begin();
    database.Run("INSERT INTO tour_claims VALUES (?, ?, ?, ?)", {tour.id, account, Clock(), place});
    return answer.Set("tagbool", true)
        .Set("tagint", Ended)
        .Set("taglong", place)
        .Set("tagstring", tour.id + "_" + clan);
}

Json RemoteTrigger(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    social::CheckCaller(service.accounts, caller, request["myusertag"]);
    const int trigger = social::Number(request["triggertype"], "the trigger", EnrollStarTour, ClaimClanTour);
    Json answer;
    switch (trigger) {
    case EnrollStarTour:
        // The enrolment is this week's, but the answer is the check's: an ended tournament that the player has not
        // claimed keeps its past end until the claim, so that the game still finishes it and shows its claim.
        EnrolInStarTour(database, caller);
        answer = StarAnswer(database, trigger, caller, CurrentStarEntry(database, caller));
        break;
    case CheckStarTour: answer = StarAnswer(database, trigger, caller, CurrentStarEntry(database, caller)); break;
    case ClaimStarTour:
        answer = RepeatedClaim(database, trigger, caller, request).value_or(Json());
        if (answer.IsNull())
            answer = ClaimStar(database, caller);
        break;
    case EnrollClanTour: answer = EnrolClan(database, caller); break;
    case CheckClanTour: answer = ClanAnswer(database, trigger, caller); break;
    case ClaimClanTour:
        answer = RepeatedClaim(database, trigger, caller, request).value_or(Json());
        if (answer.IsNull())
            answer = ClaimClan(database, caller);
        break;
    default: break;
    }
    const std::string tag = request["myusertag"].AsString();
    return Data(answer.Set("myusertag", tag)
                    .Set("myclantag", social::ClanOf(database, caller))
                    .Set("someoneusertag", request["someoneusertag"].AsString()));
}

/// The stars that a save holds, within what the game counts.
std::int64_t StarsOf(const Json& state)
{
    for (const Json& currency : state["progressData"]["Currencys"].Items())
        if (currency["type"].AsInt64(-1) == 0)
            return std::clamp<std::int64_t>(currency["value"].AsInt64(0), 0, social::HighestCount);
    return 0;
}

Json Rows(Service& service, const std::vector<std::pair<AccountId, std::int64_t>>& ranked, int listType)
{
    Json players = Json::Array();
    for (const auto& [account, stars] : ranked)
        players.Add(social::PlayerRecord(service, account, stars));
    return social::ListAnswer("arrfriendinfo", std::move(players), listType);
}

// The stars of each clan in each tournament that it entered, kept by the database itself as gains, members and entries
// come and go, whoever writes them, so that a ranking reads one row for each clan instead of all its members' gains.
// A gain counts for a clan's entry when its player is a member who is not a robot, and it falls between the clan's
// entry and the tournament's end.

/// The terms of the kept stars: `{end}` the end of tournament `T`, `{gain}` what gain `G` counts for, and `{human}`
/// whether account `A` is a player.
std::string StarTerms(std::string text)
{
    text = engine::Replace(text, "{end}",
                           "(unixepoch(substr(T.tour, 5, 4) || '-' || substr(T.tour, 9, 2) || '-' ||"
                           " substr(T.tour, 11, 2)) + 604800)");
    text = engine::Replace(text, "{gain}", fmt::format("min(max(G.stars, 0), {})", social::HighestCount));
    return engine::Replace(text, "{human}",
                           "(EXISTS (SELECT 1 FROM accounts WHERE id = A.account) AND NOT EXISTS"
                           " (SELECT 1 FROM profiles WHERE account = A.account AND robot))");
}

std::string Named(std::string text, std::string_view tour, std::string_view gain, std::string_view member)
{
    text = engine::Replace(text, "T.", std::string(tour) + ".");
    text = engine::Replace(text, "G.", std::string(gain) + ".");
    return engine::Replace(text, "A.", std::string(member) + ".");
}

/// A gain `G` counts for the entries of its player's clan, or no longer does (`sign` "-").
std::string CountGain(std::string_view gain, std::string_view sign)
{
    return Named(
        StarTerms(fmt::format("UPDATE tour_stars SET stars = stars {} {{gain}} WHERE {{human}} AND (tour, clan) IN"
                              " (SELECT T.tour, T.clan FROM members JOIN tour_clans T ON T.clan = members.clan WHERE"
                              " members.account = G.account AND G.time >= T.joined AND G.time < {{end}});",
                              sign)),
        "T", gain, gain);
}

/// A member `A` brings their gains to each entry of the clan, or takes them away.
std::string CountMember(std::string_view member, std::string_view sign)
{
    return Named(StarTerms(fmt::format(
                     "UPDATE tour_stars SET stars = stars {} (SELECT total({{gain}}) FROM tour_clans T, star_gains G"
                     " WHERE T.tour = tour_stars.tour AND T.clan = tour_stars.clan AND G.account = A.account AND"
                     " G.time >= T.joined AND G.time < {{end}}) WHERE clan = A.clan AND {{human}};",
                     sign)),
                 "T", "G", member);
}

/// The gains of account `account` count for the entries of its clan `times` over, whatever its profile says: for a
/// player who is made a robot, or no longer one.
std::string CountAccount(std::string_view account, std::string_view times)
{
    return StarTerms(fmt::format(
        "UPDATE tour_stars SET stars = stars + ({1}) * (SELECT total({{gain}}) FROM tour_clans T, star_gains"
        " G WHERE T.tour = tour_stars.tour AND T.clan = tour_stars.clan AND G.account = {0} AND"
        " G.time >= T.joined AND G.time < {{end}}) WHERE clan = (SELECT clan FROM members WHERE"
        " account = {0}) AND EXISTS (SELECT 1 FROM accounts WHERE id = {0});",
        account, times));
}

/// An entry `T` starts with what its clan's members gained since.
std::string CountEntry(std::string_view entry)
{
    return Named(StarTerms("INSERT OR REPLACE INTO tour_stars SELECT T.tour, T.clan, (SELECT total({gain}) FROM"
                           " members A JOIN star_gains G ON G.account = A.account AND G.time >= T.joined AND"
                           " G.time < {end} WHERE A.clan = T.clan AND {human});"),
                 entry, "G", "A");
}

/// Needs the tables of the social topics.
void AddKeptStars(Database& database)
{
    // The seed clans, which take part without entering, are found by their founders.
    database.Run("CREATE INDEX IF NOT EXISTS clans_of_founder ON clans (founder)");
    const bool earlier = database.First("SELECT name FROM sqlite_master WHERE name = 'tour_stars'").IsNull();
    database.Run("CREATE TABLE IF NOT EXISTS tour_stars (tour TEXT NOT NULL, clan TEXT NOT NULL, stars REAL NOT NULL,"
                 " PRIMARY KEY (tour, clan))");
    // A gain or a member finds the entries of its clan.
    database.Run("CREATE INDEX IF NOT EXISTS tour_stars_of_clan ON tour_stars (clan)");
    database.Run("CREATE INDEX IF NOT EXISTS tour_clans_of_clan ON tour_clans (clan, tour)");
    // The gains dated after the tournaments' clock are found at once.
    database.Run("CREATE INDEX IF NOT EXISTS star_gains_by_time ON star_gains (time)");
    const std::string dropEntry = "DELETE FROM tour_stars WHERE tour = OLD.tour AND clan = OLD.clan;";
    // Made anew at each start, so that they always do what this server does.
    const std::pair<const char*, std::string> triggers[] = {
        {"star_gains_added AFTER INSERT ON star_gains", CountGain("NEW", "+")},
        {"star_gains_removed AFTER DELETE ON star_gains", CountGain("OLD", "-")},
        {"star_gains_changed AFTER UPDATE ON star_gains", CountGain("OLD", "-") + CountGain("NEW", "+")},
        {"members_entered AFTER INSERT ON members", CountMember("NEW", "+")},
        {"members_left AFTER DELETE ON members", CountMember("OLD", "-")},
        {"members_moved AFTER UPDATE ON members", CountMember("OLD", "-") + CountMember("NEW", "+")},
        {"tour_clans_added AFTER INSERT ON tour_clans", CountEntry("NEW")},
        {"tour_clans_removed AFTER DELETE ON tour_clans", dropEntry},
        {"tour_clans_changed AFTER UPDATE ON tour_clans", dropEntry + " " + CountEntry("NEW")},
        // A robot's gains count for nobody; a profile is made, removed or changed by hand too.
        {"profiles_flagged AFTER INSERT ON profiles WHEN NEW.robot", CountAccount("NEW.account", "-1")},
        {"profiles_unflagged AFTER DELETE ON profiles WHEN OLD.robot", CountAccount("OLD.account", "1")},
        {"profiles_reflagged AFTER UPDATE OF account, robot ON profiles",
         CountAccount("OLD.account", "CASE WHEN OLD.robot THEN 1 ELSE 0 END") +
             CountAccount("NEW.account", "CASE WHEN NEW.robot THEN -1 ELSE 0 END")},
        // Before its member row and gains go with it, as only the gains of an account that is there count.
        {"accounts_leaving BEFORE DELETE ON accounts",
         engine::Replace(
             engine::Replace(CountMember("A", "-"), "A.clan", "(SELECT clan FROM members WHERE account = A.account)"),
             "A.account", "OLD.id")},
    };
    database.Transaction([&] {
        database.KeepTriggers(triggers);
        // A data folder of an earlier server gets the stars of its entries at its first start.
        if (earlier)
            database.Run(Named(StarTerms("INSERT INTO tour_stars SELECT T.tour, T.clan, (SELECT total({gain}) FROM"
                                         " members A JOIN star_gains G ON G.account = A.account AND"
                                         " G.time >= T.joined AND G.time < {end} WHERE A.clan = T.clan AND"
                                         " {human}) FROM tour_clans T"),
                               "T", "G", "A")
                             .c_str());
    });
}

} // namespace

void AddTables(Database& database)
{
    database.Run(
        "CREATE TABLE IF NOT EXISTS tour_groups (tour TEXT NOT NULL, grp INTEGER NOT NULL, account INTEGER"
        " NOT NULL REFERENCES accounts ON DELETE CASCADE, joined INTEGER NOT NULL, PRIMARY KEY (tour, account))");
    database.Run("CREATE TABLE IF NOT EXISTS tour_clans (tour TEXT NOT NULL, clan TEXT NOT NULL, joined INTEGER NOT"
                 " NULL, PRIMARY KEY (tour, clan))");
    database.Run("CREATE TABLE IF NOT EXISTS tour_claims (tour TEXT NOT NULL, account INTEGER NOT NULL REFERENCES"
                 " accounts ON DELETE CASCADE, time INTEGER NOT NULL, place INTEGER NOT NULL DEFAULT -1,"
                 " PRIMARY KEY (tour, account))");
    // A data folder of an earlier server has its claims without the place granted.
    if (database.First("SELECT name FROM pragma_table_info('tour_claims') WHERE name = 'place'").IsNull())
        database.Run("ALTER TABLE tour_claims ADD COLUMN place INTEGER NOT NULL DEFAULT -1");
    database.Run("CREATE TABLE IF NOT EXISTS star_gains (account INTEGER NOT NULL REFERENCES accounts ON DELETE"
                 " CASCADE, time INTEGER NOT NULL, stars INTEGER NOT NULL)");
    database.Run("CREATE INDEX IF NOT EXISTS star_gains_of_account ON star_gains (account, time)");
    database.Run("CREATE INDEX IF NOT EXISTS tour_groups_of_account ON tour_groups (account, tour)");
    // The stars of each account's stored save, by the save's date, so that the next save need not read it again.
    database.Run("CREATE TABLE IF NOT EXISTS saved_stars (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE"
                 " CASCADE, date INTEGER NOT NULL, stars INTEGER NOT NULL)");
    database.Run("CREATE TABLE IF NOT EXISTS clan_joins (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE"
                 " CASCADE, clan TEXT NOT NULL, time INTEGER NOT NULL)");
}

void TakeClanJoin(Database& database, AccountId account, const std::string& clanTag)
{
    database.Run("REPLACE INTO clan_joins VALUES (?, ?, ?)", {account, clanTag, Clock()});
}

std::optional<std::int64_t> StoredStars(Database& database, AccountId account, std::int64_t date)
{
    const auto kept = database.First("SELECT stars FROM saved_stars WHERE account = ? AND date = ?", {account, date});
    if (!kept.IsNull())
        return kept["stars"].AsInt64();
    // A save of an earlier server, or one written by hand, is read; one that cannot be read starts the count anew.
    const Json stored =
        Json::TryParse(database.First("SELECT state FROM saves WHERE account = ?", {account})["state"].AsString())
            .value_or(Json());
    return stored.IsNull() ? std::nullopt : std::optional(StarsOf(stored));
}

void TakeSavedStars(Database& database, AccountId account, std::int64_t date, std::optional<std::int64_t> previous,
                    const Json& state)
{
    const std::int64_t stars = StarsOf(state);
    database.Run("REPLACE INTO saved_stars VALUES (?, ?, ?)", {account, date, stars});
    // The first save stored is where the count starts.
    if (!previous)
        return;
    const std::int64_t gained = stars - *previous;
    if (gained > 0)
        database.Run("INSERT INTO star_gains VALUES (?, ?, ?)", {account, Clock(), gained});
}

Json StarGroupList(Service& service, AccountId caller, int listType)
{
    const auto entry = CurrentStarEntry(service.database, caller);
    return Rows(service,
                entry ? GroupRanking(service.database, *entry) : std::vector<std::pair<AccountId, std::int64_t>>(),
                listType);
}

Json ClanList(Service& service, AccountId caller, int listType)
{
    Database& database = service.database;
    const Tour tour = CurrentClanTour(database, caller, social::ClanOf(database, caller));
    const auto ranked = ClanRanking(database, tour);
    std::vector<std::string> tags;
    for (const auto& [clan, stars] : ranked)
        tags.push_back(clan);
    std::vector<Json> records = social::ClanRecords(database, tags);
    Json clans = Json::Array();
    for (size_t rank = 0; rank < ranked.size(); ++rank) {
        const int score =
            static_cast<int>(std::min<std::int64_t>(ranked[rank].second, std::numeric_limits<int>::max()));
        records[rank].Set("score", score).Set("clantourscore", score).Set("clantourrank", static_cast<int>(rank));
        clans.Add(std::move(records[rank]));
    }
    return social::ListAnswer("arrclaninfo", std::move(clans), listType);
}

Json MemberList(Service& service, AccountId caller, const std::string& clanTag, int listType)
{
    Database& database = service.database;
    const Tour tour = CurrentClanTour(database, caller, social::ClanOf(database, caller));
    const auto joined = ClanJoined(database, tour, clanTag);
    std::vector<std::pair<AccountId, std::int64_t>> ranked;
    for (const auto& member :
         database.Run("SELECT account FROM members JOIN accounts ON accounts.id = account WHERE clan = ?"
                      " ORDER BY joined, account",
                      {clanTag})) {
        const AccountId account = Int(member, "account");
        ranked.emplace_back(account, joined ? StarsBetween(database, account, *joined, tour.end) : 0);
    }
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<AccountId, std::int64_t>::second);
    return Rows(service, ranked, listType);
}

} // namespace tournaments

void AddTournaments(Service& service)
{
    social::AddTables(service.database);
    tournaments::AddTables(service.database);
    tournaments::AddKeptStars(service.database);
    social::Post(service, "social.remotetrigger", std::bind_front(tournaments::RemoteTrigger, std::ref(service)));
}
