/*
 * Exercises the purchase history kept in the player's saved data: money totals, depositor status,
 * counts per scene, days since the last purchase, and which offers were viewed or bought. The
 * tests add purchases or offer views and read the same stored object back, so expectations within
 * a test build on the lines before them. The current scene name, the game clock and the
 * controller's refScene and product storage decide how a purchase is counted, so they are set
 * before the purchase they should affect. Two further tests cover transaction ids kept on disk and
 * the JSON form of a deposit record.
 */
#include "shop/iap/IAPHistory.h"

#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Codec.h"
#include "game/SceneLoader.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "shop/iap/DepositDTO.h"
#include "shop/iap/IAPInternal.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffer.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

class PurchaseHistoryTest : public PlayerTest {
protected:
    // The controller has to exist before a test body runs, because the tests reach through
    // Instance() to set refScene and store products.
    PurchaseHistoryTest() { IapController::CreateInstance(false); }

    // Returns a reference into the storage, so changes made through one call are seen by the next.
    static IAPHistory& History() { return Storage().IAPHistory(); }
    // Sets just the name that the history reads; no scene is loaded.
    static void InScene(const std::string& scene) { SceneLoader::Instance()->CurrentSceneName = scene; }

    // Builds an offer from its key alone; the flag and the version are set afterwards as plain
    // fields. The doubled braces are fmt's escape, so the key "spring" gives {"productKey":
    // "spring"}.
    static std::shared_ptr<IAPProduct> OfferProduct(const std::string& key, int version)
    {
        auto product = std::make_shared<IAPProduct>(Json::Parse(fmt::format(R"({{"productKey": "{}"}})", key)));
        product->IsOfferProduct = true;
        product->OfferVersion = version;
        return product;
    }
};

TEST_F(PurchaseHistoryTest, APlayerBecomesADepositorByOneLargeEnoughPurchaseAndTheHistoryIsSaved)
{
    InScene(SceneLoader::Town);
    History().AddNewPurchase("cheap", 0.f, 0, true);
    EXPECT_EQ(History().GetItems().size(), 1u);
    EXPECT_FALSE(History().IsDepositor()) << "a free purchase makes no depositor";

    // Two purchases at 4.98 sum to 9.96, well past the 4.99 that makes a depositor below, so a
    // check on the total would fail here.
    History().AddNewPurchase("coins_a", 4.98f, 0, true);
    History().AddNewPurchase("coins_a", 4.98f, 0, true);
    EXPECT_FALSE(History().IsDepositor()) << "the largest single price counts, not the total";
    History().AddNewPurchase("coins_b", 4.99f, 0, true);
    EXPECT_TRUE(History().IsDepositor());

    // 0 + 4.98 + 4.98 + 4.99 = 14.95, which rounds up to 15.
    EXPECT_FLOAT_EQ(History().TotalMoneySpent, 14.95f);
    EXPECT_EQ(History().GetTotalMoneySpentCeil(), 15);
    EXPECT_FLOAT_EQ(History().LastDepositValue, 4.99f);
    EXPECT_FLOAT_EQ(History().MaxDepositValue, 4.99f);
    // Repeating a key in the same scene raises the count of its item instead of adding one; index
    // 0 holds "cheap".
    EXPECT_EQ(History().GetItems()[1].PurchaseCount, 2);
    EXPECT_EQ(History().DepositsBeforeLevel, 4);

    // The test never asks for a save itself, so what is read back here was written while the
    // purchases were added.
    const auto saved = Local().GetLocalSaves();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iapData.IAPHistory.GetItems().size(), 3u);
    EXPECT_TRUE(saved->iapData.IAPHistory.IsDepositor());
}

TEST_F(PurchaseHistoryTest, PurchasesAreKeptPerSceneAndCountedForTheLevelTheyCameFrom)
{
    InScene(SceneLoader::Town);
    History().AddNewPurchase("coins_a", 1.99f, 0, false);
    InScene(SceneLoader::Level);
    History().AddNewPurchase("coins_a", 1.99f, 0, false);
    ASSERT_EQ(History().GetItems().size(), 2u);
    EXPECT_EQ(History().GetItems()[0].sceneName, SceneLoader::Town);
    EXPECT_EQ(History().GetItems()[1].sceneName, SceneLoader::Level);
    EXPECT_EQ(History().GetItems()[1].PurchaseCount, 1);
    // The second purchase was made in the level scene but without refScene naming the level's
    // shop, so both count as before the level.
    EXPECT_EQ(History().DepositsBeforeLevel, 2) << "only a purchase from the level's own shop counts for it";

    // Money reaches Gross only for a product found in the storage, which is why the two purchases
    // above added none.
    auto stored = std::make_shared<IAPProduct>(Json::Parse(R"({"productKey": "coins_a", "price": 1.99})"));
    IapController::Instance()->ProductsStorage().AddBankProduct(stored);
    IapController::Instance()->refScene = "match3";
    History().AddNewPurchase("coins_a", 1.99f, 0, false);
    EXPECT_EQ(History().DepositsOnLvl, 1);
    // Leaving the level with refScene still "match3" sends the next two purchases to the count
    // before the level: 2 + 2 = 4, while DepositsOnLvl stays at 1.
    InScene(SceneLoader::Town);
    History().AddNewPurchase("coins_a", 1.99f, 0, false);
    History().AddNewPurchase("unknown", 3.f, 0, false);
    EXPECT_EQ(History().DepositsOnLvl, 1);
    EXPECT_EQ(History().DepositsBeforeLevel, 4) << "the level's origin outside the level counts before it";
    EXPECT_FLOAT_EQ(History().Gross, 2 * 1.99f) << "an unknown product adds no money";
}

TEST_F(PurchaseHistoryTest, TheLastPurchaseAndTheFirstStartGiveTheDaysSince)
{
    History().FirstLaunchUnixTime(0);
    const int start = History().FirstLaunchUnixTime();
    EXPECT_GT(start, 0) << "a time at the epoch is not taken";
    EXPECT_EQ(History().GetSecondsFromFirstLaunch(), 0);

    // 50 hours hold two whole days; the two hours left over are dropped.
    Clock::Jump(TimeSpan::FromHours(50));
    EXPECT_EQ(History().GetDaysWithoutPurchase(), 2) << "before any purchase, from the first start";
    History().AddNewPurchase("coins_a", 1.99f, 0, false);
    // Added last but dated ten seconds after the first start, so the order of adding must not
    // decide which purchase is the latest.
    History().AddNewPurchase("old", 1, start + 10, 0);
    EXPECT_EQ(History().LastPurchaseUnixTime, start + 50 * 3600) << "the latest item's time";
    // 25 hours after the purchase make one whole day, and 50 + 25 = 75 hours after the first start
    // make three.
    Clock::Jump(TimeSpan::FromHours(25));
    EXPECT_EQ(History().GetDaysWithoutPurchase(), 1);
    EXPECT_EQ(History().GetDaysFromFirstLaunch(), 3);

    // The clock stands at start + 75 hours, so the new first start lies 25 hours ahead and the
    // negative difference is held at zero.
    History().FirstLaunchUnixTime(start + 100 * 3600);
    EXPECT_EQ(History().GetDaysFromFirstLaunch(), 0) << "a clock behind the first start counts nothing";
    EXPECT_EQ(History().GetSecondsFromFirstLaunch(), 0);
}

TEST_F(PurchaseHistoryTest, AnOfferIsViewedInItsVersionOrALaterOne)
{
    EXPECT_FALSE(History().IsOfferViewed("spring", 0));
    GameSpecialOffer nameless;
    nameless.OfferVersion = 4;
    History().AddOfferView(nameless);
    EXPECT_TRUE(History().GetViewedOffers().empty()) << "a shown offer without an id leaves no entry";
    History().AddOfferView("", 4);
    EXPECT_FALSE(History().IsOfferViewed("", 0));
    History().AddOfferView("spring", 2);
    // A lower version must not replace the higher one already kept: "spring" stays one entry at
    // version 2.
    History().AddOfferView("spring", 1);
    History().AddOfferView("autumn", 1);
    EXPECT_EQ(History().GetViewedOffers().size(), 2u) << "entries without an id are dropped";
    EXPECT_TRUE(History().IsOfferViewed("spring", 2));
    EXPECT_TRUE(History().IsOfferViewed("spring", 1));
    EXPECT_FALSE(History().IsOfferViewed("spring", 3));
    EXPECT_FALSE(History().IsOfferViewed("winter", 0));
    GameSpecialOffer spring;
    spring.Id = "spring";
    spring.OfferVersion = 2;
    History().AddOfferView(spring);
    EXPECT_TRUE(History().IsOfferViewed(spring));
    spring.OfferVersion = 3;
    EXPECT_FALSE(History().IsOfferViewed(spring)) << "a raised version is not seen yet";
}

TEST_F(PurchaseHistoryTest, AnOfferProductIsBoughtOnlyByPurchasesOfItsOwnKey)
{
    const auto springV0 = OfferProduct("spring", 0);
    const auto springV2 = OfferProduct("spring", 2);
    EXPECT_FALSE(History().IsProductPurchased(springV0.get()));
    EXPECT_FALSE(History().IsProductPurchased(nullptr));

    History().AddNewPurchase("coins_a", 1.99f, 0, false);
    EXPECT_FALSE(History().IsProductPurchased(springV0.get())) << "another product's purchase buys no offer";

    // The recorded version 1 covers an offer of version 0 but not one of version 2; the next
    // record, of version 2, does.
    History().AddNewPurchase("spring", 1, 100, 1);
    EXPECT_TRUE(History().IsProductPurchased(springV0.get()));
    EXPECT_FALSE(History().IsProductPurchased(springV2.get()));
    History().AddNewPurchase("spring", 1, 200, 2);
    EXPECT_TRUE(History().IsProductPurchased(springV2.get()));

    // This key was bought above, so the cleared offer flag alone makes the answer false.
    auto bank = OfferProduct("coins_a", 0);
    bank->IsOfferProduct = false;
    EXPECT_FALSE(History().IsProductPurchased(bank.get())) << "only offers count as bought";
}

TEST_F(PurchaseHistoryTest, ATransactionIdStaysUntilTheNextAttemptMakesANewOne)
{
    const IAPInternal internal;
    const std::string first = internal.GetInternalId("coins_a");
    EXPECT_THAT(first, testing::StartsWith("gp.coins_a."));
    // Drops the values held in memory, so the next read has to come from disk.
    KeyValueStore::Reload();
    EXPECT_EQ(internal.GetInternalId("coins_a"), first) << "it was written to disk";
    Clock::Jump(TimeSpan::FromSeconds(1));
    const std::string second = internal.GenerateInternalId("coins_a");
    EXPECT_NE(second, first);
    // Generating replaces the id stored for the key, and later reads return the new one; another
    // key has its own.
    EXPECT_EQ(internal.GetInternalId("coins_a"), second);
    EXPECT_NE(internal.GetInternalId("coins_b"), second);
}

TEST_F(PurchaseHistoryTest, TheDepositRecordCarriesTheReceiptUnderItsFieldNames)
{
    DepositDTO deposit{.level = 12, .platform = "android", .gold = 500, .iso = "EUR", .amount = 1.5f};
    deposit.receipt.orderId = "GPA.1";
    deposit.receipt.purchaseToken = "token";
    const Json json = ToJson(deposit);
    EXPECT_EQ(json["level"].AsInt(), 12);
    EXPECT_EQ(json["platform"].AsString(), "android");
    EXPECT_EQ(json["receipt"]["orderId"].AsString(), "GPA.1");
    EXPECT_EQ(json["receipt"]["purchaseToken"].AsString(), "token");
    // Receipt fields that were never set read back as zero and false.
    EXPECT_EQ(json["receipt"]["purchaseTime"].AsInt(), 0);
    EXPECT_FALSE(json["receipt"]["acknowledged"].AsBool());
    EXPECT_EQ(json["gold"].AsInt(), 500);
    EXPECT_EQ(json["iso"].AsString(), "EUR");
    EXPECT_FLOAT_EQ(json["amount"].AsFloat(), 1.5f);
}

} // namespace
