/*
 * Keeps the stored data behind the social topics and builds the records they answer with.
 * AddTables makes the tables, and SQL triggers built from text templates then keep the ranking
 * sums in step with each insert, update and delete, so readers such as TotalScore and ClanRecords
 * look sums up instead of adding them. Post wraps a handler: it makes the caller's profile, notes
 * when they were seen, and lets TakeLevelResults turn reported events into result rows, which fire
 * those triggers before the handler reads anything. Robots stay outside the kept sums, and their
 * scores are worked out on request. The remaining functions check client input and take chat texts
 * apart or join them.
 */
#include "topics/Social.h"

#include <charconv>
#include <cmath>

#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Topics.h"

using engine::Json;

namespace social {

namespace {

// Seconds in a day. Dividing a time by it gives the day number since 1970, on which WeekStart,
// MonthStart and the robots' scores work.
constexpr std::int64_t Day = 86400;
constexpr auto SlowAnswer = std::chrono::seconds(5);
/// A player who asked anything within this many seconds counts as online.
constexpr std::int64_t OnlineSeconds = 300;
// LongestTag is compared with a size in bytes, which for letters and digits is the same as
// characters. LongestNick counts characters and cuts the name taken from a save.
constexpr int LongestTag = 24, LongestNick = 15;
/// The town characters that a profile shows at most; the game has far fewer.
constexpr size_t MostCharacters = 100;
// A clan starts at level 1 and gains one for each 25 helps, up to 10: 24 helps give level 1, 25
// give level 2, and from 225 on it stays at 10.
constexpr int HelpsPerClanLevel = 25, HighestClanLevel = 10;
/// The kinds of the kept counts of a clan's helps: those of a month and of a week (by its start), all of them, and
/// those dated since 1970.
constexpr int MonthHelps = 0, WeekHelps = 1, AllHelps = 2, DatedHelps = 3;
/// The level records of the back office that carry a level's result.
constexpr char LevelRecord[] = "level_attempts";
// U+FFFD, which UTF-8 decoders commonly put in place of bytes that form no character. IsClean
// refuses it, so a text that really holds this character is refused as well.
constexpr char32_t ReplacementCharacter = 0xFFFD;

std::int64_t Now()
{
    return NowMilliseconds() / 1000;
}

// Reads a column as a 64-bit number from a looked-up row or from one of a result list. Callers
// also use it on a lookup that may have found nothing and count on 0 there, as for a player
// without a row in total_scores.
template <class Columns>
std::int64_t Int(const Columns& row, const char* column)
{
    return row[column].AsInt64();
}

// Uses gmtime_r, which fills the caller's own struct; plain gmtime hands out a shared one that
// another thread could overwrite.
std::tm Utc(std::int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return parts;
}

std::string DateText(std::int64_t seconds)
{
    // tm_year counts from 1900 and tm_mon from 0, hence the additions: 0 seconds gives
    // "1970-01-01".
    const std::tm parts = Utc(seconds);
    return fmt::format("{:04}-{:02}-{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

/// The values of a record's "key:value,key:value" text.
std::map<std::string, std::string> RecordValues(std::string_view text)
{
    std::map<std::string, std::string> values;
    for (const std::string& entry : engine::Split(text, ',')) {
        // Only the first colon separates, so a value may hold more of them. An entry without a
        // colon is skipped, and emplace keeps the first value of a repeated key: "a:1,b,a:2" gives
        // just a = "1".
        const size_t colon = entry.find(':');
        if (colon != std::string::npos)
            values.emplace(entry.substr(0, colon), entry.substr(colon + 1));
    }
    return values;
}

/// What the lists read of the player's stored save; empty for a player without one.
Database::Row SaveFacts(Database& database, AccountId account)
{
    return database.First("SELECT level, name, characters FROM save_facts WHERE account = ?", {account});
}

// Looks at the id in the profile row first, which is how robots carry one, and then at the
// account's linked identity. The answer is 0 when neither gives a number.
std::int64_t FacebookIdOf(Database& database, AccountId account)
{
    const auto row = database.First("SELECT facebookid FROM profiles WHERE account = ?", {account});
    if (const std::int64_t robotId = Int(row, "facebookid"))
        return robotId;
    const auto identity =
        database.First("SELECT id FROM identities WHERE service = 'facebook' AND account = ?", {account});
    return engine::TryParseInt64(identity["id"].AsString()).value_or(0);
}

// Reads the count of all helps, which is kept under start 0. ClanRecords works the level out with
// the same formula from its own reading, so the two have to change together, or a player's
// "clanlevel" would differ from the clan's "level".
int ClanLevel(Database& database, const std::string& clanTag)
{
    const std::int64_t helps = Int(
        database.First("SELECT helps FROM clan_helps WHERE clan = ? AND kind = ? AND start = 0", {clanTag, AllHelps}),
        "helps");
    return static_cast<int>(std::min<std::int64_t>(1 + helps / HelpsPerClanLevel, HighestClanLevel));
}

/// Whole characters, none of them a control character.
bool IsClean(std::string_view text)
{
    return std::ranges::none_of(engine::DecodeUtf8(text),
                                [](char32_t c) { return c < 0x20 || c == 0x7F || c == ReplacementCharacter; });
}

/// A number as a record may hold it: whole in decimals of any length, with an exponent or a fraction ("1e9"), or in
/// hexadecimals ("0x7fffffff"). One beyond 64 bits reads as the largest (or smallest) that 64 bits hold, and a fraction
/// is cut off, so that the bounds of what it counts for still apply. None for text that is no number.
std::optional<std::int64_t> WholeNumber(std::string_view text)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    const std::string trimmed = engine::Trim(text);
    const bool negative = trimmed.starts_with('-');
    // The bool is used as the start position, 0 or 1, so exactly one leading sign is cut off. The
    // checks below then see the bare number, while `trimmed` keeps the sign for the parsers.
    const std::string_view magnitude = std::string_view(trimmed).substr(negative || trimmed.starts_with('+'));
    if (magnitude.empty())
        return std::nullopt;
    // A run of digits that TryParseInt64 does not take counts as too large for 64 bits, so it
    // becomes the limit on its side of zero rather than no number.
    if (std::ranges::all_of(magnitude, [](char c) { return c >= '0' && c <= '9'; }))
        return engine::TryParseInt64(trimmed).value_or(negative ? Smallest : Largest);
    if (magnitude.size() > 2 && (magnitude.starts_with("0x") || magnitude.starts_with("0X"))) {
        const std::string_view digits = magnitude.substr(2);
        std::uint64_t value = 0;
        // from_chars knows no "0x" prefix, which is why it was cut off. It also stops quietly at
        // the first character that is no digit, so the end must be compared: "0x12g" is refused.
        // On overflow it still runs through all the digits, which lets a too long but well-formed
        // number pass on to the limit below.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (end != digits.data() + digits.size() || (error != std::errc() && error != std::errc::result_out_of_range))
            return std::nullopt;
        // A value that fits 64 bits unsigned but not signed is caught here before the cast:
        // 0xffffffffffffffff becomes the largest number instead of -1.
        if (error == std::errc::result_out_of_range || value > static_cast<std::uint64_t>(Largest))
            return negative ? Smallest : Largest;
        return negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    }
    // Only digits, a point and an exponent: no words such as "inf" or "nan".
    if (!std::ranges::all_of(magnitude, [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
        }))
        return std::nullopt;
    const auto real = engine::TryParseDouble(trimmed);
    if (!real || !std::isfinite(*real))
        return std::nullopt;
    // As a double, the largest 64-bit number rounds up to 2^63, which no longer fits. The
    // comparison therefore has to be ">=": with ">" a value of exactly 2^63 would reach the cast
    // below, which is undefined for it.
    if (*real >= static_cast<double>(Largest))
        return Largest;
    if (*real <= static_cast<double>(Smallest))
        return Smallest;
    // The cast cuts towards zero: "1.9" gives 1 and "-1.9" gives -1.
    return static_cast<std::int64_t>(*real);
}

/// Characters that show nothing, or turn the text around them, and that no name needs.
bool IsInvisible(char32_t c)
{
    // The range from 0x200B to 0x200F includes the two joiners 0x200C and 0x200D, so IsPlainName
    // has to let the permitted joiners pass before it asks here.
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF9 && c <= 0xFFFB) ||
           (c >= 0xE0000 && c <= 0xE007F);
}

// Blank characters that are allowed within a name but do not make it visible. 0x2800, the empty
// Braille pattern, is among them: Unicode does not class it as a space, yet it draws no dots.
bool IsSpace(char32_t c)
{
    return c == ' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x2800 || c == 0x3000;
}

/// A name that shows as what it is: it has something to see, and nothing invisible or that turns text around. Joiners
/// stay where they join two letters of a script that uses them, or the parts of an emoji.
bool IsPlainName(std::string_view text)
{
    const std::u32string characters = engine::DecodeUtf8(text);
    bool visible = false;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        const bool joiner = c == 0x200C || c == 0x200D;
        // A joiner needs a neighbour on both sides, neither of them ASCII nor blank. Between "a"
        // and "b", or at either end of the name, it falls through to IsInvisible and the name is
        // refused.
        const bool joins = joiner && i > 0 && i + 1 < characters.size() && characters[i - 1] > 0x7F &&
                           characters[i + 1] > 0x7F && !IsSpace(characters[i - 1]) && !IsSpace(characters[i + 1]);
        if (joins)
            continue;
        // 0x80 to 0x9F are control characters too, but IsClean stops at 0x7F and lets them
        // through, so they are refused here.
        if (IsInvisible(c) || (c >= 0x80 && c <= 0x9F))
            return false;
        visible = visible || !IsSpace(c);
    }
    // Still false for an empty text and for one of nothing but blanks, so neither is a plain name.
    return visible;
}

// Fits a sum, which may go up to 2^53, into the int that a record carries: negative values become
// 0 and larger ones stop at the int's maximum instead of wrapping.
int ToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// The sums that the rankings read, kept by the database itself as results and members come and go, whoever writes
// them: each list then reads its first rows in order instead of adding up every player's results.
//
// - level_bests: the best score and stars of each level that a player won; total_scores: their sums.
// - period_scores: a player's scores of a month (kind 0) or week (kind 1) from its start, with the player's country.
//   Robots play on their own and have none.
// - clan_scores: the sums of the members' period scores; a member brings theirs along and takes them away again.
//
// Every value counts within the bounds that a result holds to, as the lists always read them.

/// What a result row `R` counts for, and the starts of its month and week.
std::string ResultTerms(std::string_view text, std::string_view row)
{
    // The order of the replacements matters. {counts} brings in {level}, {score} brings in
    // {count}, and {periods} brings in {month} and {week}, so each of these is replaced after the
    // term that holds it. Nearly all of them bring in "R.", which is therefore swapped for the
    // real row name last. That swap is plain text replacement, so a template must not hold "R." in
    // any other sense.
    std::string terms = engine::Replace(text, "{counts}", "R.won AND R.level BETWEEN 1 AND {level}");
    terms = engine::Replace(terms, "{score}", "min(max(R.score, 0), {count})");
    terms = engine::Replace(terms, "{stars}", "min(max(R.stars, 0), 3)");
    terms = engine::Replace(terms, "{periods}", "(SELECT 0 AS kind, {month} AS start UNION ALL SELECT 1, {week})");
    // The start of the result's month in UTC, as MonthStart gives it; a time that SQLite cannot
    // read as a date counts for start 0. The sums are written under this start and looked up under
    // MonthStart's, so the two must agree.
    terms = engine::Replace(terms, "{month}",
                            "coalesce(unixepoch(CAST(R.time AS INTEGER), 'unixepoch', 'start of month'), 0)");
    // The same formula as WeekStart, and it must stay so. The casts make both divisions
    // whole-number ones: time 1000000 is day 11, (11 + 3) % 7 is 0, so the week starts at 11 *
    // 86400 = 950400, a Monday.
    terms = engine::Replace(terms, "{week}",
                            "(CAST(R.time AS INTEGER) / 86400 - (CAST(R.time AS INTEGER) / 86400 + 3) % 7) * 86400");
    // An account without a profile row is no robot, so its results count for the period sums.
    terms = engine::Replace(terms, "{robot}", "EXISTS (SELECT 1 FROM profiles WHERE account = R.account AND robot)");
    terms = engine::Replace(terms, "{level}", std::to_string(HighestLevel));
    terms = engine::Replace(terms, "{count}", std::to_string(HighestCount));
    return engine::Replace(terms, "R.", std::string(row) + ".");
}

/// A result counts: its level's best, and the sums of its player, and of their clan, for its month and week.
std::string AddResult(std::string_view row)
{
    // The total grows by what the result adds to the level's best, so it must be updated before
    // level_bests is. With a best of 500, a result of 700 adds 200 and then becomes the best; a
    // later 300 adds nothing. Score and stars have separate bests that may come from different
    // results. Period and clan sums take the full score of each counted win, repeated levels
    // included. A player without a profile gets country 240 until the profiles_added trigger sets
    // the real one.
    return ResultTerms(
        "INSERT INTO total_scores SELECT R.account, 0, 0 WHERE {counts} ON CONFLICT DO NOTHING;"
        " UPDATE total_scores SET"
        " score = score + max({score} - coalesce((SELECT score FROM level_bests WHERE account = R.account AND"
        " level = R.level), 0), 0),"
        " stars = stars + max({stars} - coalesce((SELECT stars FROM level_bests WHERE account = R.account AND"
        " level = R.level), 0), 0)"
        " WHERE account = R.account AND {counts};"
        " INSERT INTO level_bests SELECT R.account, R.level, {score}, {stars} WHERE {counts}"
        " ON CONFLICT DO UPDATE SET score = max(score, excluded.score), stars = max(stars, excluded.stars);"
        " INSERT INTO period_scores SELECT R.account, kind, start,"
        " coalesce((SELECT country FROM profiles WHERE account = R.account), 240), {score} FROM {periods}"
        " WHERE {counts} AND NOT {robot} ON CONFLICT DO UPDATE SET score = score + excluded.score;"
        " INSERT INTO clan_scores SELECT clan, kind, start, {score} FROM members, {periods}"
        " WHERE members.account = R.account AND {counts} AND NOT {robot}"
        " ON CONFLICT DO UPDATE SET score = score + excluded.score;",
        row);
}

/// A result no longer counts. Once its player's account is gone, so are all their sums, at once.
std::string RemoveResult(std::string_view row)
{
    // The best of the player's other results of that level.
    const std::string bestScore = "(SELECT max(min(max(score, 0), {count})) FROM results WHERE account = R.account AND"
                                  " level = R.level AND won)";
    // Looked up apart from the best score, as AddResult also keeps the two apart. The removed row
    // has already left the table when the trigger runs, so these queries see what remains.
    const std::string bestStars = "(SELECT max(min(max(stars, 0), 3)) FROM results WHERE account = R.account AND"
                                  " level = R.level AND won)";
    // Undoes AddResult. The total swaps the old best for the remaining one before level_bests
    // changes, as it needs the old value: with results of 700 and 500, removing the 700 takes 700
    // off and adds 500. The level's row goes once no win is left. On an update the table already
    // holds the new row, so the remaining best may include it; AddResult, which runs next, then
    // finds a difference of 0 and does not count it twice.
    std::string text =
        "UPDATE period_scores SET score = score - {score} WHERE account = R.account AND (kind, start) IN"
        " (SELECT kind, start FROM {periods}) AND {counts} AND {live};"
        " UPDATE clan_scores SET score = score - {score} WHERE clan IN (SELECT clan FROM members WHERE account ="
        " R.account) AND (kind, start) IN (SELECT kind, start FROM {periods}) AND {counts} AND NOT {robot} AND {live};"
        " UPDATE total_scores SET"
        " score = score - coalesce((SELECT score FROM level_bests WHERE account = R.account AND level = R.level), 0)"
        " + coalesce(" +
        bestScore +
        ", 0),"
        " stars = stars - coalesce((SELECT stars FROM level_bests WHERE account = R.account AND level = R.level), 0)"
        " + coalesce(" +
        bestStars +
        ", 0)"
        " WHERE account = R.account AND {counts} AND {live};"
        " UPDATE level_bests SET score = coalesce(" +
        bestScore + ", 0), stars = coalesce(" + bestStars +
        ", 0)"
        " WHERE account = R.account AND level = R.level AND {counts} AND {live};"
        " DELETE FROM level_bests WHERE account = R.account AND level = R.level AND {counts} AND {live} AND NOT EXISTS"
        " (SELECT 1 FROM results WHERE account = R.account AND level = R.level AND won);";
    // Filled in before ResultTerms runs, because its text holds an "R." that still has to become
    // the row's name. With the account gone these statements change nothing, and the
    // accounts_removed trigger deletes the player's sums in one go.
    text = engine::Replace(text, "{live}", "EXISTS (SELECT 1 FROM accounts WHERE id = R.account)");
    return ResultTerms(text, row);
}

/// A member brings their scores to the clan, or takes them away.
std::string AddMember(std::string_view row)
{
    // Copies each month and week sum the player has into the clan's, making the clan's row where
    // it is missing. Robots have no period_scores rows and so bring nothing here; ClanScore adds
    // theirs.
    return engine::Replace("INSERT INTO clan_scores SELECT M.clan, kind, start, score FROM period_scores"
                           " WHERE account = M.account ON CONFLICT DO UPDATE SET score = score + excluded.score;",
                           "M.", std::string(row) + ".");
}

// Takes away what AddMember brought. The EXISTS limits the update to periods in which the player
// has a sum: for others the subquery would give NULL, which the NOT NULL column refuses, and the
// removal would fail.
std::string RemoveMember(std::string_view row)
{
    return engine::Replace(
        "UPDATE clan_scores SET score = score - (SELECT score FROM period_scores p WHERE p.account = M.account AND"
        " p.kind = clan_scores.kind AND p.start = clan_scores.start) WHERE clan = M.clan AND EXISTS (SELECT 1 FROM"
        " period_scores p WHERE p.account = M.account AND p.kind = clan_scores.kind AND p.start = clan_scores.start);",
        "M.", std::string(row) + ".");
}

/// A result of row `R` counts for its player's attempts and wins, or no longer does.
std::string CountResult(std::string_view row)
{
    // Counts each result, lost ones and odd levels too, unlike the sums above that take wins
    // within the level bounds only. The row's "won" is added up, with a missing one as 0.
    return engine::Replace("INSERT INTO result_counts VALUES (R.account, 1, coalesce(R.won, 0)) ON CONFLICT DO UPDATE"
                           " SET attempts = attempts + 1, wins = wins + excluded.wins;",
                           "R.", std::string(row) + ".");
}

// Must mirror CountResult. The row stays when its counts reach 0.
std::string UncountResult(std::string_view row)
{
    return engine::Replace("UPDATE result_counts SET attempts = attempts - 1, wins = wins - coalesce(R.won, 0)"
                           " WHERE account = R.account;",
                           "R.", std::string(row) + ".");
}

/// A help of row `R` counts for its clan's helps of its month, of its week and of all time, or no longer does: a clan's
/// record reads those counts instead of every help that its members ever gave.
std::string CountHelp(std::string_view row)
{
    // One help raises up to four counts. A help at time 1000000 counts for the month from 0, the
    // week from 950400, all helps and the dated ones; one with a negative time is left out of the
    // last. The doubled braces survive fmt::format as {month} and {week} for ResultTerms to fill.
    // "WHERE true" is needed by SQLite, which could otherwise take the ON of ON CONFLICT for a
    // join condition.
    return ResultTerms(
        fmt::format("INSERT INTO clan_helps SELECT R.clan, kind, start, 1 FROM (SELECT {} AS kind, {{month}}"
                    " AS start UNION ALL SELECT {}, {{week}} UNION ALL SELECT {}, 0 UNION ALL SELECT {}, 0"
                    " WHERE R.time >= 0) WHERE true ON CONFLICT DO UPDATE SET helps = helps + 1;",
                    MonthHelps, WeekHelps, AllHelps, DatedHelps),
        row);
}

std::string UncountHelp(std::string_view row)
{
    // Picks the same rows that CountHelp raised for this help, so the conditions here must change
    // whenever the ones there do.
    return ResultTerms(fmt::format("UPDATE clan_helps SET helps = helps - 1 WHERE clan = R.clan AND ((kind = {} AND"
                                   " start = {{month}}) OR (kind = {} AND start = {{week}}) OR kind = {} OR (kind = {}"
                                   " AND R.time >= 0));",
                                   MonthHelps, WeekHelps, AllHelps, DatedHelps),
                       row);
}

/// Fills the kept sums from what is stored, for a data folder of an earlier server.
void FillKeptSums(Database& database)
{
    // The tables are emptied first, so that the plain inserts below cannot meet a key that is
    // already there.
    for (const char* table : {"level_bests", "total_scores", "period_scores", "clan_scores"})
        database.Run(fmt::format("DELETE FROM {}", table).c_str());
    // The table gets the alias R, so the same terms that the triggers use also work on a whole
    // table. The fill and the triggers thus count by one rule, and results of accounts that no
    // longer exist are left out.
    database.Run(ResultTerms("INSERT INTO level_bests SELECT account, level, max({score}), max({stars}) FROM results R"
                             " WHERE {counts} AND account IN (SELECT id FROM accounts) GROUP BY account, level",
                             "R")
                     .c_str());
    // Each sum is built from the one before: totals from the level bests just filled, and clan
    // sums further down from the period sums. The order of the steps therefore has to stay.
    database.Run("INSERT INTO total_scores SELECT account, sum(score), sum(stars) FROM level_bests GROUP BY account");
    // One pass for months (kind 0) and one for weeks (kind 1), numbered as Period is. Each win
    // counts with its full score, as in AddResult, and grouping by position means by account, kind
    // and start.
    for (const auto& [kind, start] : {std::pair("0", "{month}"), std::pair("1", "{week}")})
        database.Run(ResultTerms(fmt::format("INSERT INTO period_scores SELECT R.account, {}, {},"
                                             " coalesce((SELECT country FROM profiles WHERE account = R.account), 240),"
                                             " sum({{score}}) FROM results R WHERE {{counts}} AND NOT {{robot}} AND"
                                             " R.account IN (SELECT id FROM accounts) GROUP BY 1, 2, 3",
                                             kind, start),
                                 "R")
                         .c_str());
    database.Run("INSERT INTO clan_scores SELECT clan, kind, start, sum(score) FROM members JOIN period_scores"
                 " USING (account) GROUP BY clan, kind, start");
}

// Makes the sum tables, indexes and triggers, and fills a table that was not there before. It runs
// at the end of AddTables, since its indexes and triggers name tables that are made there.
void AddKeptSums(Database& database)
{
    // The ranking indexes run by kind and start, then by falling score, then by account or tag. A
    // list can read its first rows straight from them, and equal scores have a fixed order.
    const char* const tables[] = {
        "CREATE TABLE IF NOT EXISTS level_bests (account INTEGER NOT NULL, level INTEGER NOT NULL,"
        " score INTEGER NOT NULL, stars INTEGER NOT NULL, PRIMARY KEY (account, level))",
        "CREATE TABLE IF NOT EXISTS total_scores (account INTEGER PRIMARY KEY, score INTEGER NOT NULL,"
        " stars INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS total_ranking ON total_scores (score DESC, account)",
        "CREATE TABLE IF NOT EXISTS period_scores (account INTEGER NOT NULL, kind INTEGER NOT NULL,"
        " start INTEGER NOT NULL, country INTEGER NOT NULL, score INTEGER NOT NULL,"
        " PRIMARY KEY (account, kind, start))",
        "CREATE INDEX IF NOT EXISTS period_ranking ON period_scores (kind, start, score DESC, account)",
        "CREATE INDEX IF NOT EXISTS period_country_ranking ON period_scores"
        " (kind, start, country, score DESC, account)",
        "CREATE TABLE IF NOT EXISTS clan_scores (clan TEXT NOT NULL, kind INTEGER NOT NULL,"
        " start INTEGER NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (clan, kind, start))",
        "CREATE INDEX IF NOT EXISTS clan_ranking ON clan_scores (kind, start, score DESC, clan)",
        // Every result of a player, won or not, and its "won" added up: a profile's attempts and wins.
        "CREATE TABLE IF NOT EXISTS result_counts (account INTEGER PRIMARY KEY, attempts INTEGER NOT NULL,"
        " wins INTEGER NOT NULL)",
        // Each clan's helps of a month, of a week and of all time.
        "CREATE TABLE IF NOT EXISTS clan_helps (clan TEXT NOT NULL, kind INTEGER NOT NULL, start INTEGER NOT NULL,"
        " helps INTEGER NOT NULL, PRIMARY KEY (clan, kind, start))",
        // What the lists and records look up by something other than a row's key.
        "CREATE INDEX IF NOT EXISTS results_of_level ON results (account, level)",
        "CREATE INDEX IF NOT EXISTS members_of_clan ON members (clan, joined)",
        "CREATE INDEX IF NOT EXISTS helps_of_clan ON helps (clan, time)",
        "CREATE INDEX IF NOT EXISTS chat_of_clan ON chat (clan, timestamp)",
        "CREATE INDEX IF NOT EXISTS followers ON follows (followed, follower)",
        "CREATE INDEX IF NOT EXISTS profiles_of_country ON profiles (country, account)",
        "CREATE INDEX IF NOT EXISTS robots ON profiles (account) WHERE robot",
        "CREATE INDEX IF NOT EXISTS clans_of_country ON clans (location, tag)",
        "CREATE INDEX IF NOT EXISTS lives_of_sender ON lives_sent (sender, time)",
        "CREATE INDEX IF NOT EXISTS mails_of_sender ON mails (receiver, sender, state)",
        "CREATE INDEX IF NOT EXISTS identities_of_account ON identities (account)",
        "CREATE INDEX IF NOT EXISTS invites_to_list ON invites (inviter, delivered, time, claimer)",
    };
    // Made anew at each start, so that they always do what this server does.
    const std::pair<const char*, std::string> triggers[] = {
        {"results_added AFTER INSERT ON results", AddResult("NEW")},
        {"results_removed AFTER DELETE ON results", RemoveResult("OLD")},
        {"results_changed AFTER UPDATE ON results", RemoveResult("OLD") + AddResult("NEW")},
        {"members_added AFTER INSERT ON members", AddMember("NEW")},
        {"members_removed AFTER DELETE ON members", RemoveMember("OLD")},
        {"members_changed AFTER UPDATE ON members", RemoveMember("OLD") + AddMember("NEW")},
        {"profiles_added AFTER INSERT ON profiles",
         "UPDATE period_scores SET country = NEW.country WHERE account = NEW.account;"},
        {"profiles_moved AFTER UPDATE OF country ON profiles",
         "UPDATE period_scores SET country = NEW.country WHERE account = NEW.account;"},
        {"results_counted AFTER INSERT ON results", CountResult("NEW")},
        {"results_uncounted AFTER DELETE ON results", UncountResult("OLD")},
        {"results_recounted AFTER UPDATE OF account, won ON results", UncountResult("OLD") + CountResult("NEW")},
        {"accounts_removed AFTER DELETE ON accounts",
         "DELETE FROM level_bests WHERE account = OLD.id; DELETE FROM total_scores WHERE account = OLD.id;"
         " DELETE FROM period_scores WHERE account = OLD.id; DELETE FROM result_counts WHERE account = OLD.id;"},
        {"helps_counted AFTER INSERT ON helps", CountHelp("NEW")},
        {"helps_uncounted AFTER DELETE ON helps", UncountHelp("OLD")},
        {"helps_recounted AFTER UPDATE OF clan, time ON helps", UncountHelp("OLD") + CountHelp("NEW")},
        {"clans_removed AFTER DELETE ON clans",
         "DELETE FROM clan_scores WHERE clan = OLD.tag; DELETE FROM clan_helps WHERE clan = OLD.tag;"},
    };
    // A table of sums comes with its filling or not at all: a start that stops halfway leaves it to the next one.
    database.Transaction([&] {
        // These three checks have to come before the tables are made, as afterwards each table
        // would be found. They are separate because a data folder may hold the period sums but not
        // yet the result counts or the clan helps.
        const bool earlier = database.First("SELECT name FROM sqlite_master WHERE name = 'period_scores'").IsNull();
        const bool uncounted = database.First("SELECT name FROM sqlite_master WHERE name = 'result_counts'").IsNull();
        const bool helpsUncounted = database.First("SELECT name FROM sqlite_master WHERE name = 'clan_helps'").IsNull();
        for (const char* table : tables)
            database.Run(table);
        database.KeepTriggers(triggers);
        if (earlier)
            FillKeptSums(database);
        // Counts the way CountResult does: every row is an attempt, and the "won" values are added
        // up.
        if (uncounted)
            database.Run("INSERT INTO result_counts SELECT account, count(*), coalesce(sum(won), 0) FROM results"
                         " GROUP BY account");
        // Four groupings, one for each kind of count that CountHelp keeps, with start 0 for the
        // two that have no period and the same limit to times from 0 on for the dated ones.
        if (helpsUncounted)
            database.Run(
                ResultTerms(fmt::format("INSERT INTO clan_helps SELECT clan, {}, {{month}}, count(*) FROM helps"
                                        " R GROUP BY 1, 2, 3 UNION ALL SELECT clan, {}, {{week}}, count(*)"
                                        " FROM helps R GROUP BY 1, 2, 3 UNION ALL SELECT clan, {}, 0, count(*)"
                                        " FROM helps GROUP BY 1 UNION ALL SELECT clan, {}, 0, count(*) FROM"
                                        " helps WHERE time >= 0 GROUP BY 1",
                                        MonthHelps, WeekHelps, AllHelps, DatedHelps),
                            "R")
                    .c_str());
    });
    // The sums of periods that are over are never read again.
    const std::int64_t now = Now();
    // A week often starts in the month before: when the 1st is a Wednesday, its week began two
    // days earlier. Taking the earlier of the two starts keeps the running week's sums, which a
    // cut at the month's start would delete.
    database.Run("DELETE FROM period_scores WHERE start < ?", {std::min(MonthStart(now), WeekStart(now))});
    database.Run("DELETE FROM clan_scores WHERE start < ?", {std::min(MonthStart(now), WeekStart(now))});
}

} // namespace

// Expects the accounts and identities tables to exist already, as the tables and indexes made here
// refer to them.
void AddTables(Database& database)
{
    AddAnalyticsTable(database);
    // Several rules of the topics rest on these keys. A player is in one clan at most, helps a
    // chat line once, and claims one invitation. A chat timestamp is unique across all clans. Mail
    // ids are not used again thanks to AUTOINCREMENT, while a chat id may be, which TakeWordsBack
    // has to allow for. results_taken can hold a single row. Deleting an account takes its rows
    // along where a cascade is named, but a clan stays and loses its founder.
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
        for (const auto& row :
             database.Run("SELECT account, state FROM saves WHERE account NOT IN"
                          " (SELECT account FROM save_facts) AND account IN (SELECT id FROM accounts)"))
            TakeSave(database, Int(row, "account"), Json::TryParse(row["state"].AsString()).value_or(Json()));
    // A data folder of an earlier server keeps its invitation claims without the client's claim id.
    if (database.First("SELECT name FROM pragma_table_info('invites') WHERE name = 'claim'").IsNull())
        database.Run("ALTER TABLE invites ADD COLUMN claim TEXT NOT NULL DEFAULT ''");
    // Comes last, since the indexes, triggers and first sums need the tables above, among them
    // members, results, helps and invites.
    AddKeptSums(database);
}

void DropRowsOfTheGone(Database& database)
{
    database.Run("DELETE FROM follows WHERE follower NOT IN (SELECT id FROM accounts)"
                 " OR followed NOT IN (SELECT id FROM accounts)");
    database.Run("DELETE FROM members WHERE account NOT IN (SELECT id FROM accounts)"
                 " OR clan NOT IN (SELECT tag FROM clans)");
    database.Run("DELETE FROM profiles WHERE account NOT IN (SELECT id FROM accounts)");
    // Only empties the place. FounderOf gives it to the member who joined first when the clan is
    // next read.
    database.Run("UPDATE clans SET founder = NULL WHERE founder NOT IN (SELECT id FROM accounts)");
}

void TakeWordsBack(Database& database, AccountId account, const std::string& tag)
{
    // The helps of those lines still count for the clan; their ids become ones that no line has, as a later line may
    // take a removed one's id.
    database.Run("UPDATE helps SET message = -message WHERE message IN (SELECT id FROM chat WHERE author = ?)",
                 {account});
    database.Run("DELETE FROM chat WHERE author = ?", {account});
    database.Run("DELETE FROM mails WHERE sender = ? AND state = 0", {tag});
    // What is left now are the mails that are no longer open; they stay with their receivers
    // without a name.
    database.Run("UPDATE mails SET sender = '' WHERE sender = ?", {tag});
    database.Run("DELETE FROM lives_sent WHERE receiver = ?", {tag});
}

std::optional<AccountId> AccountOfTag(Database& database, const std::string& tag)
{
    const auto row = database.First("SELECT id FROM accounts WHERE tag = ?", {tag});
    return row.IsNull() ? std::nullopt : std::optional(Int(row, "id"));
}

std::string ClanOf(Database& database, AccountId account)
{
    return database.First("SELECT clan FROM members WHERE account = ?", {account})["clan"].AsString();
}

// Not a plain read: when the founder's place is empty, it stores the new founder before answering.
// None comes back for an unknown tag and for a clan with nobody to take over.
std::optional<AccountId> FounderOf(Database& database, const std::string& clanTag)
{
    const auto row = database.First("SELECT founder FROM clans WHERE tag = ?", {clanTag});
    if (row.IsNull())
        return std::nullopt;
    // The place is NULL once the account is deleted, through ON DELETE SET NULL, and that reads as
    // an empty text here.
    if (!row["founder"].AsString().empty())
        return Int(row, "founder");
    // The founder's account is gone: the member who joined first takes the place.
    const auto heir = database.First("SELECT account FROM members JOIN accounts ON accounts.id = account WHERE clan = ?"
                                     " ORDER BY joined, account",
                                     {clanTag});
    if (heir.IsNull())
        return std::nullopt;
    database.Run("UPDATE clans SET founder = ? WHERE tag = ?", {Int(heir, "account"), clanTag});
    return Int(heir, "account");
}

// Called when a save is stored, and by AddTables for saves that have no facts yet. Reduces the
// save to one small row, so that later reads never parse the whole of it.
void TakeSave(Database& database, AccountId account, const Json& state)
{
    std::string name;
    // The first "name" entry that leaves something after trimming wins. The text is cut to 15
    // characters before it is trimmed, so leading blanks use up part of that length. Whether the
    // name is fit to show is decided in EnsureProfile.
    for (const Json& input : state["userData"]["userInputs"].Items())
        if (input["key"].AsString() == "name" && name.empty())
            name = engine::Trim(engine::Utf8Substring(input["name"].AsString(), 0, LongestNick));
    Json characters = Json::Array();
    for (const Json& stats : state["npcData"]["npcStatList"].Items()) {
        if (characters.Size() == MostCharacters)
            break;
        // Copies five fields, each forced to its type, instead of the entry as sent. Together with
        // the cap above this bounds the row, whatever else the player's save holds.
        characters.Add(Json::Object({{"ID", stats["ID"].AsInt()},
                                     {"Collected", stats["Collected"].AsInt()},
                                     {"AvailableMatch3Level", stats["AvailableMatch3Level"].AsInt()},
                                     {"Level", stats["Level"].AsInt()},
                                     {"Unlocked", stats["Unlocked"].AsBool()}}));
    }
    // A save without a level counts as level 1, and one outside the range is moved to its nearest
    // end.
    const int level = std::clamp(state["progressData"]["MaxMatch3Level"].AsInt(1), 1, HighestLevel);
    // The account is the table's key, so REPLACE leaves one row for each player, holding the facts
    // of the latest save.
    database.Run("REPLACE INTO save_facts VALUES (?, ?, ?, ?)", {account, level, name, characters.Dump()});
}

void EnsureProfile(Database& database, AccountId account)
{
    if (!database.First("SELECT account FROM profiles WHERE account = ?", {account}).IsNull())
        return;
    // A new player is called by what they typed into the game, or else by the start of their tag.
    std::string nick = SaveFacts(database, account)["name"].AsString();
    // TakeSave stores the typed name unchecked, so it has to pass the rules for shown names here.
    // Otherwise the nick is made from the first four characters of the tag: "ab12cd" becomes
    // "Player ab12".
    if (nick.empty() || !IsClean(nick) || !IsPlainName(nick))
        nick = "Player " +
               database.First("SELECT tag FROM accounts WHERE id = ?", {account})["tag"].AsString().substr(0, 4);
    // OR IGNORE leaves a row that appeared since the check above as it is. The insert also fires
    // the profiles_added trigger, which gives the player's period sums the profile's country.
    database.Run("INSERT OR IGNORE INTO profiles (account, nick) VALUES (?, ?)", {account, nick});
}

// A robot's level comes from its profile row, as it has no save to read one from. Everyone else's
// comes from the facts of their save, and is 1 without any.
int PlayerLevel(Database& database, AccountId account)
{
    const auto row = database.First("SELECT robot, robotlevel FROM profiles WHERE account = ?", {account});
    if (Int(row, "robot") != 0)
        return static_cast<int>(Int(row, "robotlevel"));
    // Bounded again, whatever the row holds.
    return std::clamp(SaveFacts(database, account)["level"].AsInt(1), 1, HighestLevel);
}

Json PlayerRecord(Service& service, AccountId account, std::int64_t score)
{
    Database& database = service.database;
    // The query below joins profiles, so a player without a profile row would not be found at all.
    EnsureProfile(database, account);
    const auto row = database.First(
        "SELECT accounts.tag AS tag, nick, avatar, livesdonated, livesreceived, robot, seen, clan, name, badge"
        " FROM accounts JOIN profiles ON profiles.account = accounts.id"
        " LEFT JOIN members ON members.account = accounts.id LEFT JOIN clans ON clans.tag = clan"
        " WHERE accounts.id = ?",
        {account});
    const std::string tag = row["tag"].AsString(), clan = row["clan"].AsString();
    // Robots send no requests, so their presence is made up: the current hour's number goes into
    // RobotDayScore in place of a day, and the robot is online when the result divides by 3. It
    // therefore stays the same within an hour and may change with the next. A player is online for
    // 300 seconds after their last request.
    const bool online = Int(row, "robot") != 0 ? RobotDayScore(account, Now() / 3600) % 3 == 0
                                               : Now() - Int(row, "seen") < OnlineSeconds;
    const std::int64_t stars = std::clamp<std::int64_t>(
        Int(database.First("SELECT stars FROM total_scores WHERE account = ?", {account}), "stars"), 0, HighestSum);
    // "totalscore" carries the score that the caller passed in, so a monthly list can put the
    // month's score there, while the stars are those of all time.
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
    // Passes the all-time total, so a profile's "totalscore" is not the score of a month or week.
    const Json player = PlayerRecord(service, account, TotalScore(database, account));
    const auto totals = database.First("SELECT attempts, wins FROM result_counts WHERE account = ?", {account});
    const std::int64_t threeStars = Int(database.First("SELECT count(*) AS n FROM level_bests WHERE account = ? AND"
                                                       " level BETWEEN 1 AND ? AND stars >= 3",
                                                       {account, HighestLevel}),
                                        "n");
    const bool follows =
        !database.First("SELECT 1 AS yes FROM follows WHERE follower = ? AND followed = ?", {viewer, account}).IsNull();
    const bool followed =
        !database.First("SELECT 1 AS yes FROM follows WHERE follower = ? AND followed = ?", {account, viewer}).IsNull();
    const auto country = database.First("SELECT country FROM profiles WHERE account = ?", {account});
    const Json characters = Json::TryParse(SaveFacts(database, account)["characters"].AsString()).value_or(Json());
    // The league and tournament fields have fixed values here. "relations" adds 2 when the viewer
    // follows the player and 1 when the player follows the viewer, so 3 means both. Characters
    // that cannot be read become an empty array, so the field is an array in every case.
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

std::vector<Json> ClanRecords(Database& database, const std::vector<std::string>& clanTags)
{
    // All in one reading, as the lists ask for many clans; each row knows its place in the list.
    const std::int64_t now = Now();
    // Built once, as the numbers filled in are constants. json_each gives each tag with its place
    // in the list, and CROSS JOIN makes SQLite start from that short list and look each clan up by
    // its tag. The four help counts come back as one text, which spares three more subqueries for
    // each clan.
    static const std::string records = fmt::format(
        "SELECT listed.key AS place, clans.*, accounts.tag AS foundertag,"
        " (SELECT count(*) FROM members JOIN accounts AS member ON member.id = members.account"
        " WHERE members.clan = clans.tag) AS members,"
        " (SELECT score FROM clan_scores WHERE clan = clans.tag AND kind = ? AND start = ?) AS month,"
        // The clan's helps of all time, since 1970, of the week and of the month, as they are kept counted.
        " (SELECT coalesce(sum(CASE WHEN kind = {2} THEN helps END), 0) || ' ' ||"
        " coalesce(sum(CASE WHEN kind = {3} THEN helps END), 0) || ' ' ||"
        " coalesce(sum(CASE WHEN kind = {1} AND start = ? THEN helps END), 0) || ' ' ||"
        " coalesce(sum(CASE WHEN kind = {0} AND start = ? THEN helps END), 0)"
        " FROM clan_helps WHERE clan_helps.clan = clans.tag AND kind IN ({2}, {3}, {1}, {0}) AND start IN (0, ?, ?))"
        " AS helps"
        " FROM json_each(?) AS listed CROSS JOIN clans ON clans.tag = listed.value"
        " LEFT JOIN accounts ON accounts.id = founder",
        MonthHelps, WeekHelps, AllHelps, DatedHelps);
    const auto read = [&](const std::vector<std::string>& tags) {
        Json listed = Json::Array();
        for (const std::string& tag : tags)
            listed.Add(tag);
        // The values are bound by position and must follow the question marks: kind and month for
        // the score, then week and month for the two help counts, week and month again for the
        // range of starts, and the list of tags last.
        return database.Run(records.c_str(), {static_cast<int>(Period::Month), MonthStart(now), WeekStart(now),
                                              MonthStart(now), WeekStart(now), MonthStart(now), listed.Dump()});
    };
    // The clans that robots are in, who play on their own, found from the few robots at once.
    std::set<std::string> ofRobots;
    // CROSS JOIN keeps the robots' profiles as the outer table, so the members are looked up for
    // those few instead of being read in full.
    for (const auto& row : database.Run("SELECT DISTINCT clan FROM profiles CROSS JOIN members ON"
                                        " members.account = profiles.account WHERE profiles.robot"))
        ofRobots.insert(row["clan"].AsString());
    // One place for each tag asked for, filled further down. A tag that names no clan gives no
    // row, so its place keeps the empty value.
    std::vector<Json> found(clanTags.size());
    auto rows = read(clanTags);
    // A founder whose account is gone hands the clan on first.
    bool handedOn = false;
    // FounderOf stands before `handedOn` in the condition on purpose: the other way round,
    // evaluation would stop after the first clan handed on, and the later ones would keep no
    // founder. A clan without members finds no heir and causes no second reading.
    for (const auto& row : rows)
        handedOn = (row["foundertag"].AsString().empty() && FounderOf(database, row["tag"].AsString())) || handedOn;
    if (handedOn)
        rows = read(clanTags);
    for (const auto& row : rows) {
        const std::string clanTag = row["tag"].AsString();
        const std::int64_t members = Int(row, "members");
        const int stored = static_cast<int>(Int(row, "status")), limit = static_cast<int>(Int(row, "maxmember"));
        // The month read with the clan leaves robots out, so a clan that has some goes through
        // ClanScore, which adds theirs.
        const int month =
            ToInt(ofRobots.contains(clanTag) ? ClanScore(database, clanTag, Period::Month)
                                             : std::clamp<std::int64_t>(Int(row, "month"), 0, HighestSum));
        std::int64_t counts[4] = {};
        const std::string& counted = row["helps"].AsString();
        // Takes the four numbers apart in the order in which the query joins them, stepping over
        // one space each time. "30 30 4 9" gives 30 helps of all time, 30 dated ones, 4 of the
        // week and 9 of the month, and level 1 + 30 / 25 = 2. If the text ends early, the
        // remaining counts stay 0.
        for (const char *at = counted.data(), *end = at + counted.size(); std::int64_t& count : counts) {
            const char* next = std::from_chars(at, end, count).ptr;
            at = next == end ? end : next + 1;
        }
        const auto [helps, totalHelps, weeklyHelps, seasonHelps] = counts;
        const int level = static_cast<int>(std::min<std::int64_t>(1 + helps / HelpsPerClanLevel, HighestClanLevel));
        // Put together member by member, as a list holds a thousand of them.
        std::vector<Json::Member> record;
        record.reserve(22);
        const auto put = [&record](const char* key, Json value) { record.push_back({key, std::move(value)}); };
        put("clantag", clanTag);
        put("name", row["name"]);
        put("desc", row["desc"]);
        put("badge", row["badge"]);
        put("requiredlevel", Int(row, "requiredlevel"));
        // A clan stored with status 0 is shown with 3 while it is full. The stored value does not
        // change, so the clan shows 0 again as soon as a member leaves.
        put("status", stored == 0 && members >= limit ? 3 : stored);
        put("location", Int(row, "location"));
        put("foundertag", row["foundertag"]);
        put("createddate", DateText(Int(row, "created")));
        put("score", month);
        put("level", level);
        put("totalhelps", totalHelps);
        put("weeklyhelps", weeklyHelps);
        put("member", members);
        put("maxmember", limit);
        put("seasonrank", 0);
        // The season is the running month: this is the value under "score" again, and
        // "seasonhelps" holds the month's helps.
        put("seasoncore", month);
        put("seasonhelps", seasonHelps);
        put("clantourrank", -1);
        put("clantourscore", 0);
        put("bestctrank", -1);
        put("bestctscore", 0);
        // A tag named twice gets the record in each place.
        found[Int(row, "place")] = Json::Object(std::move(record));
    }
    return found;
}

Json ListAnswer(const char* key, Json rows, int listType)
{
    Json data = Json::Object();
    data.Set(key, std::move(rows));
    Json answer = Data(std::move(data));
    answer.Set("listtype", listType);
    return answer;
}

Json ClanRecord(Database& database, const std::string& clanTag)
{
    // front() has something to return even for an unknown tag, as ClanRecords answers with one
    // entry for each tag it is given.
    return ClanRecords(database, {clanTag}).front();
}

std::int64_t WeekStart(std::int64_t now)
{
    // 1970-01-01 was a Thursday; weeks start on Monday.
    const std::int64_t days = now / Day;
    // Adding 3 makes a Monday's remainder 0. Day 11, 1970-01-12, gives (11 + 3) % 7 = 0 and is a
    // start itself, while day 10, a Sunday, gives 6 and goes back to day 4.
    return (days - (days + 3) % 7) * Day;
}

std::int64_t MonthStart(std::int64_t now)
{
    // Goes back from today by the days of the month that have passed: on the 15th that is 14 days,
    // which lands on the 1st at 00:00 UTC.
    return (now / Day - (Utc(now).tm_mday - 1)) * Day;
}

std::int64_t PeriodStart(Period period, std::int64_t now)
{
    return period == Period::Week ? WeekStart(now) : MonthStart(now);
}

// Nothing is stored for a robot: its score is added up anew from RobotDayScore for each day since
// the period began, today included, so today's whole score counts from midnight on. Capping after
// each day keeps the running sum bounded.
std::int64_t RobotScore(AccountId robot, Period period)
{
    const std::int64_t now = Now();
    std::int64_t score = 0;
    for (std::int64_t day = PeriodStart(period, now) / Day; day <= now / Day; ++day)
        score = std::min(score + RobotDayScore(robot, day), HighestSum);
    return score;
}

std::int64_t TotalScore(Database& database, AccountId account)
{
    const auto row = database.First("SELECT score FROM total_scores WHERE account = ?", {account});
    return std::clamp<std::int64_t>(Int(row, "score"), 0, HighestSum);
}

std::vector<RobotPlayer> Robots(Database& database, Period period)
{
    std::vector<RobotPlayer> robots;
    // The LEFT JOIN keeps robots that are in no clan; their clan is an empty text.
    for (const auto& row : database.Run("SELECT profiles.account AS account, country, clan FROM profiles"
                                        " LEFT JOIN members ON members.account = profiles.account WHERE robot"
                                        " ORDER BY profiles.account"))
        robots.push_back({Int(row, "account"), static_cast<int>(Int(row, "country")), row["clan"].AsString(),
                          RobotScore(Int(row, "account"), period)});
    return robots;
}

std::int64_t ClanScore(Database& database, const std::string& clanTag, Period period)
{
    // The robots among the members play on their own; the others' scores are kept summed.
    std::int64_t score = Int(database.First("SELECT score FROM clan_scores WHERE clan = ? AND kind = ? AND start = ?",
                                            {clanTag, static_cast<int>(period), PeriodStart(period, Now())}),
                             "score");
    for (const auto& robot : database.Run("SELECT members.account AS account FROM members JOIN profiles"
                                          " ON profiles.account = members.account WHERE clan = ? AND robot",
                                          {clanTag}))
        score += RobotScore(Int(robot, "account"), period);
    // Capped once, at the end. Each part stops at 2^53, and even 50 of those are far below the
    // 64-bit limit, so the additions before it do not overflow.
    return std::clamp<std::int64_t>(score, 0, HighestSum);
}

std::map<int, int> LevelStars(Database& database, AccountId account)
{
    std::map<int, int> stars;
    for (const auto& row :
         database.Run("SELECT level, stars FROM level_bests WHERE account = ? AND level BETWEEN 1 AND ?"
                      " ORDER BY level",
                      {account, HighestLevel}))
        stars[static_cast<int>(Int(row, "level"))] =
            static_cast<int>(std::clamp<std::int64_t>(Int(row, "stars"), 0, 3));
    return stars;
}

// Reads the events after the last one taken, in the order of their ids, and remembers how far it
// came. The inserts fire the triggers that keep the sums, so the rankings are up to date when it
// returns.
void TakeLevelResults(Database& database)
{
    const std::int64_t last = Int(database.First("SELECT last FROM results_taken"), "last");
    std::int64_t newest = last;
    for (const auto& row : database.Run("SELECT analytics_events.id AS id, account, time, record, accounts.id AS known"
                                        " FROM analytics_events LEFT JOIN accounts ON accounts.id = account"
                                        " WHERE analytics_events.id > ? AND NOT test ORDER BY analytics_events.id",
                                        {last})) {
        // Moves on before any of the checks below, so a record that is skipped counts as taken and
        // is not read again at the next call.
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
        // A missing number is 0; one that is there but is no number makes the record no result.
        bool readable = true;
        // Does two jobs: it returns the number and, through `readable`, notes whether some value
        // could not be read. That flag means something only after all four numbers have been asked
        // for, which is why it is tested below them and not earlier.
        const auto number = [&](const char* key) -> std::int64_t {
            const auto found = values.find(key);
            if (found == values.end())
                return 0;
            const auto value = WholeNumber(found->second);
            readable = readable && value.has_value();
            return value.value_or(0);
        };
        // A level that no player can reach counts for nothing; a score or stars beyond what a level gives count as
        // the most it gives.
        const std::int64_t level = number("level_id"), score = number("level_score"), stars = number("level_stars");
        const bool won = number("complete") != 0;
        // A record without a level reads as level 0 and ends here. Lost levels pass, as they count
        // for the player's attempts.
        if (!readable || level < 1 || level > HighestLevel)
            continue;
        // The values follow the order of the table's columns: account, time, level, score, stars,
        // won. The event's time is divided by 1000 because results are kept in whole seconds, as
        // the period starts are.
        database.Run("INSERT INTO results VALUES (?, ?, ?, ?, ?, ?)",
                     {Int(row, "account"), Int(row, "time") / 1000, level,
                      std::clamp<std::int64_t>(score, 0, HighestCount), std::clamp<std::int64_t>(stars, 0, 3),
                      won ? 1 : 0});
    }
    database.Run("REPLACE INTO results_taken VALUES (0, ?)", {newest});
}

std::string Tag(const Json& value, const char* what)
{
    const std::string tag = value.AsString();
    // The character is taken as unsigned because std::isalnum is undefined for negative values,
    // which the bytes of non-ASCII text would give where char is signed.
    if (!value.IsString() || tag.empty() || tag.size() > LongestTag ||
        !std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c) != 0; }))
        throw Refusal{Refusal::BadRequest, fmt::format("{} is not a tag", what)};
    return tag;
}

// The length is counted in characters, not bytes, and the text comes back exactly as it was sent,
// with any blanks at its ends. Without allowEmpty, a text of nothing but blanks is refused too.
std::string Text(const Json& value, const char* what, int longest, bool allowEmpty)
{
    const std::string text = value.AsString();
    if (!value.IsString() || (!allowEmpty && engine::IsBlank(text)))
        throw Refusal{Refusal::BadRequest, fmt::format("{} is missing", what)};
    if (!IsClean(text) || engine::Utf8Length(text) > longest)
        throw Refusal{Refusal::BadRequest, fmt::format("{} is too long or holds control characters", what)};
    return text;
}

std::string Name(const Json& value, const char* what, int longest)
{
    // The length is checked before the trimming, so blanks at the ends count towards `longest`.
    const std::string name = engine::Trim(Text(value, what, longest, false));
    if (!IsPlainName(name))
        throw Refusal{Refusal::BadRequest, fmt::format("{} looks blank or holds invisible characters", what)};
    return name;
}

int Number(const Json& value, const char* what, int lowest, int highest)
{
    // Compared in 64 bits, so a number too large for an int is refused rather than cut down into
    // the range. After this check the value fits an int, as both bounds are ints.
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

// Runs once the handler is done, so with "slow" the work is already stored while the client still
// waits. That is how a client's repeated request after a timeout can be tried out.
void MisbehaveAfter(const std::string& path)
{
    if (Switch(path) == "slow")
        AnswerLate(SlowAnswer);
}

void Post(Service& service, const std::string& path, Service::Handler handler)
{
    // The order of the steps matters. A switched-on fault comes before any row is touched. The
    // profile must exist before "seen" is set, as the update would otherwise change nothing.
    // Results are taken before the handler runs, so its answer includes what the game has just
    // reported. The path and handler are copied into the route, but the service is held by
    // reference and must outlive it.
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
    // Only a missing field means that there is no claim. One that is there but empty, too long or
    // with other characters is refused, so the client learns that its claim was not used.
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
        // Splits at the first "@;", so a value may hold more of them: "a@;1@@b@;2@;3" gives a =
        // "1" and b = "2@;3". A piece without a separator is dropped and does not come back when
        // ChatText joins the pairs again.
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
    // For the pair b = "2@;3" this returns "2", while the pair itself keeps the whole value. A
    // missing key and an empty value both give an empty text, so a caller cannot tell them apart
    // here.
    return found == pairs.end() ? "" : found->second.substr(0, found->second.find("@;"));
}

std::string ChatText(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::string text;
    // Each pair adds at least "@;", so the text is empty only before the first one, and "@@"
    // stands between pairs but not at the start. Keys and values are written as they are, without
    // escaping.
    for (const auto& [key, value] : pairs)
        text += (text.empty() ? "" : "@@") + key + "@;" + value;
    return text;
}

} // namespace social
