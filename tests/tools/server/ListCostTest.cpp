// What the local server's profiles cost it, counted in steps of SQLite's machine, beside what they answer: a profile's
// attempts and wins are kept sums.

#include "Service.h"
#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "support/EngineTest.h"
#include "topics/Social.h"
#include "topics/Topics.h"

namespace {

using engine::Json;

class ListCostTest : public EngineTest {
protected:
    ListCostTest() { AddSocial(service); }

    /// A level result of the player, as the game reports it.
    void AddResult(AccountId account, int level, bool won)
    {
        service.database.Run("INSERT INTO results VALUES (?, ?, ?, 1000, 2, ?)",
                             {account, NowMilliseconds() / 1000, level, won ? 1 : 0});
    }

    Service service{engine::DataFolder(), std::chrono::hours(1)};
};

TEST_F(ListCostTest, AProfilesAttemptsAndWinsAreKeptAsResultsComeAndGo)
{
    const AccountId viewer = service.accounts.Create(), player = service.accounts.Create();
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
    EXPECT_TRUE(service.database.First("SELECT account FROM result_counts WHERE account = ?", {player}).IsNull());
}

TEST_F(ListCostTest, ADataFolderOfAnEarlierServerGetsItsPlayersCountsAtTheStart)
{
    const AccountId viewer = service.accounts.Create(), player = service.accounts.Create();
    for (int i = 0; i < 7; ++i)
        AddResult(player, 1 + i, i < 3);
    service.database.Run("DROP TABLE result_counts");
    for (const char* trigger : {"results_counted", "results_uncounted", "results_recounted"})
        service.database.Run(fmt::format("DROP TRIGGER {}", trigger).c_str());
    AddResult(player, 9, true);

    Service later(engine::DataFolder(), std::chrono::hours(1));
    AddSocial(later);
    const Json record = social::ProfileRecord(later, viewer, player);
    EXPECT_EQ(record["totalattempts"].AsInt(), 8);
    EXPECT_EQ(record["totalwins"].AsInt(), 4);
}

} // namespace
