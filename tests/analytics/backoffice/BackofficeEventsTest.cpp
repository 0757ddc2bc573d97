// The parameters of back-office events, read from the queue, which takes each event's bag while there is no network.

#include "analytics/AnalyticsController.h"
#include "analytics/backoffice/CustomParams.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "game/SceneLoader.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/LevelBalance.h"
#include "match3/session/rules/TargetHiddenTask.h"
#include "player/save/SaveUserData.h"
#include "support/FakeDevice.h"
#include "support/PlayerTest.h"

using KelpGamesBackOfficeSDK::CustomParams;
using KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem;

namespace {

/// The keys of a map in their order.
template <class Map>
std::vector<std::string> Keys(const Map& map)
{
    // The result follows the map's own iteration order, so comparing it with a written list checks
    // the order in which an event puts its pairs as well as their names.
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// Each test calls one method of the system and then looks at the newest entry of the controller's
// waiting queue. Nothing is sent over a network, so the queued bag is what the assertions read.
class BackofficeEventsTest : public PlayerTest {
protected:
    BackofficeEventsTest()
    {
        // The device goes offline before the controller and the system exist, so that events stay
        // in the queue where Last() can find them.
        platform::Device::Use<FakeDevice>().online = false;
        // The system is added to the object that owns the controller, and two frames pass before
        // the test body, so work done by either on its first frames is over when the first event
        // is made.
        system = AnalyticsController::CreateInstance(true)->Owner()->AddComponent<KelpGamesBackofficeAnalyticsSystem>();
        RunFrames(2);
    }

    // Needs at least one waiting event, since back() of an empty queue is undefined.
    static const AnalyticsController::OfflineInfo& Last() { return AnalyticsController::Waiting().back(); }
    // Refers to the bag of the event that is newest at the time of the call, so it has to be
    // called again after every further event.
    static const CustomParams& LastBag() { return *Last().InfoParas; }

    Ref<KelpGamesBackofficeAnalyticsSystem> system;
};

TEST_F(BackofficeEventsTest, ALevelAttemptListsItsPairsInOrder)
{
    TrackLevelData level;
    level.completed = true;
    level.levelId = 12;
    // Half of each goal is collected: 30 gives 15 and 12 gives 6, which makes "T1-15|T2-6". Both
    // tasks get the same first argument 1, yet the texts number them T1 and T2, so that number is
    // the place in the list.
    for (const int need : {30, 12}) {
        const auto goal = std::make_shared<Match3Engine::TargetHiddenTask>(1, need);
        goal->SetCollected(need / 2);
        level.goals.push_back(goal);
    }
    // Both boosters get the same count of 3, so the differing results below, 3 and 1, can come
    // only from how each kind is written.
    level.boosterUsed[BoosterType::WoodenSpoon] = 3;
    level.boosterUsed[BoosterType::OvenMitten] = 3;
    level.currencyReceived[SoftCurrencyType::Coins] = 40;
    system->LevelAttempts(level);

    EXPECT_EQ(Last().InfoEventName, "level_attempts");
    const CustomParams& bag = LastBag();
    // Booleans such as "complete" share this map with the integers. Four boosters and five bombs
    // are listed although the level used two boosters and made no bomb, so unused kinds are
    // written too. The spoon was set first but stands last, so the order does not come from the
    // record.
    EXPECT_EQ(Keys(bag.LongMap()), (std::vector<std::string>{"complete",
                                                             "level_id",
                                                             "bundle_ver",
                                                             "level_ver",
                                                             "liveleft",
                                                             "swapfail",
                                                             "outofmoves",
                                                             "retries",
                                                             "lvlexit",
                                                             "is_tutorial",
                                                             "coins_spent",
                                                             "coins_received",
                                                             "time_used",
                                                             "steps_limit",
                                                             "steps_act",
                                                             "level_score",
                                                             "level_stars",
                                                             "booster_OvenMitten",
                                                             "booster_CakeSpade",
                                                             "booster_PastryBag",
                                                             "booster_WoodenSpoon",
                                                             "create_bomb_Rn",
                                                             "create_bomb_H",
                                                             "create_bomb_V",
                                                             "create_bomb_FishFly",
                                                             "create_bomb_Rainbow"}));
    // Each value type has a map of its own, so the order is checked within a type and says nothing
    // about how strings and integers follow one another.
    EXPECT_EQ(Keys(bag.StringMap()), (std::vector<std::string>{"timelocal", "match3_type", "type_id", "manualmoves",
                                                               "usertag", "goal", "goal_act"}));
    EXPECT_EQ(Keys(bag.DoubleMap()), (std::vector<std::string>{"gamespeed", "currentP"}));
    EXPECT_EQ(bag.GetString("goal"), "T1-30|T2-12");
    EXPECT_EQ(bag.GetString("goal_act"), "T1-15|T2-6");
    EXPECT_EQ(bag.GetInt("booster_WoodenSpoon"), 3) << "the spoon counts its uses";
    EXPECT_EQ(bag.GetInt("booster_OvenMitten"), 1) << "the others only whether they were used";
    EXPECT_EQ(bag.GetInt("coins_received"), 40);
    // The hearts come from the player's current state; the test never puts them into the record.
    EXPECT_EQ(bag.GetInt("liveleft"), Game().GetHearts());
    EXPECT_EQ(bag.GetString("match3_type"), "Default");

    // A record without goals still has to write the key: an absent string reads as no value, which
    // would not equal the empty text expected here.
    system->LevelAttempts({});
    EXPECT_EQ(LastBag().GetString("goal"), "") << "no goals";
}

TEST_F(BackofficeEventsTest, TheABTestPairStandsOnlyInItsLevelRange)
{
    // This is a reference into the live save data, so changes made to it in the loop are what the
    // system sees at its next event.
    ABTestData& test = Storage().Data().abData;
    test.groupname = "level_test_3";
    test.variant = 2;
    struct Case {
        const char* start;
        int level;
        bool paired;
    };
    // Both ends belong to the range: with 10 to 20, levels 10 and 20 carry the pair while 9 and 21
    // do not. An empty start turns the pair off, even for level 15.
    for (const auto& [start, level, paired] : {Case{"10", 10, true}, Case{"10", 20, true}, Case{"10", 21, false},
                                               Case{"10", 9, false}, Case{"", 15, false}}) {
        SCOPED_TRACE(level);
        test.levelstart = start;
        test.levelend = "20";
        TrackRewardData reward;
        reward.levelId = level;
        system->Reward(reward);
        // Presence is asked for directly, because reading an absent integer gives 0 and would not
        // show whether the key was written.
        EXPECT_EQ(LastBag().ContainsInt("abvariant"), paired);
        if (paired) {
            EXPECT_EQ(LastBag().GetInt("abvariant"), 2);
            EXPECT_EQ(LastBag().GetString("abgroup"), "level_test_3");
        }
    }
}

TEST_F(BackofficeEventsTest, PurchasesWriteThePriceTwoWaysAndTheBalancesByCurrency)
{
    TrackBuyIAPData bought;
    bought.price = 4.5f;
    // Different balances before and after, 100 and 250, show up if the two maps are swapped.
    bought.preCurrencyBalance[SoftCurrencyType::Coins] = 100;
    bought.postCurrencyBalance[SoftCurrencyType::Coins] = 250;
    system->BuyIAP(bought);
    EXPECT_EQ(Last().InfoEventName, "BuyIAP");
    // The completed purchase writes its price as text with two decimals, so 4.5 becomes "4.50",
    // while the failed one below puts the same price into the map of reals.
    EXPECT_EQ(LastBag().GetString("price"), "4.50");
    EXPECT_EQ(LastBag().GetInt("pre_curr2"), 100);
    EXPECT_EQ(LastBag().GetInt("post_curr2"), 250);

    TrackBuyIAPFailData failed;
    failed.price = 4.5f;
    system->BuyIAPFail(failed);
    EXPECT_EQ(Last().InfoEventName, "BuyIAP_Fail");
    // 4.5 has an exact binary form, so widening it from 32 bits keeps the equality true. A price
    // such as 4.99 would not compare equal this way.
    EXPECT_EQ(LastBag().GetDouble("price"), 4.5);

    TrackBalanceData balance;
    // A balance writes how many the player holds. In a level attempt a booster of this kind would
    // be written as 1 for used, so 2 tells the two apart.
    balance.booster[BoosterType::CakeSpade] = 2;
    system->Balance(balance);
    EXPECT_EQ(LastBag().GetInt("booster_CakeSpade"), 2);
    system->Shop({.itemId = "bench", .spentCount = 10, .currencyType = SoftCurrencyType::Coins});
    // The shop event gives the currency by its name, where the balances above carry a number in
    // the key.
    EXPECT_EQ(LastBag().GetString("curr_type"), "Coins");
}

TEST_F(BackofficeEventsTest, TheLoadedLevelsVersionGoesIntoTheRecordToo)
{
    using Loader = Match3Engine::LevelLoadController;
    TrackCoinsData coins;
    coins.levelVer = 3;
    // The loaded level is a static member that can outlive the code that set it, so the empty
    // state is set here and not assumed.
    Loader::currLevelBalance = nullptr;
    system->CoinsSpent(10, coins);
    EXPECT_EQ(LastBag().GetInt("level_ver"), 3) << "without a loaded level, the record's own";
    EXPECT_EQ(coins.levelVer, 3);

    // With a loaded level of version 7, the event sends 7 in place of the record's 3 and also
    // writes 7 back into the record the caller passed in.
    Loader::currLevelBalance = std::make_shared<Match3Engine::LevelBalance>();
    Loader::currLevelBalance->levelVersion = 7;
    system->CoinsSpent(10, coins);
    EXPECT_EQ(LastBag().GetInt("level_ver"), 7);
    EXPECT_EQ(coins.levelVer, 7);
    // These three records are left at their defaults, so a 7 found in them afterwards was written
    // by the call. The methods change their argument, and a caller must not expect its record to
    // stay as it was.
    TrackFBLivesData lives;
    system->SendLives(lives);
    TrackQuestData quest;
    system->Quest(quest);
    TrackAppPauseTrue pause;
    system->AppPauseTrue(pause);
    EXPECT_EQ(lives.levelVer, 7);
    EXPECT_EQ(quest.levelVer, 7);
    EXPECT_EQ(pause.levelVer, 7);
    // An advertisement's record keeps its own version, which is what it sends.
    TrackAdData ad;
    // The loaded level still has version 7, so a 2 in the bag shows that the record's own value
    // was taken.
    ad.levelVer = 2;
    system->Ad(ad);
    EXPECT_EQ(LastBag().GetInt("level_ver"), 2);
}

TEST_F(BackofficeEventsTest, UnsyncComparesOldWithNew)
{
    struct Case {
        int oldValue, newValue;
        const char* word;
    };
    // The word describes the new value as seen from the old one: 500 then 300 is "less", 40 then
    // 42 is "higher".
    for (const auto& [oldValue, newValue, word] :
         {Case{500, 300, "less"}, Case{40, 42, "higher"}, Case{7, 7, "equal"}}) {
        TrackUnsyncData data;
        // Coins and main level get the same pair of values, so one expected word serves both
        // comparisons.
        data.currencyOld[SoftCurrencyType::Coins] = oldValue;
        data.currencyNew[SoftCurrencyType::Coins] = newValue;
        data.levelIdOld = oldValue;
        data.levelIdNew = newValue;
        system->Unsync(data);
        EXPECT_EQ(LastBag().GetString("unsync_coins"), word);
        EXPECT_EQ(LastBag().GetString("unsync_level_main"), word);
        EXPECT_EQ(LastBag().GetInt("currency2_last"), oldValue);
        EXPECT_EQ(LastBag().GetInt("currency2_new"), newValue);
    }
}

TEST_F(BackofficeEventsTest, AnAdAfterALevelBelongsToTheLevelJustPlayed)
{
    // The shift by one level needs two conditions together: the match scene and this source. The
    // test changes one at a time, giving 15 outside the scene, 14 with both, and 15 again for
    // another source inside the scene.
    TrackAdData ad;
    ad.levelId = 15;
    ad.sourceTypeId = "OnLevelCompleteCoinAd_x2";
    system->Ad(ad);
    EXPECT_EQ(LastBag().GetInt("level_id"), 15) << "outside the level scene";
    SceneLoader::CreateInstance(true)->CurrentSceneName = "Match3Scene";
    system->Ad(ad);
    EXPECT_EQ(LastBag().GetInt("level_id"), 14);
    ad.sourceTypeId = "Lives";
    system->Ad(ad);
    EXPECT_EQ(LastBag().GetInt("level_id"), 15);
}

TEST_F(BackofficeEventsTest, StatisticsGoOneEventARunToTheTestAddress)
{
    FakeDevice& device = platform::Device::Use<FakeDevice>();
    // The commas are there to be replaced: the event is expected to carry the model with dots in
    // their place.
    device.info.model = "Maker,Phone,9";
    device.online = false;
    ::LevelStat::LevelProgress run;
    run.create_bomb_H = 1;
    // The X bombs are given a count that would stand out: 1 H and 2 Rn make the expected 3, and
    // with the 5 the total would be 8.
    run.create_bomb_X = 5;
    run.create_bomb_Rn = 2;
    // The entry has id 4 but is read back under "collectData_need1", so the suffix is its place in
    // the list, counted from 1.
    run.collectData = {{.id = 4, .need = 10, .collected = 9}};
    ::LevelStat::Table table;
    // Two levels with three runs each make the six events expected, those of level 7 ahead of
    // those of level 8.
    table[7] = {run, run, run};
    table[8] = {run, run, run};
    // Events may already be waiting from the start of the game, so the new ones are counted and
    // indexed from here.
    const size_t before = AnalyticsController::Waiting().size();
    system->LevelStat(table);
    const auto& waiting = AnalyticsController::Waiting();
    ASSERT_EQ(waiting.size(), before + 6);
    EXPECT_EQ(waiting[before].InfoParas->GetInt("level"), 7);
    EXPECT_EQ(waiting.back().InfoParas->GetInt("level"), 8);
    EXPECT_TRUE(waiting.back().TestServer);
    const CustomParams& bag = *waiting.back().InfoParas;
    EXPECT_EQ(bag.GetInt("bomb_total"), 3) << "the X bomb is not counted";
    // The run sets no chain, so the key has to be present even for a count that was never raised;
    // a plain read would give 0 either way.
    EXPECT_TRUE(bag.ContainsInt("chain_3"));
    EXPECT_EQ(bag.GetInt("collectData_need1"), 10);
    EXPECT_EQ(bag.GetString("model"), "Maker.Phone.9");
    EXPECT_EQ(bag.GetString("platform"), "android");
}

} // namespace
