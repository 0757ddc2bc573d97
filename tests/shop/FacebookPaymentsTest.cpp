/*
 * Checks how Facebook purchases become coins, along two separate paths. For products in the
 * controller's storage, the payment dialog only thanks the player, and the coins come when a list
 * of payments is given to CheckPaymentsOnServer. Each payment is then remembered by its id,
 * reported until it is consumed, and not granted again even by a new payment system that reads the
 * save. A local product bought through FbPayments is granted as soon as its dialog succeeds.
 */
#include "shop/iap/FBPaymentSystem.h"

#include "engine/data/Json.h"
#include "platform/DesktopFacebook.h"
#include "player/rewards/Rewards.h"
#include "server/ConstantsNetwork.h"
#include "server/records/StateRecords.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/iap/ProductItem.h"
#include "support/PlayerTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

class FacebookPaymentsTest : public PlayerTest {
protected:
    FacebookPaymentsTest()
    {
        facebook = &platform::Facebook::Use<platform::DesktopFacebook>();
        // Purchases() dereferences the instance, so the fixture waits for the controller before it
        // plugs in the payment system.
        RunUntil([] { return IapController::HasInstance(); });
        Purchases().UsePaymentSystem(payments);
        payments->InitializePaymentSystem(&Purchases());
        // The product goes into the controller's storage under the key fb_coins. The page names in
        // the payments below lead back to that key, and each unit is worth 700 coins.
        product = payments->CreateProductByStoreData(
            Json::Parse(R"({"productKey": "fb_coins", "price": 4.99, "rewards": [{"id": "Coins", "amount": 700}]})"));
        Purchases().ProductsStorage().AddNewProductItem(product);
    }

    static IapController& Purchases() { return *IapController::Instance(); }
    static PaymentsData Payment(std::string id, std::string status = "completed", std::string quantity = "1")
    {
        // The quantity is text, as in the JSON the last step of the grant test parses. The address
        // has another host than the game's own, since only its last piece names the product.
        return {status, id, true, 0, {{"https://example.org/v2/fb/fb_coins.html", quantity}}};
    }
    static bool ThanksShown()
    {
        const auto thanks = UIMainController::Instance()->GetWindow("ThanksForPurchasePopup");
        return thanks && thanks->IsWindowVisible();
    }

    platform::DesktopFacebook* facebook = nullptr;
    std::shared_ptr<FBPaymentSystem> payments = std::make_shared<FBPaymentSystem>();
    std::shared_ptr<IAPProduct> product;
};

TEST_F(FacebookPaymentsTest, ThePaymentDialogThanksThePlayerAndLeavesTheGrantToTheServersReport)
{
    EXPECT_TRUE(payments->IsInitialized());
    EXPECT_EQ(payments->GetPaymentMethodId(), 1);
    const int before = Game().GetCoins();
    Purchases().BuyProductID("fb_coins", {});
    RunSeconds(platform::DesktopFacebook::DialogSeconds + 0.5);
    ASSERT_EQ(facebook->payments.size(), 1u);
    EXPECT_EQ(facebook->payments[0], ConstantsNetwork::GetBaseURL() + "fb/fb_coins.html");
    EXPECT_TRUE(ThanksShown());
    EXPECT_EQ(Game().GetCoins(), before);

    // The first thanks must be closed, or it would still be visible when the cancelled purchase is
    // checked.
    UIMainController::Instance()->GetWindow("ThanksForPurchasePopup")->CloseWindow();
    RunSeconds(1);
    facebook->outcome = platform::Outcome::Cancel;
    Purchases().BuyProductID("fb_coins", {});
    RunSeconds(platform::DesktopFacebook::DialogSeconds + 0.5);
    EXPECT_FALSE(ThanksShown());
}

TEST_F(FacebookPaymentsTest, EachCompletedPaymentIsGrantedOnceAndTheServerHearsOfIt)
{
    const int before = Game().GetCoins();
    // Of these three only p1 counts: p2 is not completed, and the last has no id to remember it
    // by. The second call repeats p1 and adds nothing, so the gain is 2 times 700, or 1400.
    payments->CheckPaymentsOnServer({Payment("p1", "completed", "2"), Payment("p2", "initiated"), Payment("")});
    payments->CheckPaymentsOnServer({Payment("p1", "completed", "2")});
    EXPECT_EQ(Game().GetCoins(), before + 2 * 700);
    EXPECT_EQ(payments->Payments().size(), 1u);
    EXPECT_EQ(Storage().IAPHistory().GetItems().at(0).PurchaseCount, 2);

    // Collected for the server, collected again until it confirms them.
    EXPECT_EQ(Purchases().GrantedFacebookPaymentIds(), std::vector<std::string>{"p1"});
    // Asking for the ids does not use them up; the payment waits until ConsumeFacebookPayments
    // moves it on, and then the list is empty.
    EXPECT_EQ(Purchases().GrantedFacebookPaymentIds(), std::vector<std::string>{"p1"});
    EXPECT_EQ(payments->Payments().at("p1").Status, FBPaymentStatus::WaitingForServer);
    Purchases().ConsumeFacebookPayments();
    EXPECT_EQ(payments->Payments().at("p1").Status, FBPaymentStatus::ConsumedOnServer);
    EXPECT_TRUE(Purchases().GrantedFacebookPaymentIds().empty());

    // A later run knows the payment only from the save.
    const auto later = std::make_shared<FBPaymentSystem>();
    Purchases().UsePaymentSystem(later);
    later->InitializePaymentSystem(&Purchases());
    later->CheckPaymentsOnServer(Json::Parse(R"([{"status": "completed", "id": "p1", "test": 0,
        "items": [{"product": "fb/fb_coins.html", "quantity": "2"}]},
        {"status": "completed", "id": "p3", "test": 1, "items": [{"product": "fb/fb_coins.html", "quantity": "1"}]}])"));
    // The new payment system finds p1 in the save and skips it, while p3 is new and adds one unit,
    // marked as a test or not. Over the whole test that makes 2 + 1 units, or 2100 coins.
    EXPECT_EQ(Game().GetCoins(), before + 3 * 700);
}

TEST_F(FacebookPaymentsTest, TheProductIsTheLastPieceOfItsPage)
{
    // What follows the last slash is kept and the ending dropped; a name with neither comes back
    // whole.
    for (const auto& [url, key] : std::vector<std::pair<std::string, std::string>>{
             {"https://host/v2/fb/coins_pack_1.html", "coins_pack_1"}, {"fb/offer.html", "offer"}, {"plain", "plain"}})
        EXPECT_EQ(FBPaymentSystem::GetProductIdFromUrl(url), key) << url;
}

TEST_F(FacebookPaymentsTest, ACanvasPurchaseOfALocalProductGrantsItsRewardsWhenCompleted)
{
    // This product is never added to the storage; it travels with the call, rewards included.
    StoreProductData data{.ProductKey = "local_pack", .Price = 2.99f};
    data.RewardsList.Rewards.push_back(std::make_shared<CoinsReward>(250));
    const int before = Game().GetCoins();
    // All three outcomes run before the coins are compared, so a grant on Cancel or Fail would
    // show as more than 250.
    for (const auto outcome : {platform::Outcome::Cancel, platform::Outcome::Fail, platform::Outcome::Succeed}) {
        facebook->outcome = outcome;
        FbPayments::BuyProduct(ProductItem(data));
        RunSeconds(platform::DesktopFacebook::DialogSeconds + 0.5);
    }
    EXPECT_EQ(Game().GetCoins(), before + 250);
    // Local products use pages under opengraph/, where the stored ones use fb/.
    EXPECT_EQ(facebook->payments.back(), ConstantsNetwork::GetBaseURL() + "opengraph/local_pack.html");
}

TEST_F(FacebookPaymentsTest, TheStoreKitManagerIsOneObjectKeptAcrossScenes)
{
    const auto manager = TesselStoreKitMgr::Instance();
    EXPECT_EQ(manager, TesselStoreKitMgr::Instance());
    EXPECT_EQ(manager->Owner()->Name(), "TesselStoreKitMgr");
}

} // namespace
