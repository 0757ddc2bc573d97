// What the social topics share: who is who, the records they answer with, and the checks of what a client sends.
// Every rule the topics follow is written down in tools/server/social-rules.md.
#pragma once

#include "Service.h"

namespace social {

/// The country number of a player or clan that names none.
constexpr int NoCountry = 240;
/// The country code of a list request that asks for every country.
constexpr int AnyCountry = 999;
constexpr int ClanMemberLimit = 50;

// What a client may report, and where sums stop. Whatever a client sends is brought into these bounds before it counts,
// and every read of a stored value keeps to them again, so that no row, however it came, breaks a list.

/// The highest level a player can reach.
constexpr int HighestLevel = 100000;
/// The highest score, or number of stars, that the game counts: it keeps both in 32 bits.
constexpr std::int64_t HighestCount = std::numeric_limits<std::int32_t>::max();
/// A sum of scores or stars stops at the largest whole number that a real holds exactly: a clan adds up 50 such sums,
/// and a ranking adds a bonus to one, far below the 64-bit limit.
constexpr std::int64_t HighestSum = std::int64_t{1} << 53;

// Mail kinds, as the game reads "msgtype".
constexpr int AskMeForLife = 0, FriendLife = 1, ClanLife = 3, SystemReward = 4;

/// Makes the tables of every social topic; safe to call again.
void AddTables(Database& database);

/// Removes the friendships, memberships and profiles that name an account which is gone, and the clans' founders who
/// are, as a data folder written without its checks may hold them; the lists skip such rows anyway.
void DropRowsOfTheGone(Database& database);

/// Takes what a player who removes their account said to others out of their views: their lines of clan chat, and
/// the mails they sent that are still open. The mails that were taken keep no sender.
void TakeWordsBack(Database& database, AccountId account, const std::string& tag);

/// Takes the account out of its clan, as leaving it does: the founder's place goes on, and a clan left without members
/// is gone. A player who removes their account leaves so.
void LeaveClan(Database& database, AccountId account);

/// The account of a user tag; none for a tag that names nobody.
std::optional<AccountId> AccountOfTag(Database& database, const std::string& tag);
/// The players of the account's friend list as the game gets it: those it follows, the first 100 by the totals of
/// their best scores.
std::vector<AccountId> FriendsOf(Database& database, AccountId account);
/// The tag of the account's clan; empty when it is in none.
std::string ClanOf(Database& database, AccountId account);
std::optional<AccountId> FounderOf(Database& database, const std::string& clanTag);
/// Makes the account's profile row when it has none yet.
void EnsureProfile(Database& database, AccountId account);
/// Keeps what the lists and profiles read of a save that is stored: the level, the typed name and the town
/// characters. They never read a save itself, which is as long as its player makes it.
void TakeSave(Database& database, AccountId account, const engine::Json& state);

/// A player as the lists carry one. `score` stands in the row's "totalscore".
engine::Json PlayerRecord(Service& service, AccountId account, std::int64_t score);
/// A player's whole profile, as seen by `viewer`.
engine::Json ProfileRecord(Service& service, AccountId viewer, AccountId account);
/// The answer of a list: its rows under `key` in "data", and its "listtype". The rows are not copied on the way, as a
/// list may hold a thousand.
engine::Json ListAnswer(const char* key, engine::Json rows, int listType);
/// The rankings of players by their "listtype": of the month, week or country, of friends, followed players and fans,
/// of the clan's members and of the star tournament's group.
engine::Json PersonalRank(Service& service, AccountId caller, const engine::Json& request);
/// The rankings of clans by their "listType": of the month, week or country, the recommended ones and the clan
/// tournament's.
engine::Json ClanRankList(Service& service, AccountId caller, const engine::Json& request);
/// A clan; null for a tag that names none.
engine::Json ClanRecord(Database& database, const std::string& clanTag);
/// The clans of those tags, in their order, read at once; null for a tag that names none.
std::vector<engine::Json> ClanRecords(Database& database, const std::vector<std::string>& clanTags);

// Scores: the sum of the level scores of the month or week, since its start at 00:00 UTC.

/// As the rankings count them, numbered as in the kept sums.
enum class Period { Month = 0, Week = 1 };

std::int64_t WeekStart(std::int64_t now);
std::int64_t MonthStart(std::int64_t now);
std::int64_t PeriodStart(Period period, std::int64_t now);
/// The sum of the best score of every level won.
std::int64_t TotalScore(Database& database, AccountId account);
std::int64_t ClanScore(Database& database, const std::string& clanTag, Period period);

/// A robot, which plays on its own, with its score of a period.
struct RobotPlayer {
    AccountId account;
    int country;
    std::string clan;
    std::int64_t score;
};
/// Every robot, by account.
std::vector<RobotPlayer> Robots(Database& database, Period period);
/// The best stars of every main-track level won, by level.
std::map<int, int> LevelStars(Database& database, AccountId account);
/// The highest level the player has reached, from the stored save; robots keep their own.
int PlayerLevel(Database& database, AccountId account);

/// Takes the level results that the game reported since the last call into the table of results.
void TakeLevelResults(Database& database);

// Checks of what a client sends: each throws a refusal, and each result is data only.

/// A tag of letters and digits.
std::string Tag(const engine::Json& value, const char* what);
/// A text of at most `longest` characters without control characters; `allowEmpty` or not.
std::string Text(const engine::Json& value, const char* what, int longest, bool allowEmpty = true);
/// A player's nick or a clan's name: a text as above, not empty, trimmed, that has something to see and holds no
/// character that is invisible or turns the text around.
std::string Name(const engine::Json& value, const char* what, int longest);
int Number(const engine::Json& value, const char* what, int lowest, int highest);
/// The claim that a client names so that it can ask again for what it took when an answer was lost (1 to 64
/// letters, digits and "-"); none when absent.
std::optional<std::string> ClaimOf(const engine::Json& request);
/// The caller's own tag, which the request names; anything else is refused.
void CheckCaller(Accounts& accounts, AccountId caller, const engine::Json& tag);

/// The behaviour that a test switch of the path asks for before the work; "slow" sleeps after it.
void MisbehaveBefore(const std::string& path);
void MisbehaveAfter(const std::string& path);

/// Routes a social path with its test switch (down, 500, GameError, TokenExpire or slow).
void Post(Service& service, const std::string& path, Service::Handler handler);

// Clan chat texts: pairs of key "@;" value, joined by "@@"; the first value of a key counts.

std::vector<std::pair<std::string, std::string>> ChatPairs(std::string_view text);
std::string ChatValue(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view key);
std::string ChatText(const std::vector<std::pair<std::string, std::string>>& pairs);

/// A mail into an account's mailbox. `attachments` is an array of {"type", "amount"}; returns its id.
std::int64_t PutMail(Database& database, AccountId receiver, const std::string& from, const std::string& socialref,
                     int msgtype, const std::string& subject, const std::string& body, const engine::Json& attachments);
/// The mailbox badge of the state check: open life mails, and the attachments of open system mails.
std::pair<int, int> OpenMailCounts(Database& database, AccountId account);

/// The seed players and clans, made once.
void SeedRobots(Database& database);
bool IsRobot(Database& database, AccountId account);
/// A robot's score of one day (days since 1970), the same every time it is asked.
std::int64_t RobotDayScore(AccountId robot, std::int64_t day);

} // namespace social
