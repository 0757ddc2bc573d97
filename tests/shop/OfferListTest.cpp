// The shipped offer list from the local server, as the game reads it at its start.

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "gametool/LocalServer.h"
#include "platform/DesktopStore.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOffersController.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

// Start must run before a test calls Offers(): it picks the list mode, puts in the desktop store
// and runs the game until the purchases are ready. The server is a member, so it lives through the
// whole test.
class OfferListTest : public PlayerTest {
protected:
    void Start(const std::string& mode = "")
    {
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"offers.list", mode}}).Dump()).OrThrow();
        store = &platform::Store::Use<platform::DesktopStore>();
        // HasInstance comes first, as the controller may not exist yet in the early frames.
        ASSERT_TRUE(
            RunUntil([] { return IapController::HasInstance() && IapController::Instance()->IsInitialized(); }));
        // The wait above covers the store alone, so the offers get two seconds more.
        RunSeconds(2);
    }
    static SpecialOffersController& Offers() { return *Game().SpecialOffers(); }

    gametool::LocalServer server;
    platform::DesktopStore* store = nullptr;
};

TEST_F(OfferListTest, TheShippedOffersAreLiveAndTheirProductsAreInTheStore)
{
    Start();
    ASSERT_TRUE(Offers().HasList());
    EXPECT_GE(Offers().Offers().size(), 12u);
    for (const auto& [id, offer] : Offers().Offers())
        EXPECT_FALSE(offer->Expired) << id;
    for (const auto& product : Offers().GetSpecialOffersProducts()) {
        const auto sold = store->WithId(product->GetProductKey());
        ASSERT_TRUE(sold) << product->GetProductKey();
        EXPECT_TRUE(sold->availableToPurchase) << product->GetProductKey();
        // The tolerance absorbs the rounding between the float price of the offer and the store's
        // figure.
        EXPECT_NEAR(sold->localizedPrice, product->GetUSDPrice(), 0.001) << product->GetProductKey();
    }
    // The level is raised before the two queries, so both counts hold for a player at level 30.
    Progress().MaxMatch3Level = 30;
    EXPECT_EQ(Offers().GetProductsByLocation(SpecialOfferLocation::BankBoosters).size(), 7u);
    EXPECT_EQ(Offers().GetProductsByLocation(SpecialOfferLocation::OutOfMove).size(), 3u);
}

TEST_F(OfferListTest, ABrokenListLeavesWhatCameBeforeAndTheStoreStartsAnyway)
{
    for (const auto& [mode, kept] :
         std::vector<std::pair<std::string, size_t>>{{"noid", 2}, {"broken", 0}, {"empty", 0}}) {
        // The old controller is already initialized and would end the wait in Start at once,
        // before this mode's list was read.
        if (IapController::HasInstance())
            DestroyImmediately(IapController::Instance()->Owner());
        Restart();
        Start(mode);
        EXPECT_EQ(Offers().Offers().size(), kept) << mode;
    }
}

} // namespace
