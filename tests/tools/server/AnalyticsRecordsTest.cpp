// The local server's analytics records: what the game sends is kept, a record far longer than any of the game's is
// refused, and an account keeps only its newest records without losing the levels that the older ones reported.

#include "Database.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"
#include "support/ServerPlayer.h"

using namespace engine;

namespace {

/// A record as the game builds it, its string map padded to make the whole record `bytes` long when that is given.
Json Record(const std::string& event, const std::string& longs, size_t bytes = 0)
{
    Json record = Json::Object({{"eventname", event},
                                {"stringmap", "match3_type:Default"},
                                {"longmap", longs},
                                {"doublemap", "gamespeed:1"},
                                {"bundleversion", 1},
                                {"variant", 0}});
    const size_t length = record.Dump().size();
    if (bytes > length)
        record.Set("stringmap", "match3_type:Default,pad:" + std::string(bytes - length - 5, 'p'));
    return record;
}

class AnalyticsRecordsTest : public EngineTest {
protected:
    std::string Key() const { return Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value_or(""); }

    /// The player's stored records, oldest first, as their texts.
    static std::vector<std::string> Stored(const ServerPlayer& player)
    {
        Database database(DataFolder() + "/server.db");
        std::vector<std::string> records;
        for (const auto& row : database.Run("SELECT e.record AS record FROM analytics_events e JOIN accounts a"
                                            " ON a.id = e.account WHERE a.tag = ? ORDER BY e.id",
                                            {player.tag}))
            records.push_back(row["record"].AsString());
        return records;
    }

    gametool::LocalServer server;
};

TEST_F(AnalyticsRecordsTest, ARecordFarLongerThanAnyOfTheGamesIsRefusedAndNotKept)
{
    const ServerPlayer player(server.Url(), Key());
    const struct {
        size_t bytes;
        const char* status;
    } cases[] = {
        {0, "ok"},
        {16 << 10, "ok"},
        {(16 << 10) + 1, "error"},
        {7 << 20, "error"},
    };
    std::vector<size_t> kept;
    for (const auto& [bytes, status] : cases) {
        const Json record = Record("level_setup", "level_id:3,steps_lim:25", bytes);
        const Json answer = player.Send("analytics.upload", record);
        EXPECT_EQ(answer["status"].AsString(), status) << bytes << " bytes";
        if (std::string_view(status) == "ok")
            kept.push_back(record.Dump().size());
        else
            EXPECT_EQ(answer["code"].AsInt(), 1) << bytes << " bytes";
    }
    std::vector<size_t> stored;
    for (const std::string& record : Stored(player))
        stored.push_back(record.size());
    EXPECT_EQ(stored, kept) << "the lengths of the records kept";
}

TEST_F(AnalyticsRecordsTest, AnAccountKeepsItsNewestRecordsAndTheLevelsThatItsDroppedOnesReportedStillCount)
{
    constexpr int Kept = 1000;
    const ServerPlayer player(server.Url(), Key()), other(server.Url(), Key());
    ASSERT_TRUE(other.Ok("analytics.upload", Record("level_setup", "level_id:1")));
    // The level comes first, and no request that takes the levels in comes before it is dropped.
    const Json level = Record("level_attempts", "complete:1,level_id:1,level_score:900,level_stars:2");
    ASSERT_TRUE(player.Ok("analytics.upload", level));
    for (int sent = 1; sent <= Kept + 500; ++sent)
        ASSERT_TRUE(player.Ok("analytics.upload", Record("level_setup", fmt::format("level_id:{}", sent)))) << sent;

    const std::vector<std::string> stored = Stored(player);
    ASSERT_EQ(stored.size(), static_cast<size_t>(Kept));
    EXPECT_EQ(stored.front(), Record("level_setup", "level_id:501").Dump());
    EXPECT_EQ(stored.back(), Record("level_setup", "level_id:1500").Dump());
    EXPECT_EQ(Stored(other), std::vector<std::string>{Record("level_setup", "level_id:1").Dump()});

    const Json profile = player.Send("social.requestuserprofile", Json::Object({{"usertag", player.tag}}))["data"];
    EXPECT_EQ(profile["totalscore"].AsInt64(), 900);
    EXPECT_EQ(profile["totalstars"].AsInt(), 2);
    EXPECT_EQ(profile["totalattempts"].AsInt(), 1);
}

} // namespace
