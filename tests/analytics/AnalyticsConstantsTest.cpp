/*
 * Pins the values that the analytics constants and records must yield. The first tests compare the
 * mapping functions with literal tables, so a changed number or name fails here before it reaches
 * a report. The later ones use the player fixture: they change the saved progress or balance and
 * then build records, because a record built after a change has to show the new values.
 */
#include "analytics/AnalyticsConstants.h"
#include "analytics/TrackData.h"
#include "game/app/AppUtils.h"
#include "player/rewards/Rewards.h"
#include "support/PlayerTest.h"

namespace {

using Product = AnalyticsConstants::Product;

TEST(AnalyticsConstantsTest, LevelKindsMapToTheBackOfficeNumbers)
{
    struct Case {
        Match3Type type;
        int movementSource;
        int levelType;
    };
    // Three kinds have numbers of their own: `Additional`, `Training` and `Business`. The other
    // six share movement source 1 and level type 8.
    for (const auto& [type, movementSource, levelType] : {
             Case{Match3Type::Default, 1, 8},
             Case{Match3Type::TPL, 1, 8},
             Case{Match3Type::Additional, 2, 9},
             Case{Match3Type::Event, 1, 8},
             Case{Match3Type::Training, 16, 10},
             Case{Match3Type::Business, 17, 11},
             Case{Match3Type::KT318, 1, 8},
             Case{Match3Type::PL904, 1, 8},
             Case{Match3Type::JD, 1, 8},
         }) {
        SCOPED_TRACE(engine::EnumName(type));
        EXPECT_EQ(AnalyticsConstants::GetMovementSourceId(type), movementSource);
        EXPECT_EQ(AnalyticsConstants::GetLevelTypeId(type), levelType);
    }
}

TEST(AnalyticsConstantsTest, LevelCategoriesDependOnKindAndKey)
{
    struct Case {
        Match3Type type;
        std::string key;
        Product category;
    };
    // A training level needs a known key: `TigerMaleJump` gives product 15, while `TigerMaleSalto`
    // and an empty key fall back to the regular level, product 1. For known training keys and the
    // business level the key is appended to the name after an underscore.
    for (const auto& [type, key, category] : {
             Case{Match3Type::Additional, "Materials", {8, "Animal levels"}},
             Case{Match3Type::Training, "TigerMaleJump", {15, "Tiger traning_TigerMaleJump"}},
             Case{Match3Type::Training, "PantherMaleJump", {17, "panther traning_PantherMaleJump"}},
             Case{Match3Type::Training, "PantherMaleSalto", {17, "panther traning_PantherMaleSalto"}},
             Case{Match3Type::Training, "LionMaleJump", {16, "Lion traning_LionMaleJump"}},
             Case{Match3Type::Training, "LionMaleJumpFail", {16, "Lion traning_LionMaleJumpFail"}},
             Case{Match3Type::Training, "", {1, "Regular level"}},
             Case{Match3Type::Training, "TigerMaleSalto", {1, "Regular level"}},
             Case{Match3Type::Business, "HotDogBus", {21, "Food cart upgrade level_HotDogBus"}},
             Case{Match3Type::Default, "", {1, "Regular level"}},
             Case{Match3Type::Event, "Spring", {1, "Regular level"}},
         }) {
        SCOPED_TRACE(engine::EnumName(type) + " " + key);
        EXPECT_EQ(AnalyticsConstants::GetMatch3Category(type, key), category);
    }
}

TEST(AnalyticsConstantsTest, ProductsOfCurrenciesBoostersAndRewards)
{
    EXPECT_EQ(AnalyticsConstants::GetProductByCurrency(SoftCurrencyType::Stars), (Product{4, "Keys"}));
    EXPECT_EQ(AnalyticsConstants::GetProductByCurrency(SoftCurrencyType::Coins), (Product{1, "Gold"}));
    EXPECT_EQ(AnalyticsConstants::GetProductByCurrency(SoftCurrencyType::Materials), (Product{13, "Materials"}));

    const BoosterType booster = BoosterType::WoodenSpoon;
    // The booster's product id is the enum value itself, so renumbering `BoosterType` would change
    // what is reported.
    const Product boosterProduct{static_cast<int>(booster), "WoodenSpoon"};
    EXPECT_EQ(AnalyticsConstants::GetProductByBooster(booster), boosterProduct);
    EXPECT_EQ(AnalyticsConstants::GetBoosterId(booster), static_cast<int>(booster));

    const CoinsReward coins(50);
    const BoosterReward boosters(booster, 2);
    const LivesRefillReward lives(1);
    const OneLiveRefillReward oneLife(1);
    const MoveCountReward moves(5);
    // Both kinds of life reward map to the same product. A reward without a product, such as extra
    // moves, and a null pointer both give a default `Product`.
    EXPECT_EQ(AnalyticsConstants::GetProductByReward(&coins), (Product{1, "Gold"}));
    EXPECT_EQ(AnalyticsConstants::GetProductByReward(&boosters), boosterProduct);
    EXPECT_EQ(AnalyticsConstants::GetProductByReward(&lives), (Product{2, "Lives"}));
    EXPECT_EQ(AnalyticsConstants::GetProductByReward(&oneLife), (Product{2, "Lives"}));
    EXPECT_EQ(AnalyticsConstants::GetProductByReward(&moves), Product{});
    EXPECT_EQ(AnalyticsConstants::GetProductByReward(nullptr), Product{});

    // A name without a mapping comes back unchanged, as `Bakery` does.
    EXPECT_EQ(AnalyticsConstants::GetBusinessName("HotDogBus"), "FoodCart");
    EXPECT_EQ(AnalyticsConstants::GetBusinessName("Bakery"), "Bakery");
    EXPECT_EQ(AnalyticsConstants::GetNetworkID(), 8);
}

TEST(AnalyticsConstantsTest, TextsKeepTheirBlanksAndFullStops)
{
    // The leading blank and the final full stop are part of the values, so trimming these strings
    // fails here.
    EXPECT_EQ(AnalyticsConstants::TUTORIAL_STEP_FIRST_LOADED_PASSED, " first_loaded_passed");
    EXPECT_EQ(AnalyticsConstants::PARAM_LIZARD_REFIL, "LizardRefill.");
    EXPECT_EQ(AnalyticsConstants::PARAM_ISO_CODE, "ISO Code");
    EXPECT_EQ(AnalyticsConstants::PARAM_BOOSTER_X, AnalyticsConstants::PARAM_X_BOOSTER);
    EXPECT_EQ(AnalyticsConstants::DEFAULT_KEY, "");
}

using TrackDataTest = PlayerTest;

TEST_F(TrackDataTest, RecordsTakeThePlayersLevelsAndBalance)
{
    // A coins record built without arguments leaves this level at 0, even though the player has
    // one.
    TrackCoinsData bare;
    EXPECT_EQ(bare.levelMatId, 0);

    Game().SetCurrency(75, SoftCurrencyType::Coins);
    Progress().Match3Level = 12;
    const TrackCoinsData coins("Hammer", "boosters");
    EXPECT_EQ(coins.itemId, "Hammer");
    EXPECT_EQ(coins.categoryId, "boosters");
    EXPECT_EQ(coins.coinsBalance, 75);
    EXPECT_EQ(coins.levelId, 12);
    EXPECT_EQ(coins.levelMatId, 1);
    EXPECT_EQ(coins.levelVer, 0);

    // `levelId` follows the main progress and `levelMatId` the `Materials` track, so the records
    // built after this line show 12 and 4.
    Progress().GetMatch3Data("Materials", Match3Type::Additional).level = 4;
    const TrackLocationData location("chapter2", "opened");
    EXPECT_EQ(location.levelId, 12);
    EXPECT_EQ(location.levelMatId, 4);
    EXPECT_EQ(TrackQuestData().levelMatId, 4);
    EXPECT_EQ(TrackDailyBonus(3).day, 3);
    EXPECT_EQ(TrackRateAppData("settings", "user").levelId, 12);
    EXPECT_EQ(TrackAdData().levelMatId, 4);

    // With no `Materials` track in the progress the level is reported as -1, distinct from the 0
    // of a bare coins record.
    std::erase_if(Progress().additionalMatch3Levels, [](const auto& track) { return track.key == "Materials"; });
    EXPECT_EQ(TrackBalanceData().levelMatId, -1);
}

TEST_F(TrackDataTest, AFunnelEventKnowsTheDeviceAndTheVersion)
{
    const TrackFunnelEventData funnel("Logo");
    EXPECT_EQ(funnel.milestone, "Logo");
    EXPECT_EQ(funnel.deviceid, AppUtils::GetDeviceId());
    EXPECT_EQ(funnel.gameversion, AppUtils::GetGameVersion());
    // Two empty strings would also be equal, so this rules that case out.
    EXPECT_FALSE(funnel.gameversion.empty());
    EXPECT_EQ(funnel.days, 0);
}

} // namespace
