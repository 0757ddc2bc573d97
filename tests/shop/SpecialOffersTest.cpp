// Offers and segments as the server describes them, who may see them where, their ends, and the controller that
// picks and counts them.

#include "shop/offers/SpecialOffersController.h"

#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/data/Json.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/OfferSegment.h"
#include "shop/offers/SpecialOffer.h"
#include "support/DiskCalls.h"
#include "support/PlayerTest.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int Day = DateTimeUtils::SECONDS_IN_DAY;

// Sets up a player at level 15 whose first start is the present moment of a virtual clock. The
// helpers build offers from JSON text, stock the store and write purchases straight into the
// history, so a test can state just the members it is about.
class SpecialOffersTest : public PlayerTest {
protected:
    SpecialOffersTest()
    {
        // Friday 2027-01-08, noon.
        Clock::UseVirtual(DateTime(2027, 1, 8, 12));
        // The first start equals the clock, so rules that count days since it begin at zero. Tests
        // that need an older player move this date back themselves.
        History().FirstLaunchUnixTime(DateTimeUtils::GetCurrentTime());
        Progress().MaxMatch3Level = 15;
        // The tests reach the store's products through the controller's instance, so it has to
        // exist and be initialized before a body runs.
        RunUntil([] { return IapController::HasInstance() && IapController::Instance()->IsInitialized(); });
    }

    static IAPHistory& History() { return Storage().IAPHistory(); }
    static SpecialOffersController& Controller() { return *Game().SpecialOffers(); }

    /// An offer of coins at `Game` with the extra members given.
    static std::shared_ptr<SpecialOffer> Offer(const std::string& extra, const std::string& type = "coins")
    {
        return SpecialOffer::CreateSpecialOfferByJSON(
            Json::Parse(R"({"id": "o", "type": ")" + type + R"(", "location": "Game", "price": "100"})" + extra));
    }
    // Puts the comma in front of the extra members, so that an empty string still leaves valid
    // JSON.
    static std::string With(const std::string& members) { return members.empty() ? "" : ", " + members; }
    static std::shared_ptr<SpecialOffer> Coins(const std::string& members = "")
    {
        // The extra members come after the defaults. A test can therefore name a default again,
        // such as "location", and the later value is the one that counts.
        return SpecialOffer::CreateSpecialOfferByJSON(
            Json::Parse(R"({"id": "o", "type": "coins", "location": "Game", "price": "100")" + With(members) + "}"));
    }

    /// A store product that the store sells.
    static void Sellable(const std::string& key, float price = 1.99f)
    {
        auto product = std::make_shared<IAPMobileProduct>(
            Json::Parse(R"({"productKey": ")" + key + R"(", "price": )" + std::to_string(price) + "}"));
        // Filled in by hand in place of the store's answer. The localized price and currency here
        // are what the price texts are made from.
        product->MobileProductData = platform::StoreProduct{.localizedPrice = price, .isoCurrencyCode = "USD"};
        IapController::Instance()->ProductsStorage().AddNewProductItem(product);
    }
    static std::string StoreMembers(const std::string& key, const std::string& previous = "coins_pack_2")
    {
        // The price is 2.49 whatever the key, and the store key is the product key with "store."
        // in front. Unless told otherwise, offers share the previous product "coins_pack_2".
        return R"("productKey": {"key": ")" + key + R"(", "android": "store.)" + key +
               R"(", "$android": "2.49"}, "previousProductKey": {"key": ")" + previous + R"("})";
    }
    static void Buy(const std::string& key, float dollars, int version = 0)
    {
        History().AddNewPurchase(key, dollars, version, false);
    }
};

TEST_F(SpecialOffersTest, SegmentsSortPlayersByTheirDeposits)
{
    struct Case {
        const char* segment;
        float lastDeposit;
        int daysAgo;
        bool active;
    };
    // A depositor whose only purchase was `lastDeposit` dollars `daysAgo` days ago; 0 dollars means none.
    for (const Case& c : std::vector<Case>{
             {R"("isDepositor": true, "ldtmax": 0, "ldvmax": 100, "mdvmax": 100)", 4.99f, 0, true},
             {R"("isDepositor": true, "ldtmax": 0, "ldvmax": 100, "mdvmax": 100)", 4.99f, 1, false},
             {R"("isDepositor": true, "ldtmax": 9, "ldvmax": 4.99, "mdvmax": 100)", 4.99f, 2, false},
             {R"("isDepositor": true, "ldtmax": 9, "ldvmax": 5, "mdvmax": 100)", 4.99f, 2, true},
             {R"("isDepositor": true, "ldtmax": 9, "ldvmax": 5)", 4.99f, 2, false},
             {R"("isDepositor": true, "ldtmax": 9, "ldvmax": 100, "mdvmax": 100)", 1.99f, 2, false},
             {R"("regmin": 3, "regmax": 7)", 0, 3, true},
             {R"("regmin": 3, "regmax": 7)", 0, 8, false},
             {R"("regmin": 3, "regmax": 7)", 1.99f, 5, true},
             {R"("regmin": 3, "regmax": 7)", 4.99f, 5, false},
         }) {
        Restart();
        // The clock is set before any date of the row is worked out, because the dates below are
        // offsets from it.
        Clock::UseVirtual(DateTime(2027, 1, 8, 12));
        History().FirstLaunchUnixTime(DateTimeUtils::GetCurrentTime() - 30 * Day);
        // With a purchase, `daysAgo` dates the purchase and the first start stays 30 days back;
        // without one it dates the first start. So 1.99 spent five days ago fits the window of 3
        // to 7 despite the 30 days, while 4.99 spent on the same day does not.
        if (c.lastDeposit > 0) {
            Buy("coins_pack_2", c.lastDeposit);
            // A new purchase is stamped with the present time. The item and the history each hold
            // a date, and both are moved so that they agree.
            History()._itemsList.back().LastPurchaseUnixTime = DateTimeUtils::GetCurrentTime() - c.daysAgo * Day;
            History().LastPurchaseUnixTime = History()._itemsList.back().LastPurchaseUnixTime;
        } else {
            History().FirstLaunchUnixTime(DateTimeUtils::GetCurrentTime() - c.daysAgo * Day);
        }
        const auto segment =
            OfferSegment::CreateSegmentByJSON(Json::Parse(R"({"id": "s", )" + std::string(c.segment) + "}"));
        EXPECT_EQ(segment->Id, "s");
        EXPECT_EQ(segment->IsActive(), c.active) << c.segment << " " << c.lastDeposit << " " << c.daysAgo;
    }
}

TEST_F(SpecialOffersTest, AnOfferIsReadWithItsKindPlaceAndTimes)
{
    // Times arrive as strings of milliseconds and are kept in whole seconds: "1798000000999"
    // becomes 1798000000, and "999" becomes 0. The place names are mixed in case and joined by a
    // comma, and must still come out as one combined place.
    const auto store = SpecialOffer::CreateSpecialOfferByJSON(Json::Parse(R"({"id": "s1", "type": "$",
        "location": "default, NOLIVES", "purchase": "One-time", "start": "1798000000999", "end": "999",
        "lvl": "10", "reset": 2, "rewards": [{"id": "Coins", "amount": 40}], )" +
                                                                          StoreMembers("offer_a") + "}"));
    const auto* offer = dynamic_cast<const StoreSpecialOffer*>(store.get());
    // An assertion that stops the test, since the checks below follow the pointer.
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->LocationFlags, SpecialOfferLocation::DefaultOrNoLives);
    EXPECT_FALSE(offer->OneTimePurchase) << "only the exact word";
    EXPECT_EQ(offer->StartTime, 1798000000);
    EXPECT_EQ(offer->EndTime, 0);
    EXPECT_EQ(offer->MinLevel, 10);
    EXPECT_EQ(offer->OfferVersion, 2);
    EXPECT_EQ(offer->ProductKey, "offer_a");
    // The store key and the price are taken from the "android" and "$android" members inside
    // "productKey", not from members of the offer itself.
    EXPECT_EQ(offer->StoreKey, "store.offer_a");
    EXPECT_EQ(offer->PreviousProductKey, "coins_pack_2");
    EXPECT_FLOAT_EQ(offer->Price, 2.49f);
    EXPECT_EQ(offer->RewardsList->Rewards.size(), 1u);
    // There is no "percent" member, and the text falls back to zero instead of being empty.
    EXPECT_EQ(offer->GetPercentText(), "0%");

    EXPECT_TRUE(dynamic_cast<GameSpecialOffer*>(Coins().get()));
    // The type is the same "$" as above; the "segments" member is what makes it the advanced kind.
    // The place may also be given as a number.
    EXPECT_TRUE(dynamic_cast<AdvancedStoreSpecialOffer*>(
        SpecialOffer::CreateSpecialOfferByJSON(
            Json::Parse(R"({"id": "a", "type": "$", "location": 4, "segments": ["x"]})"))
            .get()));
    EXPECT_TRUE(dynamic_cast<StoreSpecialOffer*>(
        SpecialOffer::CreateSpecialOfferByJSON(Json::Parse(R"({"id": "a", "type": "euro", "location": "Bank"})"))
            .get()));
    // A group shows a fixed text in place of a percentage, even with no packs in it.
    EXPECT_EQ(dynamic_cast<CombinedSpecialOffer*>(
                  SpecialOffer::CreateSpecialOfferByJSON(Json::Parse(R"({"id": "g", "type": "group", "location": 14})"))
                      .get())
                  ->GetPercentText(),
              "!!!");

    // Each text spoils one thing: no id, no type, no place, an unknown place, a price that is not
    // a number, an unknown reward. Reading must throw and not return a half-filled offer, since
    // the list relies on that to stop at a broken entry.
    for (const char* broken :
         {R"({"type": "coins", "location": "Game"})", R"({"id": "x", "location": "Game"})",
          R"({"id": "x", "type": "coins"})", R"({"id": "x", "type": "coins", "location": "Town"})",
          R"({"id": "x", "type": "coins", "location": "Game", "price": "lots"})",
          R"({"id": "x", "type": "coins", "location": "Game", "rewards": [{"id": "Nothing", "amount": 1}]})"})
        EXPECT_THROW(SpecialOffer::CreateSpecialOfferByJSON(Json::Parse(broken)), std::exception) << broken;
}

TEST_F(SpecialOffersTest, WhoMaySeeAnOfferAndWhere)
{
    struct Case {
        std::string members;
        int level;
        float spent;
        bool available;
    };
    // The lower level bound is exclusive and the upper one inclusive: with 10 and 20, level 10 is
    // out, 11 and 20 are in, 21 is out. An upper bound below the lower one is ignored, so 20 and
    // 10 still admit level 21. Spending 4.10 already meets a "wastedMoney" of 5, while 6.5 is past
    // a "wastedMoneyTo" of 6, and spending nothing does not meet 5.
    for (const Case& c : std::vector<Case>{
             {R"("lvl": 10)", 10, 0, false},
             {R"("lvl": 10)", 11, 0, true},
             {R"("lvl": 10, "lvlmax": 20)", 20, 0, true},
             {R"("lvl": 10, "lvlmax": 20)", 21, 0, false},
             {R"("lvl": 20, "lvlmax": 10)", 21, 0, true},
             {R"("wastedMoney": 5)", 15, 4.10f, true},
             {R"("wastedMoney": 5, "wastedMoneyTo": 6)", 15, 6.5f, false},
             {R"("wastedMoney": 5)", 15, 0, false},
             {R"("dwpfl": 3)", 15, 4.99f, false},
             {R"("dwpfl": 3)", 15, 0, true},
             {R"("mdwp": 4)", 15, 0, false},
             {R"("purchasedOffer": "coins_pack_1")", 15, 0, false},
             {R"("purchasedOffer": "nothing_of_that_name")", 15, 0, false},
         }) {
        Restart();
        Clock::UseVirtual(DateTime(2027, 1, 8, 12));
        // Three days since the first start is exactly what the "dwpfl" rows ask for, and one short
        // of the 4 in the "mdwp" row.
        History().FirstLaunchUnixTime(DateTimeUtils::GetCurrentTime() - 3 * Day);
        Progress().MaxMatch3Level = c.level;
        if (c.spent > 0) {
            Buy("coins_pack_2", c.spent);
            // Moves the purchase back to the day of the first start. The item's date and the
            // history's date go together, as a rule may read either.
            History()._itemsList.back().LastPurchaseUnixTime -= 3 * Day;
            History().LastPurchaseUnixTime -= 3 * Day;
        }
        EXPECT_EQ(Coins(c.members)->IsAvailableOnLocation(SpecialOfferLocation::Game), c.available)
            << c.members << " at level " << c.level << " having spent " << c.spent;
    }
    // Overrides the default place with the combined one. Asking for one of its two parts must not
    // match, so places are compared for equality and not bit by bit.
    const auto bankTab = Coins(R"("location": "DefaultOrNoLives")");
    EXPECT_TRUE(bankTab->IsAvailableOnLocation(SpecialOfferLocation::DefaultOrNoLives));
    EXPECT_FALSE(bankTab->IsAvailableOnLocation(SpecialOfferLocation::NoLives)) << "places match only whole";

    // A coin offer is seen once in each version.
    const auto coins = Coins(R"("reset": 1)");
    // The id "o" is the one `Coins` gives, and "reset" is read as the offer's version. A view at
    // version 1 hides the offer of version 1 and leaves version 2 to be seen.
    History().AddOfferView("o", 1);
    EXPECT_FALSE(coins->IsAvailableOnLocation(SpecialOfferLocation::Game));
    EXPECT_TRUE(Coins(R"("reset": 2)")->IsAvailableOnLocation(SpecialOfferLocation::Game));
}

TEST_F(SpecialOffersTest, StoreOffersNeedTheirProductAndOneTimeOffersSellOncePerVersion)
{
    // Builds a new offer at each call, so no check can depend on state kept by an earlier one.
    const auto offer = [](const std::string& members) {
        return SpecialOffer::CreateSpecialOfferByJSON(Json::Parse(R"({"id": "s", "type": "$", "location": "Bank", )" +
                                                                  StoreMembers("offer_b") + With(members) + "}"));
    };
    EXPECT_FALSE(offer("")->IsAvailableOnLocation(SpecialOfferLocation::Bank)) << "no such product in the store";
    EXPECT_EQ(offer("")->GetLocalizedNewPriceText(), "");
    // Nothing about the offer changes here, only the store's stock, and that alone puts it on sale
    // and gives it a price text.
    Sellable("offer_b", 2.49f);
    EXPECT_TRUE(offer("")->IsAvailableOnLocation(SpecialOfferLocation::Bank));
    EXPECT_EQ(offer("")->GetLocalizedNewPriceText(), "2.49 USD");

    const auto product = IapController::Instance()->ProductsStorage().GetItemByProductKey("offer_b");
    product->IsOfferProduct = true;
    Buy("offer_b", 2.49f);
    EXPECT_FALSE(offer(R"("purchase": "one-time")")->IsAvailableOnLocation(SpecialOfferLocation::Bank));
    // The purchase above was recorded at version 0. With the product and the offer both at version
    // 1 it no longer counts, and the one-time offer can be sold again.
    product->OfferVersion = 1;
    EXPECT_TRUE(offer(R"("purchase": "one-time", "reset": 1)")->IsAvailableOnLocation(SpecialOfferLocation::Bank));

    // Segments decide an advanced offer; without a known one it is never on sale.
    Controller().AddOffersByJson(R"({"data": {"segments": [{"id": "new", "regmax": 99}], "list": []}})");
    // One active segment is enough. The player started today, which is within 99 days, so "new"
    // holds, and the unknown "gone" beside it does no harm.
    EXPECT_TRUE(offer(R"("segments": ["gone", "new"])")->IsAvailableOnLocation(SpecialOfferLocation::Bank));
    EXPECT_FALSE(offer(R"("segments": ["gone"])")->IsAvailableOnLocation(SpecialOfferLocation::Bank));
}

TEST_F(SpecialOffersTest, ACombinedOfferIsOnSaleWhileOneOfItsPacksIs)
{
    for (const char* key : {"pack_a", "pack_b", "pack_c"}) {
        Sellable(key);
        IapController::Instance()->ProductsStorage().GetItemByProductKey(key)->IsOfferProduct = true;
    }
    // A pack inside a group needs no id or place of its own; the group supplies both.
    const auto pack = [](const char* key) { return R"({"type": "$", "percent": "30", )" + StoreMembers(key) + "}"; };
    const auto combined = SpecialOffer::CreateSpecialOfferByJSON(
        Json::Parse(R"({"id": "g", "type": "group", "location": "OutOfMove", "group": [)" + pack("pack_a") + ", " +
                    pack("pack_b") + ", " + pack("pack_c") + "]}"));
    EXPECT_TRUE(combined->IsAvailableOnLocation(SpecialOfferLocation::OutOfMove));
    Buy("pack_a", 1.99f);
    Buy("pack_b", 1.99f);
    // Two of the three packs are bought and "pack_c" still keeps the group on sale. Buying it
    // below takes the last one away.
    EXPECT_TRUE(combined->IsAvailableOnLocation(SpecialOfferLocation::OutOfMove));
    Buy("pack_c", 1.99f);
    EXPECT_FALSE(combined->IsAvailableOnLocation(SpecialOfferLocation::OutOfMove));

    // The store pack in this group was bought above, and a coin member does not keep a group on
    // sale by itself.
    const auto mixed = SpecialOffer::CreateSpecialOfferByJSON(
        Json::Parse(R"({"id": "m", "type": "group", "location": "OutOfMove", "group": [{"type": "coins"}, )" +
                    pack("pack_a") + "]}"));
    EXPECT_FALSE(mixed->IsAvailableOnLocation(SpecialOfferLocation::OutOfMove));
}

TEST_F(SpecialOffersTest, OffersEndByTheClockTheDaysSinceTheFirstStartOrTheirWeeklyWindow)
{
    // The player's first start is now, so day 2 has not come yet. The flag is set while the offer
    // is being read, before any check is made.
    const auto early = Coins(R"("regday": 2)");
    EXPECT_TRUE(early->Expired) << "too early when the list is read";
    EXPECT_FALSE(early->IsAvailableOnLocation(SpecialOfferLocation::Game));

    const int now = DateTimeUtils::GetCurrentTime();
    // The product is taken in 64 bits, because the present time in milliseconds does not fit an
    // `int`.
    const auto ending = Coins(R"("end": ")" + std::to_string((now + 90) * 1000LL) + "\"");
    EXPECT_TRUE(ending->IsTimedOffer());
    EXPECT_FALSE(ending->Expired);
    EXPECT_EQ(ending->GetSecondsLeft(), 90);
    // Lands exactly on the end time, which already counts as over.
    Clock::Jump(TimeSpan::FromSeconds(90));
    // Reports the change to expired, not the state, so a caller that polls it acts one time per
    // offer.
    EXPECT_TRUE(ending->CheckExpiredNow());
    EXPECT_FALSE(ending->CheckExpiredNow()) << "once only";

    // Friday noon: open Friday to Sunday, so the count runs to Monday's midnight.
    Clock::UseVirtual(DateTime(2027, 1, 8, 12));
    // Days are numbered from Monday as 1 to Sunday as 7. Start 5 and length 3 therefore cover
    // Friday, Saturday and Sunday.
    const auto weekend = Coins(R"("autoCycleStart": 5, "autoCycleLast": 3)");
    EXPECT_FALSE(weekend->Expired);
    // Twelve hours are left of Friday, and then two whole days.
    EXPECT_EQ(weekend->GetSecondsLeft(), 2 * Day + 12 * 3600);
    // The first start was also Friday noon, so a limit of one day ends on Saturday noon, before
    // the window's two and a half days are up.
    const auto limited = Coins(R"("autoCycleStart": 5, "autoCycleLast": 3, "regdaymax": 1)");
    EXPECT_EQ(limited->GetSecondsLeft(), Day) << "whichever end comes first";
    EXPECT_TRUE(Coins(R"("autoCycleStart": 7, "autoCycleLast": 1)")->Expired) << "Sunday only";
    Clock::UseVirtual(DateTime(2027, 1, 11, 9));
    EXPECT_TRUE(weekend->CheckExpiredNow());
    // The next Friday is inside the window again, yet the flag stays set; an offer object does not
    // reopen.
    Clock::UseVirtual(DateTime(2027, 1, 15, 9));
    EXPECT_TRUE(weekend->Expired) << "stays over until the list is read again";
    EXPECT_FALSE(Coins()->IsTimedOffer());
}

TEST_F(SpecialOffersTest, ACoinOffersPricesAreGroupedAsTheWalletIs)
{
    const auto offer = Coins(R"("previousPrice": "12000")");
    // The thousands are parted by a no-break space, so a plain space in the expected text would
    // not match.
    EXPECT_EQ(offer->GetLocalizedOldPriceText(), "12\u00a0000");
    EXPECT_EQ(offer->GetLocalizedNewPriceText(), "100");
}

TEST_F(SpecialOffersTest, ACoinOfferIsPaidAndGrantedOrLeadsToTheBank)
{
    const auto offer = Coins(R"("rewards": [{"id": "Bomb_Square", "amount": 2}])");
    // Brings the wallet to exactly 150 whatever it held: enough for one purchase at 100, with 50
    // left that cannot pay for a second.
    Game().AddCoins(150 - Game().GetCoins());
    const int bombs = Game().GetBoosters().Get(BoosterType::Bomb_Square);
    offer->Use();
    EXPECT_EQ(Game().GetCoins(), 50);
    EXPECT_EQ(Game().GetBoosters().Get(BoosterType::Bomb_Square), bombs + 2);
    offer->Use();
    EXPECT_EQ(Game().GetCoins(), 50) << "too few coins";
    EXPECT_EQ(Game().GetBoosters().Get(BoosterType::Bomb_Square), bombs + 2);
}

TEST_F(SpecialOffersTest, ACoinOfferEndedAtAnyMomentTakesItsPriceOnlyWithItsRewards)
{
    const auto offer = Coins(R"("rewards": [{"id": "Bomb_Square", "amount": 2}])");
    const auto bombs = [] { return Game().GetBoosters().Get(BoosterType::Bomb_Square); };
    // Runs the same purchase over and over, each time ending the process one disk call later,
    // until a run gets through by itself. That way a stop is tried before each disk call the
    // purchase makes.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 50) << "the purchase never ended by itself";
        // A run that got as far as saving the purchase has spent 100, so the wallet is topped up
        // before the next one.
        if (Game().GetCoins() < 100)
            Game().AddCoins(150);
        const int coins = Game().GetCoins(), bombsBefore = bombs();
        // The child has its own copy of memory but shares the disk. Its sudden end leaves the disk
        // as a killed game would, while the test goes on in the parent.
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            disk_calls::KillBefore(step);
            offer->Use();
            // Leaves at once, without the exit handlers and test teardown that belong to the
            // parent.
            _exit(0);
        }
        int status = 0;
        waitpid(player, &status, 0);
        // The parent's memory knows nothing of the child's purchase. It has to load again from
        // disk before coins and bombs can be compared.
        Restart();
        const std::string where = fmt::format("killed before disk call {}", step);
        const int spent = coins - Game().GetCoins(), got = bombs() - bombsBefore;
        EXPECT_TRUE((spent == 0 && got == 0) || (spent == 100 && got == 2))
            << where << ": " << spent << " coins spent for " << got << " bombs";
        // The child was not killed, so the purchase needed fewer disk calls than `step`. It must
        // then have gone through in full; otherwise the loop could pass without anything ever
        // being bought.
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(spent, 100);
            break;
        }
    }
}

TEST_F(SpecialOffersTest, TheListKeepsWhatWasReadBeforeABrokenOffer)
{
    int called = 0;
    // The two callbacks add different amounts, so the total tells which of them ran and how often.
    Controller().AddOfferlistCallback([&] { called += 10; });
    Controller().AddOfferlistCallback([&] { ++called; });
    const int soon = DateTimeUtils::GetCurrentTime() + 60;
    const std::string end = R"(, "end": ")" + std::to_string(soon * 1000LL) + "\"";
    // The third entry has no id and breaks the reading. The entries before it stay, "d" after it
    // is never reached, and the callback is not called for a list that failed.
    Controller().OnGotSpecialOffers(true, R"({"data": {"list": [
        {"id": "a", "type": "coins", "location": "Game", "price": "5")" +
                                              end + R"(},
        {"id": "b", "type": "coins", "location": "Discount", "price": "5"},
        {"type": "coins", "location": "Game"},
        {"id": "d", "type": "coins", "location": "Game"}]}})");
    EXPECT_TRUE(Controller().HasByKey("a"));
    EXPECT_TRUE(Controller().HasByKey("b"));
    EXPECT_FALSE(Controller().HasByKey("d"));
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(IapController::Instance()->IsInitialized());

    // Without the timed array the ticks pass it by, but it is on sale no longer once its time is up.
    Progress().MaxMatch3Level = 15;
    EXPECT_TRUE(Controller().GetByKey("a")->IsAvailableOnLocation(SpecialOfferLocation::Game));
    Clock::Jump(TimeSpan::FromSeconds(61));
    Controller().UpdateTimedOffers();
    EXPECT_FALSE(Controller().GetByKey("a")->IsAvailableOnLocation(SpecialOfferLocation::Game));
    EXPECT_TRUE(Controller().GetByKey("a")->Expired);

    Controller().OnGotSpecialOffers(true, R"({"data": {"list": [{"id": "a", "type": "coins", "location": "Game"}]}})");
    EXPECT_EQ(called, 1) << "the later callback, once";
    // Here "data" is an array and not an object. This must pass without an exception and without
    // calling back.
    Controller().OnGotSpecialOffers(true, R"({"data": []})");
    // The callback was used up by the earlier list, so this complete one leaves the count at 1.
    // The repeated id takes one place in the list.
    Controller().OnGotSpecialOffers(true, R"({"data": {"list": [{"id": "a", "type": "coins", "location": "Game"},
        {"id": "a", "type": "coins", "location": "Game"}]}})");
    EXPECT_EQ(Controller().Offers().size(), 1u);
    EXPECT_EQ(called, 1);
}

TEST_F(SpecialOffersTest, TheTopPriorityWinsAndSeenOffersAreLeftOutOnlyAfterTheCut)
{
    for (const char* key : {"five_a", "five_b", "three"})
        Sellable(key);
    const auto store = [](const char* id, int priority, const char* location = "Discount") {
        // The id doubles as the product key, except for "tab", which borrows a product that is in
        // stock.
        const std::string product = std::string(id) == "tab" ? "three" : id;
        return fmt::format(R"({{"id": "{}", "type": "$", "location": "{}", "priority": {}, {}}})", id, location,
                           priority, StoreMembers(product));
    };
    // "tab" has the highest priority of all but belongs to another place, so it must not push out
    // the offers at `Discount`.
    Controller().AddOffersByJson(R"({"data": {"list": [)" + store("five_a", 5) + ", " + store("five_b", 5) + ", " +
                                 store("three", 3) + ", " + store("tab", 9, "DefaultOrNoLives") + "]}}");
    std::set<std::string> drawn;
    // Offers of equal priority are drawn at random. If both are equally likely, the chance that 60
    // draws miss one of them is 1 in 2 to the 59th.
    for (int i = 0; i < 60; ++i)
        drawn.insert(Controller().GetOfferWithHighestPriority(SpecialOfferLocation::Discount)->Id);
    EXPECT_EQ(drawn, (std::set<std::string>{"five_a", "five_b"}));

    // The filter is applied after the cut to the top priority. Once both offers of priority 5 are
    // seen, the result is empty, though "three" is unseen and on sale.
    const auto notViewed = [](const SpecialOffer& offer) { return !History().IsOfferViewed(offer.Id, 0); };
    History().AddOfferView("five_a", 0);
    History().AddOfferView("five_b", 0);
    EXPECT_FALSE(Controller().GetOfferWithHighestPriority(SpecialOfferLocation::Discount, notViewed));
    EXPECT_EQ(Controller().GetOffersWithHighestPriority(SpecialOfferLocation::Game).size(), 0u);
}

TEST_F(SpecialOffersTest, PlacesSellTheirStoreProductsInListOrder)
{
    for (const char* key : {"pack_a", "pack_b", "pack_c", "bank_1", "bank_2"})
        Sellable(key);
    const auto pack = [](const char* key) { return R"({"type": "$", )" + StoreMembers(key) + "}"; };
    Controller().AddOffersByJson(R"({"data": {"list": [
        {"id": "g", "type": "group", "location": "OutOfMove", "group": [)" +
                                 pack("pack_a") + ", " + pack("pack_b") + ", " + pack("pack_c") + R"(]},
        {"id": "b1", "type": "$", "location": "Bank", "priority": 1, )" +
                                 StoreMembers("bank_1") + R"(},
        {"id": "b2", "type": "$", "location": "Bank", "priority": 9, )" +
                                 StoreMembers("bank_2") + R"(},
        {"id": "c", "type": "coins", "location": "Bank"}]}})");
    std::vector<std::string> keys;
    for (const auto& product : Controller().GetProductsByLocation(SpecialOfferLocation::OutOfMove))
        keys.push_back(product->GetProductKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"pack_a", "pack_b", "pack_c"}));
    // Three packs from the group and two bank products. The coin offer has no store product and
    // adds nothing.
    EXPECT_EQ(Controller().GetSpecialOffersProducts().size(), 5u);
    // The lookup goes by the previous product, which both bank offers share. "b1" comes first in
    // the list and wins with priority 1 over 9.
    EXPECT_EQ(Controller().GetBankSpecialOffer("coins_pack_2")->Id, "b1") << "list order, not priority";
    EXPECT_FALSE(Controller().GetBankSpecialOffer("coins_pack_3"));
}

TEST_F(SpecialOffersTest, AnOffersLookIsFoundOnlyByAPlainName)
{
    for (const char* name : {"../../secrets", "a/b", "a\\b", ""}) {
        // A backslash has to be escaped once more for JSON. The comparison goes through
        // `std::string`, since comparing two `const char*` would compare addresses and not text.
        const auto offer = Coins(R"("asset": ")" + std::string(name == std::string("a\\b") ? "a\\\\b" : name) + "\"");
        EXPECT_FALSE(Controller().GetSpecialOfferSO(*offer)) << name;
        EXPECT_FALSE(Controller().ShowSpecialOffer(offer)) << name;
    }
}

} // namespace
