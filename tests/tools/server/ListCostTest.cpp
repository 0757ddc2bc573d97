// What the local server's lists and profiles cost it, counted in statements, in steps of SQLite's machine and in rows,
// beside what they answer: the clan tournament's list holds every clan of the tournament in its place, as the game
// finds its own clan's rank by the row that it stands in, a profile's attempts and wins are kept sums, and a list of
// friends or fans hands on only the rows that it answers.

#include "Service.h"
#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "support/EngineTest.h"
#include "topics/Social.h"
#include "topics/Topics.h"
#include "topics/Tournaments.h"

namespace {

using engine::Json;

constexpr int ClanTournament = 10;

// Each test works on a service of its own and calls the list functions directly. A cost is the
// difference between two readings of the database's running counters, so whatever else touches the
// database has to stay outside the two readings.
class ListCostTest : public EngineTest {
protected:
    // The service is declared last in the class but is still built before this body runs, so the
    // social and tournament parts find an open database to set up.
    ListCostTest()
    {
        AddSocial(service);
        AddTournaments(service);
    }

    /// This week's clan tournament, as its id is written.
    static std::string Tour()
    {
        // WeekStart takes seconds, hence the division. The id is written from the UTC date of the
        // week's start, and struct tm counts years from 1900 and months from 0: tm_year 124,
        // tm_mon 2 and tm_mday 4 give CLAN20240304. AddClan and StoredStars both use this id, so
        // they must agree on it.
        const std::time_t start = social::WeekStart(NowMilliseconds() / 1000);
        std::tm parts{};
        gmtime_r(&start, &parts);
        return fmt::format("CLAN{:04}{:02}{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    }

    /// A clan of two players in this week's tournament, whose saves gained these stars since it enrolled; returns its
    /// first member.
    AccountId AddClan(const std::string& tag, int stars)
    {
        Database& database = service.database;
        const std::int64_t now = NowMilliseconds() / 1000;
        const AccountId founder = service.accounts.Create(), member = service.accounts.Create();
        // The seventh value is the clan's country, 12, which the test of the country lists asks
        // for.
        database.Run("INSERT INTO clans VALUES (?, ?, 'We bake.', '1_2_3', 0, 0, 12, ?, ?, 50)",
                     {tag, "Clan " + tag, founder, now});
        // The times are in the order that makes the gains count: joined the clan 60 seconds ago,
        // the clan entered 30 seconds ago, stars gained 10 seconds ago. A gain dated before the
        // entry would add nothing.
        for (const AccountId account : {founder, member}) {
            database.Run("INSERT INTO members VALUES (?, ?, ?)", {account, tag, now - 60});
            // Each of the two members gains half, in whole numbers, so an odd total loses a star:
            // 25 becomes 12 and 12, together 24.
            database.Run("INSERT INTO star_gains VALUES (?, ?, ?)", {account, now - 10, stars / 2});
        }
        database.Run("INSERT INTO tour_clans VALUES (?, ?, ?)", {Tour(), tag, now - 30});
        return founder;
    }

    // Differences of the counters, not their totals: statements tell whether the list asks once
    // for each clan, steps how much work SQLite does inside the statements.
    struct Cost {
        std::int64_t statements, steps;
    };
    /// The list and what it took.
    std::pair<std::vector<Json>, Cost> List(AccountId caller)
    {
        Database& database = service.database;
        // Read just before the list is made and again after it, so that the cost of setting up the
        // clans is left out.
        const Cost before{database.StatementsRun(), database.StepsTaken()};
        const Json answer = tournaments::ClanList(service, caller, ClanTournament);
        return {answer["data"]["arrclaninfo"].Items(),
                {database.StatementsRun() - before.statements, database.StepsTaken() - before.steps}};
    }
    /// The stars of the clans that entered this week's tournament, added up from all that is stored: the gains until
    /// now.
    std::map<std::string, std::int64_t> StoredStars()
    {
        // The sum is made anew from the gains themselves, so it can check the stars that the
        // server keeps. A gain counts from 0 to 2147483647, and the clan's sum is cut to the same
        // top. total() yields a floating-point number, hence the cast. Whose clan a gain counts
        // for depends on where the player is a member now, and only the clan's entry, not the
        // player's joining, sets the earliest time.
        std::map<std::string, std::int64_t> stars;
        for (const auto& row : service.database.Run(
                 "SELECT t.clan AS clan, CAST(total(min(max(g.stars, 0), 2147483647)) AS INTEGER) AS stars"
                 " FROM tour_clans t JOIN members m ON m.clan = t.clan JOIN accounts a ON a.id = m.account"
                 " JOIN star_gains g ON g.account = m.account AND g.time >= t.joined AND g.time <= ? WHERE t.tour = ?"
                 " AND NOT EXISTS (SELECT 1 FROM profiles p WHERE p.account = m.account AND p.robot) GROUP BY t.clan",
                 {NowMilliseconds() / 1000, Tour()}))
            stars[row["clan"].AsString()] = std::min<std::int64_t>(row["stars"].AsInt64(), 2147483647);
        return stars;
    }
    // Only clans tagged T and with stars are taken, which leaves out the other clans of the list.
    // StoredStars would keep a clan whose gains come to 0, so the two maps can be compared only
    // while the test's clans all have stars.
    std::map<std::string, std::int64_t> ListedStars(AccountId caller)
    {
        std::map<std::string, std::int64_t> stars;
        for (const Json& row : List(caller).first)
            if (row["clantourscore"].AsInt64() > 0 && row["clantag"].AsString().starts_with("T"))
                stars[row["clantag"].AsString()] = row["clantourscore"].AsInt64();
        return stars;
    }

    /// A level result of the player, as the game reports it.
    void AddResult(AccountId account, int level, bool won)
    {
        service.database.Run("INSERT INTO results VALUES (?, ?, ?, 1000, 2, ?)",
                             {account, NowMilliseconds() / 1000, level, won ? 1 : 0});
    }

    // On the test's data folder, which the last two tests open a second time with another Service
    // to play a later start on the same data.
    Service service{engine::DataFolder(), std::chrono::hours(1)};
};

TEST_F(ListCostTest, EveryClanStandsInTheRowOfItsRankWithItsWholeRecord)
{
    std::vector<AccountId> firsts;
    // Stars 0, 70, 140, ... 630, added in a mixed order; the clan of 350 is the caller's.
    for (const int i : {3, 7, 0, 9, 5, 1, 8, 2, 6, 4})
        firsts.push_back(AddClan(fmt::format("T{}", i), i * 70));
    // The fifth clan added, that of i = 5, since firsts follows the mixed order and not the tags.
    const AccountId caller = firsts[4];

    const auto [rows, statements] = List(caller);
    std::vector<std::string> ours;
    // Ranks count from 0 and must equal the row's index over the whole list, with the clans that
    // the test did not add included.
    for (size_t rank = 0; rank < rows.size(); ++rank) {
        const Json& row = rows[rank];
        EXPECT_EQ(row["clantourrank"].AsInt(), static_cast<int>(rank));
        EXPECT_EQ(row["score"].AsInt(), row["clantourscore"].AsInt());
        if (rank > 0)
            EXPECT_GE(rows[rank - 1]["clantourscore"].AsInt(), row["clantourscore"].AsInt()) << rank;
        // Other clans may stand between these, so only the order among the test's own clans is
        // compared with fixed tags.
        if (row["clantag"].AsString().starts_with("T"))
            ours.push_back(row["clantag"].AsString());
    }
    // T0 has no stars and is still listed, after the other nine.
    EXPECT_EQ(ours, (std::vector<std::string>{"T9", "T8", "T7", "T6", "T5", "T4", "T3", "T2", "T1", "T0"}));

    // The caller's clan, with all that its record holds.
    const auto own = std::ranges::find(rows, "T5", [](const Json& row) { return row["clantag"].AsString(); });
    ASSERT_NE(own, rows.end());
    EXPECT_EQ((*own)["clantourscore"].AsInt(), 350);
    EXPECT_EQ((*own)["clantourrank"].AsInt(), own - rows.begin());
    // The expected row is the clan's plain record with just the three values that the list itself
    // sets. Comparing the whole object catches a field that the list leaves out or fills
    // differently.
    Json record = social::ClanRecord(service.database, "T5");
    record.Set("score", 350).Set("clantourscore", 350).Set("clantourrank", static_cast<int>(own - rows.begin()));
    EXPECT_EQ(*own, record);
    EXPECT_EQ((*own)["name"].AsString(), "Clan T5");
    EXPECT_EQ((*own)["member"].AsInt(), 2);
}

// The times lie on both sides of each limit: the first second of a week or month belongs to it,
// the second before does not. With 7 helps at each of 8 times there are 56, of which the 49 not
// dated before 1970 make the total.
TEST_F(ListCostTest, AClansRecordCountsItsHelpsOfAllTimeOfTheWeekAndOfTheMonth)
{
    AddClan("T1", 0);
    const std::int64_t now = NowMilliseconds() / 1000, week = social::WeekStart(now), month = social::MonthStart(now);
    // Helps of before 1970 count for the clan's level only; the others by their age.
    const std::vector<std::int64_t> times = {-100, 5, now - 400 * 86400, month - 1, month, week - 1, week, now};
    // Counted by comparison and not written as fixed numbers, as the month may begin within the
    // current week: then the helps at its start count for the week too.
    int helps = 0, total = 0, weekly = 0, monthly = 0;
    for (const std::int64_t time : times)
        for (int i = 0; i < 7; ++i) {
            // The running number is the help's message, so each help gets a different one.
            service.database.Run("INSERT INTO helps VALUES ('T1', ?, 1, ?)", {helps++, time});
            total += time >= 0;
            weekly += time >= week;
            monthly += time >= month;
        }
    const Json record = social::ClanRecord(service.database, "T1");
    EXPECT_EQ(record["totalhelps"].AsInt(), total);
    EXPECT_EQ(record["weeklyhelps"].AsInt(), weekly);
    EXPECT_EQ(record["seasonhelps"].AsInt(), monthly);
    // A level for every 25 helps, beginning at 1: 56 helps give 1 + 2 = 3.
    EXPECT_EQ(record["level"].AsInt(), 1 + helps / 25);
    // A tag that no clan has yields an empty value, not an error.
    EXPECT_EQ(social::ClanRecord(service.database, "NONE"), Json());
}

TEST_F(ListCostTest, AClansRecordAndItsMembersProfilesTakeAsManyStepsHoweverManyHelpsItHolds)
{
    const AccountId founder = AddClan("T1", 0);
    // Measures the clan's record and a member's profile together, since the profile shows the
    // clan's level and so needs the helps as well. The two values returned beside the steps show
    // that the cheap answer is also the right one.
    const auto steps = [&] {
        const std::int64_t before = service.database.StepsTaken();
        const Json record = social::ClanRecord(service.database, "T1");
        const Json profile = social::PlayerRecord(service, founder, 0);
        return std::tuple(service.database.StepsTaken() - before, record["totalhelps"].AsInt(),
                          profile["clanlevel"].AsInt());
    };
    const std::int64_t now = NowMilliseconds() / 1000;
    int helps = 0;
    // The number goes on from call to call, so the messages are 0 to 9 and then 10 to 2009. The
    // deletion at the end relies on this.
    const auto help = [&](int count) {
        for (int i = 0; i < count; ++i)
            service.database.Run("INSERT INTO helps VALUES ('T1', ?, 1, ?)", {helps++, now});
    };
    help(10);
    steps(); // The first makes the founder's profile.
    const auto [few, fewHelps, fewLevel] = steps();
    help(2000);
    const auto [many, manyHelps, manyLevel] = steps();
    EXPECT_EQ(fewHelps, 10);
    EXPECT_EQ(manyHelps, 2010);
    EXPECT_EQ(fewLevel, 1);
    // The level stops at 10: by the 25 helps for each level alone, 2010 helps would give 1 + 80 =
    // 81.
    EXPECT_EQ(manyLevel, 10);
    // The steps must be exactly equal, which a count over the rows of the helps could not give.
    EXPECT_EQ(many, few) << "the kept counts, not every help";

    // Helps that go, with their clan's chat or by hand, are counted off.
    service.database.Run("DELETE FROM helps WHERE message < 1000");
    // The messages 0 to 999 are gone, 1000 of the 2010.
    EXPECT_EQ(social::ClanRecord(service.database, "T1")["totalhelps"].AsInt(), 1010);
    EXPECT_EQ(social::ClanRecord(service.database, "T1")["weeklyhelps"].AsInt(), 1010);
}

// Two growths are told apart. More gains for the same clans must not add a step, while more clans
// may add steps for their rows but no statements, as a query made for each clan would.
TEST_F(ListCostTest, MoreClansTakeNoFurtherStatementsAndMoreGainsNoFurtherSteps)
{
    std::vector<AccountId> firsts;
    for (int i = 0; i < 5; ++i)
        firsts.push_back(AddClan(fmt::format("T{}", i), i * 10));
    // A tag without the leading T keeps the caller's clan out of ListedStars.
    const AccountId caller = AddClan("OWN", 25);
    const auto [few, fewCost] = List(caller);
    const auto before = ListedStars(caller);
    for (int i = 0; i < 400; ++i)
        service.database.Run("INSERT INTO star_gains VALUES (?, ?, 1)", {firsts[i % 5], NowMilliseconds() / 1000});
    const auto [gained, gainedCost] = List(caller);
    // The 400 gains of one star go round the five founders, 80 for each, so T4 rises from 40 to
    // 120. This shows that the gains were really counted in the list whose steps are compared.
    EXPECT_EQ(ListedStars(caller).at("T4"), before.at("T4") + 80);
    for (int i = 5; i < 60; ++i)
        AddClan(fmt::format("T{}", i), i * 10);
    const auto [many, manyCost] = List(caller);

    EXPECT_EQ(gainedCost.steps, fewCost.steps);
    // T5 to T59 are 55 clans, and none of them is cut off by a limit on the list's length.
    EXPECT_EQ(many.size(), few.size() + 55);
    EXPECT_EQ(manyCost.statements, fewCost.statements);
}

// The tables are written directly, past the server's own functions, so the kept stars can follow
// only if the database itself keeps them up. After each change the list is compared with a sum
// made from nothing but the stored rows.
TEST_F(ListCostTest, TheKeptStarsFollowGainsMembersEntriesProfilesAndRemovedPlayersWrittenByHand)
{
    Database& database = service.database;
    const std::int64_t now = NowMilliseconds() / 1000;
    const AccountId caller = AddClan("T1", 100);
    const AccountId second = AddClan("T2", 40);
    const auto same = [&](const char* step) { EXPECT_EQ(ListedStars(caller), StoredStars()) << step; };
    // A robot's stored gains count for nothing, but it plays on its own: a robot among the members adds the stars of
    // its own play since the clan's entry, which by the time of day come to none, one or, across midnight, two in a
    // thousand seconds.
    const auto sameButTheRobotsOwn = [&](const char* step) {
        const auto listed = ListedStars(caller), stored = StoredStars();
        EXPECT_EQ(listed.size(), stored.size()) << step;
        for (const auto& [clan, stars] : stored)
            EXPECT_TRUE(listed.contains(clan) && listed.at(clan) - stars >= 0 && listed.at(clan) - stars <= 2)
                << step << ": " << clan << " " << stars;
    };
    same("entered");

    const AccountId moving = service.accounts.Create();
    // Three cases in one player: 30 stars from before the clans' entry 30 seconds ago, a negative
    // gain that counts as 0, and one far above the top that counts as 2147483647. While the player
    // is in no clan, none of them shows.
    database.Run("INSERT INTO star_gains VALUES (?, ?, 30), (?, ?, -5), (?, ?, 99999999999)",
                 {moving, now - 100, moving, now - 5, moving, now - 5});
    same("a player's gains before joining");
    // T2 now reaches the top: 40 and 2147483647 are cut back to 2147483647, and the 30 older stars
    // stay out.
    database.Run("INSERT INTO members VALUES (?, 'T2', ?)", {moving, now});
    same("joined, with gains from before the entry and after it");
    // The player's gains go along to T1, and T2 must fall back to exactly 40. A sum that was kept
    // only in its cut form could not be counted down again.
    database.Run("UPDATE members SET clan = 'T1' WHERE account = ?", {moving});
    same("moved to another clan");
    // T1 goes from the top to 100 + 7 = 107. Removing the negative gain changes nothing, as it
    // counted as 0.
    database.Run("UPDATE star_gains SET stars = 7 WHERE account = ? AND stars = 99999999999", {moving});
    database.Run("DELETE FROM star_gains WHERE account = ? AND stars = -5", {moving});
    same("gains changed and removed");
    // The entry now lies before the gain of 100 seconds ago, so its 30 stars count after all: 137
    // for T1.
    database.Run("UPDATE tour_clans SET joined = ? WHERE clan = 'T1'", {now - 1000});
    same("entered earlier");
    database.Run("INSERT OR IGNORE INTO profiles (account, nick) VALUES (?, 'Mover')", {moving});
    database.Run("UPDATE profiles SET robot = 1 WHERE account = ?", {moving});
    sameButTheRobotsOwn("made a robot by hand");
    database.Run("UPDATE profiles SET robot = 0 WHERE account = ?", {moving});
    same("a player again");
    // A robot's profile that is inserted has to take the stars out just as the changed flag did
    // above, and the removal of that profile has to bring them back.
    database.Run("DELETE FROM profiles WHERE account = ?", {moving});
    database.Run("INSERT INTO profiles (account, nick, robot) VALUES (?, 'Bot', 1)", {moving});
    sameButTheRobotsOwn("a robot's profile written anew");
    database.Run("DELETE FROM profiles WHERE account = ?", {moving});
    same("a player without a profile");
    // A gain that the tournaments' clock has not reached yet counts once it has.
    database.Run("INSERT INTO star_gains VALUES (?, ?, 11)", {moving, now + 3600});
    same("a gain dated an hour ahead");
    service.accounts.Remove(moving);
    same("the player removed");
    database.Run("DELETE FROM members WHERE account = ?", {second});
    same("a member left");
    // The founder who left takes half of the 40 stars away; the member who stays holds the other
    // 20.
    EXPECT_EQ(ListedStars(caller).at("T2"), 20);
    // With the moving player removed, T1 is back at the 100 of its first two members.
    EXPECT_EQ(ListedStars(caller).at("T1"), 100);
}

TEST_F(ListCostTest, AProfilesAttemptsAndWinsAreKeptAsResultsComeAndGo)
{
    const AccountId viewer = service.accounts.Create(), player = service.accounts.Create();
    // Only the making of the profile's record lies between the two readings; the results are added
    // outside of them.
    const auto profile = [&] {
        const std::int64_t before = service.database.StepsTaken();
        const Json record = social::ProfileRecord(service, viewer, player);
        return std::tuple(record["totalattempts"].AsInt(), record["totalwins"].AsInt(), record["tristarwins"].AsInt(),
                          service.database.StepsTaken() - before);
    };
    for (int i = 0; i < 10; ++i)
        AddResult(player, 1 + i % 3, i % 2 == 0);
    // The first look makes the player's profile.
    profile();
    const auto [attempts, wins, threeStars, fewSteps] = profile();
    EXPECT_EQ(attempts, 10);
    EXPECT_EQ(wins, 5);
    EXPECT_EQ(threeStars, 0);

    // A player of many results costs as much as one of a few.
    for (int i = 0; i < 2000; ++i)
        AddResult(player, 1 + i % 3, i % 4 == 0);
    const auto [manyAttempts, manyWins, manyThreeStars, manySteps] = profile();
    // 10 and 2000 results; the wins are the first 5 and every fourth of the later ones, 5 + 500.
    EXPECT_EQ(manyAttempts, 2010);
    EXPECT_EQ(manyWins, 505);
    EXPECT_EQ(manySteps, fewSteps);

    // Results that are changed or taken away by hand count no longer; a player's removal takes the counts along.
    service.database.Run("UPDATE results SET won = 1 WHERE account = ? AND won = 0 AND rowid IN (SELECT rowid FROM"
                         " results WHERE account = ? LIMIT 5)",
                         {player, player});
    service.database.Run("DELETE FROM results WHERE account = ? AND rowid IN (SELECT rowid FROM results WHERE"
                         " account = ? AND won LIMIT 10)",
                         {player, player});
    // Which rows the LIMITs pick is left to SQLite, and the change may meet results that were won
    // already. The wins are therefore counted from the table and not written as a number; only the
    // attempts are certain, 2010 - 10 = 2000.
    const Json counted = service.database
                             .First("SELECT count(*) AS attempts, sum(won) AS wins FROM results"
                                    " WHERE account = ?",
                                    {player})
                             .Object();
    const auto [laterAttempts, laterWins, laterThreeStars, laterSteps] = profile();
    EXPECT_EQ(laterAttempts, counted["attempts"].AsInt());
    EXPECT_EQ(laterWins, counted["wins"].AsInt());
    EXPECT_EQ(laterAttempts, 2000);
    service.accounts.Remove(player);
    // The kept row itself must be gone, not just be set to 0.
    EXPECT_TRUE(service.database.First("SELECT account FROM result_counts WHERE account = ?", {player}).IsNull());
}

// The lists are made once with 600 players and once with 6000, and compared both with a plain
// query over everything and with the number of rows read. Both sizes give more than 100 friends
// and fans, so the answer is equally long and only the reading could grow.
TEST_F(ListCostTest, AListOfFriendsOrFansReadsAsManyRowsHoweverManyItsPlayerFollowsOrIsFollowedBy)
{
    Database& database = service.database;
    const AccountId caller = service.accounts.Create();
    social::EnsureProfile(database, caller);
    const std::int64_t now = NowMilliseconds() / 1000;
    // Players who won levels this month and long ago, many of them with the same score; the caller follows every
    // second one and is followed by every third one, and by and of every second robot.
    const auto addPlayers = [&](int first, int last) {
        // Written in one statement, as making thousands of accounts one by one would be slow. The
        // number in the tag lets the statements below pick out just this call's players.
        database.Run(fmt::format("WITH RECURSIVE n(i) AS (SELECT {} UNION ALL SELECT i + 1 FROM n WHERE i < {})"
                                 " INSERT INTO accounts (tag) SELECT printf('F%08d', i) FROM n",
                                 first, last)
                         .c_str());
        // The range keeps the second call from giving the first 600 their profiles, results and
        // follows again. The GLOB leaves out the tags that are not an F and a digit, such as those
        // of other accounts.
        const std::string ofThem =
            fmt::format("FROM accounts WHERE tag GLOB 'F[0-9]*' AND CAST(substr(tag, 2) AS INTEGER) BETWEEN {} AND {}",
                        first, last);
        database.Run(("INSERT INTO profiles (account, nick) SELECT id, tag " + ofThem).c_str());
        database.Run(("INSERT INTO results SELECT id, ?, 1 + id % 3, 1000 * (id % 7), 2, 1 " + ofThem).c_str(), {now});
        // A result of 400 days ago counts for the total scores but not for the month's, so a list
        // that takes the wrong kind of score shows a different order.
        database.Run(("INSERT INTO results SELECT id, ?, 5, 999 * (id % 11), 2, 1 " + ofThem).c_str(),
                     {now - 400 * 86400});
        database.Run(("INSERT INTO follows SELECT ?, id " + ofThem + " AND id % 2 = 0").c_str(), {caller});
        database.Run(("INSERT INTO follows SELECT id, ? " + ofThem + " AND id % 3 = 0").c_str(), {caller});
    };
    for (const auto& robot : database.Run("SELECT account FROM profiles WHERE robot AND account % 2 = 0")) {
        // Both directions, so that the robots stand among the friends as well as among the fans.
        database.Run("INSERT INTO follows VALUES (?, ?)", {caller, robot["account"]});
        database.Run("INSERT INTO follows VALUES (?, ?)", {robot["account"], caller});
    }

    // Each list as its players' kept scores order it, the robots' own scores put in, ties by account or by the order
    // in which the fans came.
    const auto expected = [&](int listType) {
        // List 4 goes by the month's scores and holds the caller too. Lists 5 and 6 go by the
        // total scores, of those whom the caller follows and of the caller's fans, without the
        // caller.
        const std::string ofMonth = fmt::format("LEFT JOIN period_scores s ON s.account = a.id AND s.kind = 0 AND"
                                                " s.start = {}",
                                                social::MonthStart(now));
        const std::string ofTotals = "LEFT JOIN total_scores s ON s.account = a.id";
        // A player without a kept score stays in the list with 0.
        std::string sql = "SELECT a.id AS account, coalesce(s.score, 0) AS score FROM ";
        if (listType == 4)
            sql += "accounts a " + ofMonth +
                   " WHERE a.id = ?1 OR a.id IN (SELECT followed FROM follows WHERE follower = ?1) ORDER BY a.id";
        else if (listType == 5)
            sql +=
                "follows f JOIN accounts a ON a.id = f.followed " + ofTotals + " WHERE f.follower = ?1 ORDER BY a.id";
        else
            sql += "follows f JOIN accounts a ON a.id = f.follower " + ofTotals +
                   " WHERE f.followed = ?1 ORDER BY f.rowid";
        // Robots have their scores from Robots and not from the kept table, and only the month's
        // list puts them in.
        std::map<AccountId, std::int64_t> robots;
        if (listType == 4)
            for (const social::RobotPlayer& robot : social::Robots(database, social::Period::Month))
                robots[robot.account] = robot.score;
        std::vector<std::pair<std::string, std::int64_t>> rows;
        for (const auto& row : database.Run(sql.c_str(), {caller})) {
            const auto robot = robots.find(row["account"].AsInt64());
            rows.emplace_back(service.accounts.TagOf(row["account"].AsInt64()),
                              robot != robots.end() ? robot->second : row["score"].AsInt64());
        }
        // A stable sort leaves equal scores in the order of the query, by account or by the row of
        // the follow. With only 7 different month scores from the results, most places are decided
        // by this.
        std::ranges::stable_sort(rows, std::greater(), &std::pair<std::string, std::int64_t>::second);
        // The list is cut after sorting; a cut before it would keep the first accounts and not the
        // best.
        rows.resize(std::min<size_t>(rows.size(), 100));
        return rows;
    };
    struct Listed {
        std::vector<std::pair<std::string, std::int64_t>> rows;
        std::int64_t rowsRead;
    };
    const auto list = [&](int listType) {
        // Read around the request only, as the query of `expected` reads every friend or fan.
        const std::int64_t before = database.RowsRead();
        const Json answer = social::PersonalRank(service, caller, Json::Object({{"listtype", listType}}));
        Listed listed{{}, database.RowsRead() - before};
        for (const Json& row : answer["data"]["arrfriendinfo"].Items())
            listed.rows.emplace_back(row["usertag"].AsString(), row["totalscore"].AsInt64());
        return listed;
    };

    std::map<int, std::int64_t> fewRows;
    addPlayers(1, 600);
    for (const int listType : {4, 5, 6}) {
        const Listed few = list(listType);
        // A shorter list would make the comparison of the rows read worthless, since more players
        // would then also mean a longer answer.
        ASSERT_EQ(few.rows.size(), 100u) << listType;
        EXPECT_EQ(few.rows, expected(listType)) << listType;
        fewRows[listType] = few.rowsRead;
    }
    addPlayers(601, 6000);
    for (const int listType : {4, 5, 6}) {
        const Listed many = list(listType);
        EXPECT_EQ(many.rows, expected(listType)) << listType;
        // Each player's record reads a few rows of its own, some one row more than others.
        EXPECT_NEAR(many.rowsRead, fewRows[listType], 10) << listType;
    }
}

// The lists are taken first with 30 clans that have points and 120 without, then beside 3000 clans
// of another country, then beside 3000 of the same one. The clans must stay the same and the steps
// below one and a half times the first number.
TEST_F(ListCostTest, TheClanListsOfACountryTakeAsManyStepsHoweverManyClansItHolds)
{
    Database& database = service.database;
    const AccountId caller = service.accounts.Create();
    social::EnsureProfile(database, caller);
    // Clans of the country with points this month (one of them full, one closed), and many of it without any, which
    // fill the lists up by their tags.
    for (int i = 0; i < 30; ++i) {
        const AccountId founder = AddClan(fmt::format("P{:02}", i), 0);
        AddResult(founder, 1 + i % 4, true);
        // Every third clan wins a second level and gets to 2000 points: P00, P03, P06 and so on.
        // Their equal scores test the order by tag.
        AddResult(founder, 7, i % 3 == 0);
    }
    // AddClan gives each clan two members, so a most of 2 makes P03 full.
    database.Run("UPDATE clans SET maxmember = 2 WHERE tag = 'P03'");
    database.Run("UPDATE clans SET status = 2 WHERE tag = 'P06'");
    // The clans get no founder, members or results, so they have no points. The pattern is filled
    // in by SQLite's printf, and its first letter decides where the clans stand among equals: M
    // before P, Z after both.
    const auto addClans = [&](const char* pattern, int count, int country = 12) {
        database.Run(fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {})"
                                 " INSERT INTO clans SELECT printf('{}', i), 'Clan', 'We bake.', '1_2_3', 0, 0, {},"
                                 " NULL, 0, 50 FROM n",
                                 count, pattern, country)
                         .c_str());
    };
    addClans("M%03d", 120);
    const auto list = [&](int listType) {
        const std::int64_t before = database.StepsTaken();
        const Json answer =
            social::ClanRankList(service, caller, Json::Object({{"listType", listType}, {"countrycode", 12}}));
        std::vector<std::pair<std::string, int>> clans;
        for (const Json& clan : answer["data"]["arrclaninfo"].Items())
            clans.emplace_back(clan["clantag"].AsString(), clan["score"].AsInt());
        return std::pair(clans, database.StepsTaken() - before);
    };
    std::map<int, std::pair<std::vector<std::pair<std::string, int>>, std::int64_t>> few;
    for (const int listType : {3, 13})
        few[listType] = list(listType);
    // 30 clans with points and 70 of the 120 without, up to the limit of 100.
    EXPECT_EQ(few[3].first.size(), 100u);
    EXPECT_EQ(few[3].first.front(), std::pair(std::string("P00"), 2000)) << "the best first, ties by tag";
    // List 3 still shows the full clan; only the recommendations of list 13 leave it out.
    EXPECT_NE(std::ranges::find(few[3].first, std::pair(std::string("P03"), 2000)), few[3].first.end());
    EXPECT_EQ(few[13].first.size(), 20u);
    EXPECT_TRUE(std::ranges::none_of(few[13].first, [](const auto& clan) {
        return clan.first == "P03" || clan.first == "P06";
    })) << "neither full nor closed clans are recommended";

    // Nor do the clans of another country, however many of them have more points than any of this country's.
    addClans("E%05d", 3000, 13);
    // The scores go straight into the kept table, for month and week, and at 5000 they lie above
    // the 2000 of this country's best. A query that walked down the scores of all countries would
    // pass these 3000 clans first.
    for (const social::Period period : {social::Period::Month, social::Period::Week})
        database.Run("INSERT INTO clan_scores SELECT tag, ?, ?, 5000 FROM clans WHERE location = 13",
                     {static_cast<int>(period), social::PeriodStart(period, NowMilliseconds() / 1000)});
    for (const int listType : {3, 13}) {
        const auto [clans, steps] = list(listType);
        EXPECT_EQ(clans, few[listType].first) << listType;
        EXPECT_LT(steps, few[listType].second * 3 / 2) << listType << " beside the other country's clans";
    }
    // Removed so that the next measurement shows the effect of the Z clans alone.
    database.Run("DELETE FROM clans WHERE location = 13");

    // Clans whose tags come after all of these change neither list, nor what it costs.
    addClans("Z%05d", 3000);
    for (const int listType : {3, 13}) {
        const auto [clans, steps] = list(listType);
        EXPECT_EQ(clans, few[listType].first) << listType;
        EXPECT_LT(steps, few[listType].second * 3 / 2) << listType;
    }
}

// The folder is brought to the state in which nothing was counted yet, and a second Service then
// starts on it. The right numbers can come only from the stored results and helps.
TEST_F(ListCostTest, ADataFolderOfAnEarlierServerGetsItsPlayersCountsAtTheStart)
{
    const AccountId viewer = service.accounts.Create(), player = service.accounts.Create();
    for (int i = 0; i < 7; ++i)
        AddResult(player, 1 + i, i < 3);
    service.database.Run("DROP TABLE result_counts");
    // The triggers outlive the dropped table and have to go as well, or the next result written
    // would still try to count into it.
    for (const char* trigger : {"results_counted", "results_uncounted", "results_recounted"})
        service.database.Run(fmt::format("DROP TRIGGER {}", trigger).c_str());
    // Written while nothing counts it: with the 7 before, 3 of them won, it makes 8 attempts and 4
    // wins.
    AddResult(player, 9, true);

    // And its clans' helps.
    AddClan("T1", 0);
    for (int i = 0; i < 30; ++i)
        service.database.Run("INSERT INTO helps VALUES ('T1', ?, 1, ?)", {i, i < 20 ? NowMilliseconds() / 1000 : -5});
    service.database.Run("DROP TABLE clan_helps");
    for (const char* trigger : {"helps_counted", "helps_uncounted", "helps_recounted"})
        service.database.Run(fmt::format("DROP TRIGGER {}", trigger).c_str());

    Service later(engine::DataFolder(), std::chrono::hours(1));
    AddSocial(later);
    const Json record = social::ProfileRecord(later, viewer, player);
    EXPECT_EQ(record["totalattempts"].AsInt(), 8);
    EXPECT_EQ(record["totalwins"].AsInt(), 4);
    const Json clan = social::ClanRecord(later.database, "T1");
    EXPECT_EQ(clan["totalhelps"].AsInt(), 20);
    EXPECT_EQ(clan["weeklyhelps"].AsInt(), 20);
    // 1 + 30 / 25 = 2. The 20 helps that the total shows would leave the level at 1.
    EXPECT_EQ(clan["level"].AsInt(), 2) << "every help counts for the level, also one dated before 1970";
}

// The counts must be filled entirely or not at all: a start that found tables half full could take
// them for finished, or add the same results a second time. The exact numbers at the end rule out
// both.
TEST_F(ListCostTest, AStartThatStopsWhileFillingTheCountsLeavesThemToTheNextStart)
{
    const AccountId viewer = service.accounts.Create(), player = service.accounts.Create();
    for (int i = 0; i < 7; ++i)
        AddResult(player, 1 + i, i < 3);
    AddClan("T1", 0);
    for (int i = 0; i < 30; ++i)
        service.database.Run("INSERT INTO helps VALUES ('T1', ?, 1, ?)", {i, NowMilliseconds() / 1000});
    // A folder of a server that kept none of the sums.
    for (const auto& trigger : service.database.Run("SELECT name FROM sqlite_master WHERE type = 'trigger'"))
        service.database.Run(fmt::format("DROP TRIGGER {}", trigger["name"].AsString()).c_str());
    for (const char* table :
         {"level_bests", "total_scores", "period_scores", "clan_scores", "result_counts", "clan_helps"})
        service.database.Run(fmt::format("DROP TABLE {}", table).c_str());
    // A row that the filling cannot take stops the start halfway, as a server killed then would.
    service.database.Run("PRAGMA foreign_keys = OFF");
    // The account 1.5 cannot become a whole number, and no such account exists, so the foreign
    // keys are switched off for this connection to let the row in.
    service.database.Run("INSERT INTO results VALUES (1.5, 0, 1, 1, 1, 1)");
    {
        // The block ends the stopped service before the next one starts on the folder.
        Service stopped(engine::DataFolder(), std::chrono::hours(1));
        EXPECT_ANY_THROW(AddSocial(stopped));
    }
    // The row has to go before the next start, which would otherwise stop at it too.
    service.database.Run("DELETE FROM results WHERE account = 1.5");

    Service later(engine::DataFolder(), std::chrono::hours(1));
    AddSocial(later);
    const Json record = social::ProfileRecord(later, viewer, player);
    EXPECT_EQ(record["totalattempts"].AsInt(), 7);
    EXPECT_EQ(record["totalwins"].AsInt(), 3);
    // The three levels that were won, 1 to 3; the four lost ones leave no best.
    EXPECT_EQ(later.database.First("SELECT count(*) AS n FROM level_bests WHERE account = ?", {player})["n"].AsInt(),
              3);
    EXPECT_EQ(social::ClanRecord(later.database, "T1")["totalhelps"].AsInt(), 30);
    EXPECT_EQ(social::ClanRecord(later.database, "T1")["level"].AsInt(), 2);
}

} // namespace
