// The robot players whom a new server starts with, so that clans, chat and rankings have people in them.

#include "engine/data/Format.h"
#include "topics/Social.h"

using engine::Json;

namespace social {

namespace {

// A clan as SeedRobots stores it. Its robots also draw on it: `requiredlevel` is a floor for their
// levels, and `location` becomes their country.
struct SeedClan {
    const char* tag;
    const char* name;
    const char* desc;
    const char* badge;
    int requiredlevel;
    int status;
    int location;
    int maxmember;
};

// Robots are numbered from 0 across the clans, so dividing by this gives the clan: robot 23 is in
// Clans[2]. A clan whose `maxmember` equals it is full from the start.
constexpr int RobotsPerClan = 10;
/// The first clan is the one that the game asks for when it knows no other.
constexpr SeedClan Clans[] = {
    {"ORVANDEL1", "Warm Hearth", "Everyone is welcome! We help every life request.", "1_3_5", 0, 0, 240, 50},
    {"SUGAR2345", "Sugar Rush", "Sweet players, sweeter helpers.", "2_6_2", 5, 0, 240, 50},
    {"MAPLE2345", "Maple Lane", "A quiet street of friendly bakers.", "1_2_9", 10, 0, 231, 50},
    {"CRUMB2345", "Crumb Crew", "We play every day and never leave a friend without lives.", "2_4_7", 20, 0, 76, 50},
    {"HONEY2345", "Honey Hive", "Ask the queen for an invitation.", "1_5_3", 15, 1, 240, 50},
    {"OVENS2345", "Hot Ovens", "Full house! Come back later.", "2_1_10", 30, 0, 82, RobotsPerClan},
};

// The index is the robot's number, so each row of ten names the members of one clan, in the order
// of Clans.
constexpr const char* Nicks[] = {
    "Poppy",  "Milo",   "Hazel",   "Otis",   "Clover", "Juniper", "Basil",  "Wren",   "Pip",    "Saffron",
    "Rowan",  "Tansy",  "Bramble", "Fern",   "Olive",  "Cosmo",   "Mabel",  "Tilly",  "Rufus",  "Ivy",
    "Pepper", "Nutmeg", "Biscuit", "Maple",  "Honey",  "Ginger",  "Toffee", "Sorrel", "Quince", "Barley",
    "Marlo",  "Nell",   "Suki",    "Lark",   "Dewey",  "Posy",    "Finch",  "Ada",    "Bodhi",  "Coco",
    "Elsie",  "Fable",  "Gus",     "Hattie", "Iggy",   "Jolie",   "Kit",    "Lulu",   "Moss",   "Noor",
    "Ozzie",  "Pearl",  "Quill",   "Rosie",  "Sage",   "Teddy",   "Umi",    "Vesper", "Willa",  "Yuki",
};
constexpr int RobotCount = static_cast<int>(std::size(Nicks));
// A nick too many would make SeedRobot read past the end of Clans, and one too few would leave the
// last clan short.
static_assert(RobotCount == RobotsPerClan * std::size(Clans));

constexpr const char* Greetings[] = {"Good morning, bakers!", "Who needs a life? Just ask!",
                                     "Level done with three stars!", "Thanks for the lives, everyone!"};
constexpr std::int64_t Day = 86400;
/// Robots' old results lie before any week or month that a ranking counts.
constexpr std::int64_t OldResultsAge = 400 * Day;
constexpr std::int64_t RobotFacebookIds = 100000000000;

/// A small generator of its own, so that every server starts with the same robots.
class Dice {
public:
    // The multiplication spreads neighbouring seeds far apart, and the 1 gives seed 0, which robot
    // 0 uses, a state other than zero.
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Both ends are included, and `highest` must not be below `lowest`, or the remainder could be
    // taken by zero.
    int Roll(int lowest, int highest)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so the upper 31 are used.
        // Roll(1, 3) takes a remainder of 0 to 2 and adds 1.
        return lowest + static_cast<int>((state >> 33) % static_cast<std::uint64_t>(highest - lowest + 1));
    }

private:
    std::uint64_t state;
};

std::string RobotTag(int robot)
{
    return fmt::format("BOT{:06}", robot + 1);
}

// Fields are parted by "@@", and a key from its value by "@;", so neither may occur in a nick.
std::string LifeRequest(const std::string& tag, const std::string& nick, int received)
{
    return fmt::format("usertag@;{}@@usernick@;{}@@type@;1@@received@;{}@@request@;5", tag, nick, received);
}

std::string Greeting(const std::string& tag, const std::string& nick, const std::string& clan, const char* text,
                     std::int64_t milliseconds)
{
    return fmt::format("usertag@;{}@@usernick@;{}@@type@;0@@msgcontent@;{}@@timestamp@;{}@@clantag@;{}", tag, nick,
                       text, milliseconds, clan);
}

void SeedRobot(Database& database, int robot, std::int64_t now)
{
    // The robot's number is the seed, so the order of the rolls below is part of the result: one
    // more roll in between changes what follows it.
    Dice dice(robot);
    const AccountId account =
        database.First("INSERT INTO accounts (tag) VALUES (?) RETURNING id", {RobotTag(robot)})["id"].AsInt64();
    const SeedClan& clan = Clans[robot / RobotsPerClan];
    // At least 8 even where the clan asks for less: Hot Ovens gives 30 to 140, Warm Hearth 8 to
    // 140.
    const int level = dice.Roll(std::max(clan.requiredlevel, 8), 140);
    database.Run("INSERT INTO profiles (account, nick, avatar, country, robot, robotlevel, facebookid)"
                 " VALUES (?, ?, ?, ?, 1, ?, ?)",
                 {account, Nicks[robot], std::to_string(robot), clan.location, level, RobotFacebookIds + robot});
    // Members join a second apart in the order of their numbers, so the founder, the first of each
    // ten, is the earliest.
    database.Run("INSERT INTO members VALUES (?, ?, ?)", {account, clan.tag, now - OldResultsAge + robot});
    // The level reached is itself not won yet: a robot at level 8 has results for 1 to 7. The
    // braces fix the order of the two rolls, score before stars.
    for (int won = 1; won < level; ++won)
        database.Run("INSERT INTO results VALUES (?, ?, ?, ?, ?, 1)",
                     {account, now - OldResultsAge, won, dice.Roll(1500, 9000), dice.Roll(1, 3)});
}

void SeedChat(Database& database, int clanIndex, std::int64_t now)
{
    const SeedClan& clan = Clans[clanIndex];
    // Seeds from 1000 on stay clear of those of the robots.
    Dice dice(1000 + clanIndex);
    // Milliseconds, from a day ago. Six steps of an hour at most end 18 hours ago or earlier, so
    // no message lies in the future. As the steps are whole seconds, the 100 ms per clan keep two
    // clans from sharing a timestamp.
    std::int64_t timestamp = (now - Day) * 1000 + clanIndex * 100;
    for (int message = 0; message < 6; ++message) {
        const int robot = clanIndex * RobotsPerClan + dice.Roll(0, RobotsPerClan - 1);
        const AccountId author =
            database.First("SELECT id FROM accounts WHERE tag = ?", {RobotTag(robot)})["id"].AsInt64();
        timestamp += dice.Roll(60, 3600) * 1000;
        // Messages 0 and 3 are greetings, and the other four ask for lives. At most 4 of the 5
        // lives asked for have come, so each request is still unfilled.
        const std::string text = message % 3 == 0
                                     ? Greeting(RobotTag(robot), Nicks[robot], clan.tag,
                                                Greetings[dice.Roll(0, std::size(Greetings) - 1)], timestamp)
                                     : LifeRequest(RobotTag(robot), Nicks[robot], dice.Roll(0, 4));
        database.Run("INSERT INTO chat (clan, author, timestamp, content) VALUES (?, ?, ?, ?)",
                     {clan.tag, author, timestamp, text});
    }
}

} // namespace

void SeedRobots(Database& database)
{
    // The first robot, or any seed clan, tells a server that has been seeded, even when one of their rows was damaged
    // since: seeding again would meet the rest and end the start.
    if (!database.First("SELECT id FROM accounts WHERE tag = ?", {RobotTag(0)}).IsNull())
        return;
    for (const SeedClan& clan : Clans)
        if (!database.First("SELECT tag FROM clans WHERE tag = ?", {clan.tag}).IsNull())
            return;
    const std::int64_t now = NowMilliseconds() / 1000;
    // One transaction for everything: a first robot left behind by a failed start would make the
    // next one take the server for seeded.
    database.Transaction([&] {
        // The clans come first with a NULL founder, since the founders' accounts do not exist yet.
        for (const SeedClan& clan : Clans)
            database.Run("INSERT INTO clans VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?, ?)",
                         {clan.tag, clan.name, clan.desc, clan.badge, clan.requiredlevel, clan.status, clan.location,
                          now - OldResultsAge, clan.maxmember});
        for (int robot = 0; robot < RobotCount; ++robot)
            SeedRobot(database, robot, now);
        for (size_t clan = 0; clan < std::size(Clans); ++clan) {
            // Clan 2 is founded by robot 20, whose tag is BOT000021. This and the chat look
            // accounts up by tag, so they must follow the loop over the robots.
            database.Run("UPDATE clans SET founder = (SELECT id FROM accounts WHERE tag = ?) WHERE tag = ?",
                         {RobotTag(static_cast<int>(clan) * RobotsPerClan), Clans[clan].tag});
            SeedChat(database, static_cast<int>(clan), now);
        }
    });
}

bool IsRobot(Database& database, AccountId account)
{
    return database.First("SELECT robot FROM profiles WHERE account = ?", {account})["robot"].AsInt() != 0;
}

// Nothing is stored: the score follows from the account and the day alone, so asking again for the
// same day gives the same answer.
std::int64_t RobotDayScore(AccountId robot, std::int64_t day)
{
    // Some robots play a lot, some a little, and none every day.
    Dice keen(static_cast<std::uint64_t>(robot) * 7919);
    const int zeal = keen.Roll(1, 10);
    // The factor keeps the robots' seeds apart: two neighbouring accounts share one only for days
    // that lie 104729 apart.
    Dice today(static_cast<std::uint64_t>(robot) * 104729 + static_cast<std::uint64_t>(day));
    // Zeal sets both how often and how well a robot plays: with 3 it plays about three days in
    // ten, and a roll of 2000 becomes 2000 * 3 / 4 = 1500. A day played scores from 250 to 10000.
    return today.Roll(0, 9) < zeal ? today.Roll(1000, 4000) * zeal / 4 : 0;
}

} // namespace social
