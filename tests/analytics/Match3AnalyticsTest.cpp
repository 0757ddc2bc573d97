/*
 * Checks what the match-3 analytics controller counts during a level and what it hands over when
 * the level ends. Tests feed events through static calls, read the running counters from the
 * controller instance, then end or abort the level and read the record that the probe copied.
 * Ending a level also resets the counters, so a value has to be read from Level() before the end
 * and from Reported() after it. Stored moves pass through the key-value store, where an
 * interrupted level leaves its trace.
 */
#include "AnalyticsProbe.h"
#include "analytics/AnalyticsController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "engine/data/KeyValueStore.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "shop/iap/IAPHistory.h"
#include "support/PlayerTest.h"

using engine::KeyValueStore;

namespace {

// Gives each test a live analytics controller with one probe attached.
class Match3AnalyticsTest : public PlayerTest {
protected:
    // The probe's lists are static and still hold the previous test's entries, so they are emptied
    // first. The two frames let the new components start before a test sends them events.
    Match3AnalyticsTest()
    {
        AnalyticsProbe::calls.clear();
        AnalyticsProbe::levels.clear();
        AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
        RunFrames(2);
    }

    static Match3AnalyiticsController& Level() { return *Match3AnalyiticsController::Instance(); }
    // Needs at least one reported level. The reference points into the vector, so it may dangle
    // once another level is reported.
    static const TrackLevelData& Reported() { return AnalyticsProbe::levels.back(); }
};

TEST_F(Match3AnalyticsTest, PaidContinuesTakeTheirDealsFromTheSecondOn)
{
    // Continues of moves cost 500, 500, 900, 1300 and 1700 coins, and after the creature ran away 500, 900 and 1300.
    Match3AnalyiticsController::OnStepPurchase();
    // The first purchase takes the table's second price, 500, and the next one the third, 900,
    // which makes 1400 coins. The two together add 10 moves.
    Match3AnalyiticsController::OnStepPurchase();
    EXPECT_EQ(Level().coinsSpent, 500 + 900);
    EXPECT_EQ(Level().addedMovesCount, 10);
    for (const int price : {900, 1300, 1300}) {
        // coinsSpent already holds the 1400 for moves, so each price is checked as a difference.
        // The table 500, 900, 1300 is also entered at its second price, and the third purchase
        // repeats 1300.
        const int before = Level().coinsSpent;
        Match3AnalyiticsController::OnLizzardPurchase();
        EXPECT_EQ(Level().coinsSpent - before, price) << "the last deal again once the table ends";
    }
    EXPECT_EQ(Level().coinsCouldSpend, Level().coinsSpent);
    EXPECT_EQ(Level().stepPurchasesCount, 2);
    EXPECT_EQ(Level().lizzardPurchasesCount, 3);
}

TEST_F(Match3AnalyticsTest, TheEndReportsTheCountersAndStartsTheNextLevelAfresh)
{
    // Indices 0 to 7 are each sent once and 4 once more, so the counter behind index 4,
    // create_bomb_X, ends at 2 while create_bomb_Rn stays at 1.
    for (int kind = 0; kind <= 7; ++kind)
        Match3AnalyiticsController::CreateBomb(kind);
    Match3AnalyiticsController::CreateBomb(4);
    Match3AnalyiticsController::OnUseBooster(BoosterType::WoodenSpoon);
    // Coins come in two separate entries, 20 and 15, and must be reported as 35 rather than as the
    // last one.
    Match3AnalyiticsController::OnGetCurrency(std::vector<Match3Engine::LevelReward>{
        {SoftCurrencyType::Coins, 20}, {SoftCurrencyType::Stars, 1}, {SoftCurrencyType::Coins, 15}});
    ++Match3AnalyiticsController::outofmoves;
    Match3AnalyiticsController::abGroupName = "level_test_1";
    KeyValueStore::SetString("manualMoves", "3|7|0.5|1,1-1,2");

    Match3AnalyiticsController::EndMatch3(false, Match3AnalyiticsController::ExitGaveUp);
    // Last used before the second EndMatch3 below, which adds to the vector this refers to.
    const TrackLevelData& record = Reported();
    EXPECT_EQ(record.create_bomb_H, 1);
    EXPECT_EQ(record.create_bomb_X, 2);
    EXPECT_EQ(record.create_bomb_Rn, 1) << "index 7 is no special";
    EXPECT_EQ(record.boosterUsed.Get(BoosterType::WoodenSpoon), 1);
    EXPECT_EQ(record.currencyReceived.Get(SoftCurrencyType::Coins), 35) << "a currency named twice sums";
    EXPECT_EQ(record.outofmoves, 1);
    EXPECT_EQ(record.lvlexit, 4);
    EXPECT_FALSE(record.completed);
    EXPECT_EQ(KeyValueStore::GetString("manualMoves"), "") << "no abort is reported for it later";
    EXPECT_EQ(Match3AnalyiticsController::abGroupName, "") << "only a won level keeps its test group";
    EXPECT_EQ(Match3AnalyiticsController::outofmoves, 0);
    EXPECT_EQ(Level().create_bomb_X, 0);
    // The fresh map is not empty: it starts with seven boosters, each at 0.
    EXPECT_EQ(Level().boosterUsed.size(), 7u) << "the listed boosters stand at 0";

    Match3AnalyiticsController::abGroupName = "level_test_1";
    Match3AnalyiticsController::EndMatch3(true, Match3AnalyiticsController::ExitWon);
    EXPECT_EQ(Match3AnalyiticsController::abGroupName, "level_test_1");
    EXPECT_EQ(AnalyticsProbe::calls.back(), "A.LevelAttempts");
}

TEST_F(Match3AnalyticsTest, AnAbortIsReportedOnceWithTheLevelOfItsMoveRecord)
{
    struct Case {
        const char* record;
        int level;
        bool formatLine;
    };
    // Differs from the 12 in the first record, which shows that the reported level comes from the
    // record's first field and not from the value set here.
    Level().levelId = 4;
    // The cases build on each other: the first sets the level to 12, and the three malformed
    // records must leave it there. "7|5" has a readable level but too few fields, so its 7 is not
    // taken either.
    for (const auto& [stored, level, formatLine] : {
             Case{"12|5|0.3|1,1-1,2", 12, false},
             Case{"replay:12", 12, true}, // the level of the last good record stays
             Case{"x|5|0.3|moves", 12, true},
             Case{"7|5", 12, true},
         }) {
        SCOPED_TRACE(stored);
        KeyValueStore::SetString("manualMoves", stored);
        const std::string log = Logged([] { Match3AnalyiticsController::Match3LevelAborted(5); });
        EXPECT_EQ(Reported().levelId, level);
        EXPECT_EQ(Reported().lvlexit, 5);
        EXPECT_EQ(log.find("存盘格式不正确") != std::string::npos, formatLine);
        // The record is dropped even when it can't be read, so a bad one is not met again at the
        // next abort.
        EXPECT_EQ(KeyValueStore::GetString("manualMoves"), "");
    }
}

TEST_F(Match3AnalyticsTest, TheHelpersBottleIsFollowedToTheRecord)
{
    const auto bottle = Build(R"({"EnergyBottle": {"MaxLiquid": 10}})")->GetComponent<EnergyBottle>();
    // From here on the controller follows this bottle. The pauses between the steps below give it
    // time to see each change.
    Match3AnalyiticsController::OnXBooster(bottle);
    bottle->AddLiquid(4);
    RunSeconds(3);
    EXPECT_EQ(Level().xBoosterFillAmount, 4);
    // 4 + 8 passes the maximum of 10, so this is the first full bottle. After the reset, a single
    // 10 fills it a second time, hence the count of 2.
    bottle->AddLiquid(8);
    RunSeconds(3);
    bottle->ResetBottle();
    RunSeconds(3);
    bottle->AddLiquid(10);
    RunSeconds(3);
    Match3AnalyiticsController::EndMatch3(false, Match3AnalyiticsController::ExitGaveUp);
    EXPECT_EQ(Reported().x_booster_count, 2);
    EXPECT_EQ(Reported().x_booster_speed, 10);
    EXPECT_EQ(Reported().x_booster_fill_count, 10);
}

TEST_F(Match3AnalyticsTest, ANewDepositorIsToldOnce)
{
    // The purchase has to be in the history before the level ends, since the end is where it is
    // noticed.
    Storage().IAPHistory().AddNewPurchase("coins5000", 7.99f, 0, false);
    Match3AnalyiticsController::EndMatch3(true, Match3AnalyiticsController::ExitWon);
    EXPECT_TRUE(Reported().newDepositor);
    EXPECT_TRUE(Reported().isDepositor);
    Match3AnalyiticsController::EndMatch3(true, Match3AnalyiticsController::ExitWon);
    EXPECT_FALSE(Reported().newDepositor);
}

TEST_F(Match3AnalyticsTest, EachLevelKeepsItsInternalIdUntilCleared)
{
    // Type, an empty middle part and the level number are joined with dots, so the empty part
    // leaves two dots in a row.
    EXPECT_EQ(Match3Internal::GetLevelInfo(Match3Type::Default, "", 12), "Default..12");
    const std::string id = Match3Internal::GetInternalId(Match3Type::Default, "", 12);
    EXPECT_EQ(id.size(), 36u);
    // The same three arguments return the stored id and another level number gets its own. ClearId
    // forgets just the one it names, so the next request creates a new id.
    EXPECT_EQ(Match3Internal::GetInternalId(Match3Type::Default, "", 12), id);
    EXPECT_NE(Match3Internal::GetInternalId(Match3Type::Default, "", 13), id);
    Match3Internal::ClearId(Match3Type::Default, "", 12);
    EXPECT_NE(Match3Internal::GetInternalId(Match3Type::Default, "", 12), id);
}

} // namespace
