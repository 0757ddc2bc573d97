// Store purchases from the dialog to the grant, against the desktop store and the local server, with the game ended
// at each step and the server broken in each way.

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpRequest.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "platform/DesktopStore.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/Rewards.h"
#include "player/save/SaveUserData.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/iap/MobileStorePaymentSystem.h"
#include "support/AwardCounter.h"
#include "support/DiskCalls.h"
#include "support/PlayerTest.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using platform::DesktopStore;
using platform::StoreDialog;

namespace {

// Coins granted by coins_pack_1 and coins_pack_2. The balance checks are built on them, so they
// have to follow the product data.
constexpr int Pack1 = 500, Pack2 = 1300;

/// A store whose confirmations never arrive, as when the game ends right after the grant.
class ForgetfulStore : public DesktopStore {
public:
    // Does nothing, so the purchase stays open in the store although the game has granted it, and
    // the store delivers it again at the next start.
    void ConfirmPendingPurchase(const platform::StoreProduct&) override {}
};

// Runs the real purchase flow with a desktop store and a local server. Construction leaves the
// game logged in and the store initialised, so a test can buy at once.
class PurchaseTest : public PlayerTest {
protected:
    PurchaseTest() { StartGame(); }

    // Installs a new store and refreshes the store pointer, so a pointer or reference taken from
    // the store before a restart must not be used after it. The flag is shared with the login
    // callback because the callback may still run after a timed-out wait has left this function.
    template <class Store = DesktopStore>
    void StartGame()
    {
        store = &platform::Store::Use<Store>();
        const auto done = std::make_shared<bool>();
        GameServer::Instance().TryLogin([done] { *done = true; });
        ASSERT_TRUE(RunUntil([&] { return *done && IapController::HasInstance() && Purchases().IsInitialized(); }));
    }

    /// The store as it is before it has started.
    static void ForgetStore()
    {
        // Deriving from the payment system gives access to its static store pointers. Being
        // static, they outlive the controller and have to be cleared by hand.
        struct Forget : MobileStorePaymentSystem {
            static void Stores() { _mStoreController = _mStoreExtensionProvider = nullptr; }
        };
        Forget::Stores();
    }

    /// Ends the game with what was saved, and starts it again: what lives in memory only is gone.
    template <class Store = DesktopStore>
    void RestartGame()
    {
        // The old controller is destroyed before StartGame waits, so that HasInstance() is
        // answered by a new controller and not by the one from the ended game.
        ForgetStore();
        DestroyImmediately(Purchases().Owner());
        Restart();
        StartGame<Store>();
    }

    static IapController& Purchases() { return *IapController::Instance(); }
    static MobileStorePaymentSystem& Payments() { return *Purchases().MobileStorePaymentSystem(); }
    static int Coins() { return Game().GetCoins(); }
    // Reads the balance from the save on disk, not from memory; -1 means there is no save and
    // cannot be mistaken for a balance.
    static int SavedCoins()
    {
        const auto saved = LocalStorage::ReadLastGoodSave();
        return saved ? saved->progressData.Currency().Get(SoftCurrencyType::Coins) : -1;
    }
    static bool IsVisible(const char* window)
    {
        const Ref<UIBaseWindow> found = UIMainController::Instance()->GetWindow(window);
        return found && found->IsWindowVisible();
    }
    // Replaces the whole switches file with one setting, which stays in force until the next call.
    // A failed write throws, so a test does not go on with the previous mode.
    static void SetSwitch(const std::string& mode)
    {
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"iap.varify", mode}}).Dump()).OrThrow();
    }

    /// Buys and waits until the store has been paid and has nothing open, or for a few seconds.
    void Buy(const std::string& key, Action callback = {})
    {
        // The count is taken before the purchase, because an empty list of open purchases alone
        // would also be true before the dialog has paid. When nothing is paid, the wait runs its
        // full 5 seconds and its result is ignored on purpose.
        const int paid = store->PaidCount();
        Purchases().BuyProductID(key, std::move(callback));
        RunUntil([&] { return store->PaidCount() > paid && store->OpenPurchases().empty(); }, 5);
        RunFrames(3);
    }

    /// Records the token of the store's open purchase as shown first by another account, so that the server refuses
    /// it.
    void GiveTokenToAnotherAccount() const
    {
        ASSERT_EQ(store->OpenPurchases().size(), 1u);
        // The receipt is JSON nested as strings: the outer object's "Payload" is text holding
        // another object, whose "json" is text again, and only that innermost object has the
        // purchase token.
        const Json receipt = Json::Parse(
            Json::Parse(Json::Parse(store->OpenPurchases()[0].receipt)["Payload"].AsString())["json"].AsString());
        const std::string sql = fmt::format("INSERT INTO purchases VALUES ('{}', 999, 'x', 'x', 0, 0, 0)",
                                            receipt["purchaseToken"].AsString());
        // The server's database is the test's only door to another account's purchase.
        ASSERT_EQ(std::system(fmt::format("sqlite3 '{}/server.db' \"{}\"", DataFolder(), sql).c_str()), 0);
    }

    // Members are initialised before the constructor's body runs, so the server exists by the time
    // StartGame logs in.
    gametool::LocalServer server;
    DesktopStore* store = nullptr;
};

TEST_F(PurchaseTest, APurchaseIsGrantedAndSavedBeforeTheStoreIsToldAndTheChestOnlyShowsIt)
{
    const int before = Coins();
    int succeeded = 0;
    Purchases().refScene = "BottomTab";
    Buy("coins_pack_2", [&] { ++succeeded; });

    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Coins(), before + Pack2);
    // Read back from disk before the chest is touched, so the grant cannot depend on the player
    // closing it.
    EXPECT_EQ(SavedCoins(), before + Pack2) << "granted and saved, with the chest still closed";
    EXPECT_TRUE(store->OpenPurchases().empty());
    EXPECT_EQ(store->PaidCount(), 1);
    EXPECT_FALSE(IsVisible("WaitBackground"));
    ASSERT_TRUE(IsVisible(UIShowGetAwardPopup::NameId));

    // Has to stay alive as long as the reference into it on the next line is used.
    const auto save = LocalStorage::ReadLastGoodSave();
    const IAPHistory& saved = save->iapData.IAPHistory;
    ASSERT_EQ(saved.GetItems().size(), 1u);
    EXPECT_EQ(saved.GetItems()[0].ProductKey, "coins_pack_2");
    // The id of the granted transaction is saved with the coins, which is what lets a second
    // delivery after a restart be recognised.
    EXPECT_EQ(saved.grantedTransactions.size(), 1u);
    EXPECT_EQ(Storage().IAPHistory().MaxDepositValue, 4.99f);
    EXPECT_TRUE(Storage().IAPHistory().IsDepositor());

    // Taking the chest adds nothing more.
    UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId)->CloseWindowAction();
    RunSeconds(5);
    EXPECT_EQ(Coins(), before + Pack2);
}

// The coins are already in the balance when the chest opens, so the flying coins must count up to
// it. A counter that added the pack once more would end 1300 too high.
TEST_F(PurchaseTest, TheChestsCoinsCountUpToTheBalanceAndNotPastIt)
{
    gametool::StageTownScreen();
    RunFrames(3);
    Buy("coins_pack_2");
    ASSERT_TRUE(IsVisible(UIShowGetAwardPopup::NameId));
    // Runs the game frame by frame and collects the figures the coin counter shows; an empty list
    // would mean the animation never ran, and is ruled out before the maximum is taken.
    const std::vector<int> shown = award_counter::WhileTheCoinsFly([] { RunFrames(1); });
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(std::ranges::max(shown), Coins());
    EXPECT_EQ(shown.back(), Coins());
}

// The chest follows from the product key alone, without a purchase; different keys may share a
// chest, as the two blue ones do.
TEST_F(PurchaseTest, EachBoxShowsTheProductsOfItsList)
{
    for (const auto& [key, chest] : std::vector<std::pair<std::string, GiftBoxSpineType>>{
             {"boosters_pack_shop_item_1", GiftBoxSpineType::PinkBoxSpine},
             {"boosters_pack_shop_item_3", GiftBoxSpineType::BlueBoxSpine},
             {"outofmove_offer_50", GiftBoxSpineType::BlueBoxSpine},
             {"boosters_pack_shop_item_6", GiftBoxSpineType::PurpleBoxSpine},
             {"boosters_pack_shop_item_0", GiftBoxSpineType::BrownBoxSpine},
             {"boosters_specialoffer", GiftBoxSpineType::RedBoxSpine},
             {"coins_pack_1", GiftBoxSpineType::PinkBoxSpine}})
        EXPECT_EQ(Purchases().ChestOf(key), chest) << key;
}

TEST_F(PurchaseTest, ADialogThatEndsWithoutPaymentGrantsNothingAndKeepsTheReason)
{
    const int before = Coins();
    for (const auto& [dialog, reason] : std::vector<std::pair<StoreDialog, std::string>>{
             {StoreDialog::Cancel, "UserCancelled"}, {StoreDialog::Decline, "PaymentDeclined"}}) {
        store->dialog = dialog;
        int succeeded = 0;
        // Nothing is paid here, so Buy returns after its time limit rather than through its
        // condition.
        Buy("coins_pack_1", [&] { ++succeeded; });
        RunSeconds(2);
        // The reason and the failed product are static and overwritten by the next failure, so
        // they are checked inside the loop.
        EXPECT_EQ(MobileStorePaymentSystem::FailReason, reason);
        EXPECT_EQ(MobileStorePaymentSystem::BuyFailProduct->id, "coins_pack_1");
        EXPECT_FALSE(IsVisible("WaitBackground")) << reason;
        EXPECT_EQ(succeeded, 0);
        EXPECT_TRUE(Purchases().callbackWhenSuc) << "kept until the next purchase replaces it";
    }
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(store->PaidCount(), 0);
}

TEST_F(PurchaseTest, APurchaseDeliveredTwiceOrLateIsPaidOnce)
{
    const int before = Coins();
    // The store hands over the same purchase twice, and the balance may rise by 500, not 1000.
    store->dialog = StoreDialog::Twice;
    Buy("coins_pack_1");
    store->dialog = StoreDialog::Pending;
    store->pendingSeconds = 30;
    // Called directly instead of through Buy, which would spend its 5 seconds waiting for a
    // payment that takes 30.
    Purchases().BuyProductID("coins_pack_2", {});
    RunSeconds(2);
    EXPECT_EQ(Coins(), before + Pack1) << "the payment is still pending";
    EXPECT_FALSE(IsVisible("WaitBackground")) << "the game waits for no payment that may take days";
    // 2 + 31 seconds pass the 30 of the pending payment, so it has been delivered and granted
    // without a new request from the player.
    RunSeconds(31);
    EXPECT_EQ(Coins(), before + Pack1 + Pack2);
    EXPECT_EQ(store->PaidCount(), 2);
    EXPECT_EQ(Storage().IAPHistory().GetItems().size(), 2u);
}

// For each way the server can break, a paid purchase has to stay both in the game's queue and open
// in the store, and grant nothing until a check succeeds.
TEST_F(PurchaseTest, ServerFailuresKeepThePurchaseQueuedUntilACheckGoesThrough)
{
    const int before = Coins();
    int granted = 0;
    for (const std::string mode : {"kelp", "google", "error", "garbage", "empty"}) {
        SetSwitch(mode);
        Purchases().BuyProductID("coins_pack_1", {});
        // Both conditions are needed: the purchase is also pending while its check runs, and the
        // failure is known only once the check has ended.
        ASSERT_TRUE(RunUntil([&] { return Payments().PendingCount() == 1 && !Payments().IsValidatingNow(); }, 10))
            << mode;
        // Two modes have a reason of their own; "error", "garbage" and "empty" share WWWError.
        const std::string expected = mode == "kelp"     ? "KelpServerFailed"
                                     : mode == "google" ? "GoogleServerFailed"
                                                        : "WWWError";
        EXPECT_EQ(MobileStorePaymentSystem::FailReason, "Validation_" + expected);
        EXPECT_FALSE(IsVisible("WaitBackground")) << mode;
        // Packs from earlier rounds are already in the balance, so in the third round 1000 coins
        // are expected before the server is mended.
        EXPECT_EQ(Coins(), before + granted * Pack1) << mode;
        EXPECT_EQ(store->OpenPurchases().size(), 1u) << mode;

        // The next state check sends it again, into the same broken server.
        SetSwitch(mode);
        Purchases().ValidateNextStorePurchase();
        ASSERT_TRUE(RunUntil([&] { return !Payments().IsValidatingNow(); }, 10));
        RunFrames(3);
        // A repeated check leaves one entry and does not queue the purchase a second time.
        EXPECT_EQ(Payments().PendingCount(), 1u) << mode;

        SetSwitch("");
        Purchases().ValidateNextStorePurchase();
        ASSERT_TRUE(RunUntil([&] { return store->OpenPurchases().empty(); }, 10)) << mode;
        EXPECT_EQ(Payments().PendingCount(), 0u);
        // The counter rises before it is multiplied, so the first round expects 500 more coins and
        // the fifth 2500.
        EXPECT_EQ(Coins(), before + ++granted * Pack1) << mode;
    }
    EXPECT_EQ(Coins(), before + 5 * Pack1);
    EXPECT_EQ(store->PaidCount(), 5);
}

// Whether a failed check shows a notice depends on who asked for it: a purchase or the notice's
// button does, the periodic state check stays silent.
TEST_F(PurchaseTest, ACheckThatThePlayerWaitsForAndThatFailsEndsWithANoticeWhoseButtonChecksAgain)
{
    const int before = Coins();
    // The notice counts as shown only when the waiting screen has gone, since that would otherwise
    // keep the player from using it.
    const auto noticeShows = [] { return IsVisible("LostConnection") && !IsVisible("WaitBackground"); };
    SetSwitch("garbage");
    Purchases().BuyProductID("coins_pack_1", {});
    ASSERT_TRUE(RunUntil(noticeShows, 10));
    EXPECT_EQ(Payments().PendingCount(), 1u);

    // Closed, the notice leaves the purchase to the state checks, which nobody waits for.
    gametool::Play("wait-for window LostConnection\nback\nwait-for closed LostConnection");
    Purchases().ValidateNextStorePurchase();
    ASSERT_TRUE(RunUntil([&] { return !Payments().IsValidatingNow(); }, 10));
    RunFrames(3);
    EXPECT_FALSE(IsVisible("LostConnection"));
    EXPECT_FALSE(IsVisible("WaitBackground"));

    // The next purchase waits for the queue, and trying again into the same broken server waits and tells again.
    Purchases().BuyProductID("coins_pack_2", {});
    ASSERT_TRUE(RunUntil(noticeShows, 10));
    gametool::Play("tap LostConnection/Panel/Buttons/Accept");
    // Checked right after the tap, so the waiting screen has to come up with the new check and not
    // when its answer arrives.
    EXPECT_TRUE(IsVisible("WaitBackground"));
    ASSERT_TRUE(RunUntil([&] { return !Payments().IsValidatingNow() && noticeShows(); }, 10));
    // The second purchase joined the first in the queue and replaced nothing.
    EXPECT_EQ(Payments().PendingCount(), 2u);
    EXPECT_EQ(Coins(), before);

    // Once the server is mended, the button pays each purchase once.
    SetSwitch("");
    gametool::Play("tap LostConnection/Panel/Buttons/Accept");
    // One tap works through the whole queue: both packs, 500 + 1300, are paid without a tap for
    // each.
    ASSERT_TRUE(RunUntil([&] { return store->OpenPurchases().empty() && !Payments().IsValidatingNow(); }, 20));
    RunFrames(3);
    EXPECT_EQ(Coins(), before + Pack1 + Pack2);
    EXPECT_EQ(Payments().PendingCount(), 0u);
    EXPECT_FALSE(IsVisible("LostConnection"));
}

TEST_F(PurchaseTest, TheNoticeOfAFailedCheckClosesOnceTheQueuedCheckGoesThrough)
{
    const int before = Coins();
    const auto noticeShows = [] { return IsVisible("LostConnection") && !IsVisible("WaitBackground"); };
    // The lambda returns nothing because ASSERT_TRUE leaves it with a plain return; a failure
    // there ends the lambda and not the test.
    const auto checkQueue = [&] {
        Purchases().ValidateNextStorePurchase();
        ASSERT_TRUE(RunUntil([&] { return store->OpenPurchases().empty() && !Payments().IsValidatingNow(); }, 10));
        RunFrames(3);
    };
    SetSwitch("garbage");
    Purchases().BuyProductID("coins_pack_1", {});
    ASSERT_TRUE(RunUntil(noticeShows, 10));

    // The state check pays: the chest shows, with no notice under it asking to try again.
    SetSwitch("");
    checkQueue();
    EXPECT_EQ(Coins(), before + Pack1);
    EXPECT_TRUE(IsVisible(UIShowGetAwardPopup::NameId));
    EXPECT_FALSE(IsVisible("LostConnection"));
    // The chest is closed first, so that the second half starts without a window of the first.
    UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId)->CloseWindowAction();
    RunSeconds(2);

    // A notice that something else has opened in its place stays.
    SetSwitch("garbage");
    Purchases().BuyProductID("coins_pack_2", {});
    ASSERT_TRUE(RunUntil(noticeShows, 10));
    // Reuses the same window for another message. Closing it by name alone after the successful
    // check would take away a notice that has nothing to do with the purchase.
    UIMainController::Instance()->GetWindow<UILostConnectionPopup>("LostConnection")->OpenPopupSomethingWentWrong({});
    SetSwitch("");
    checkQueue();
    EXPECT_EQ(Coins(), before + Pack1 + Pack2);
    EXPECT_TRUE(IsVisible("LostConnection"));
}

// Buys the two packs in turn while the server's mode changes at random, and compares the balance
// after every purchase, so a lost or doubled grant shows at the round where it happened.
TEST_F(PurchaseTest, PurchasesIntoAServerThatFailsAtRandomArePaidOnceEach)
{
    // The figure of the issue is measured with PURCHASE_RUNS=500.
    const char* runs = std::getenv("PURCHASE_RUNS");
    const int count = runs ? std::atoi(runs) : 40;
    const std::vector<std::string> modes = {"", "kelp", "google", "error", "garbage", "empty", "test"};
    // The seed is fixed and the standard defines this generator's output, so a failure at a given
    // round can be repeated. Taking the remainder keeps that true, whereas the library's
    // distributions may differ between platforms.
    std::mt19937 random(7);
    const int before = Coins();
    std::map<std::string, int> coinsOf = {{"coins_pack_1", Pack1}, {"coins_pack_2", Pack2}};
    int expected = 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = i % 2 ? "coins_pack_2" : "coins_pack_1";
        SetSwitch(modes[random() % modes.size()]);
        const int paid = store->PaidCount();
        Purchases().BuyProductID(key, {});
        // Waits for the payment and for the end of its check, whether that check succeeded or not.
        ASSERT_TRUE(RunUntil([&] { return store->PaidCount() > paid && !Payments().IsValidatingNow(); }, 10)) << i;
        RunFrames(2);
        // Raised as soon as the purchase is paid, even if the check has failed so far; the balance
        // has to catch up by the end of the round.
        expected += coinsOf[key];
        // The next state check finds the server mended.
        for (int tries = 0; !store->OpenPurchases().empty() && tries < 5; ++tries) {
            // Half of the draws pick the first mode outright and the rest pick among the seven, so
            // about four in seven tries meet a working server.
            SetSwitch(modes[random() % 2 ? 0 : random() % modes.size()]);
            Purchases().ValidateNextStorePurchase();
            RunUntil([&] { return !Payments().IsValidatingNow(); }, 10);
            RunFrames(2);
        }
        SetSwitch("");
        Purchases().ValidateNextStorePurchase();
        ASSERT_TRUE(RunUntil([&] { return store->OpenPurchases().empty(); }, 10)) << i;
        // The expected gain goes 500, 1800, 2300 and so on, reaching 36000 after the default 40
        // rounds.
        EXPECT_EQ(Coins() - before, expected) << i;
    }
    EXPECT_EQ(Payments().PendingCount(), 0u);
    EXPECT_EQ(store->PaidCount(), count);
}

TEST_F(PurchaseTest, AServerThatWasDownIsAskedAgainOnceItIsBack)
{
    const int before = Coins();
    server.Stop();
    Purchases().BuyProductID("coins_pack_1", {});
    // Allows 60 seconds, against 10 where the server still answers, because here the request
    // itself has to fail.
    ASSERT_TRUE(RunUntil([&] { return Payments().PendingCount() == 1 && !Payments().IsValidatingNow(); }, 60));
    EXPECT_EQ(MobileStorePaymentSystem::FailReason, "Validation_WWWError");
    EXPECT_FALSE(IsVisible("WaitBackground"));
    EXPECT_EQ(Coins(), before);

    // Back with every session forgotten: the first check finds that out and logs in again; a later one pays.
    server.Restart();
    for (int check = 0; check < 5 && !store->OpenPurchases().empty(); ++check) {
        Purchases().ValidateNextStorePurchase();
        // The result is ignored, because an early check may end in a new login instead of a
        // payment; the loop gives up after five checks and the expectations below decide.
        RunUntil([&] { return store->OpenPurchases().empty(); }, 10);
    }
    EXPECT_TRUE(store->OpenPurchases().empty()) << MobileStorePaymentSystem::FailReason;
    EXPECT_EQ(Coins(), before + Pack1);
    EXPECT_EQ(Payments().PendingCount(), 0u);
}

TEST_F(PurchaseTest, ThePurchasersCallbackWaitsForItsOwnProduct)
{
    // An earlier purchase waits for the server, which is mended by the time the next one is bought.
    SetSwitch("kelp");
    Purchases().BuyProductID("coins_pack_2", {});
    ASSERT_TRUE(RunUntil([&] { return Payments().PendingCount() == 1 && !Payments().IsValidatingNow(); }, 10));
    SetSwitch("");
    const int before = Coins();
    // Records the balance at every call, which shows both how often the callback ran and when.
    // Running for the queued pack would give a second entry or a balance without Pack1.
    std::vector<int> coinsAtCallback;
    Buy("coins_pack_1", [&] { coinsAtCallback.push_back(Coins()); });
    ASSERT_TRUE(RunUntil([&] { return store->OpenPurchases().empty(); }, 10));
    EXPECT_EQ(Coins(), before + Pack1 + Pack2);
    EXPECT_EQ(coinsAtCallback, std::vector{before + Pack1 + Pack2}) << "it ran once, for its own purchase";
}

// A purchase that the server marks as a test pays the same coins; the difference is the result
// kept on the stored product.
TEST_F(PurchaseTest, ATestersPurchaseIsGrantedAndMarked)
{
    SetSwitch("test");
    const int before = Coins();
    Buy("coins_pack_1");
    EXPECT_EQ(Coins(), before + Pack1);
    EXPECT_EQ(Purchases().ProductsStorage().GetItemByProductKey("coins_pack_1")->validationResult,
              ValidationResult::SuccessTest);
}

TEST_F(PurchaseTest, AReceiptThatTheServerRefusesGrantsNothingAndStaysOpen)
{
    // Another account bought with this token first.
    store->dialog = StoreDialog::Buy;
    // Buy would wait until the purchase is finished. This wait stops as soon as it is open in the
    // store, so the token can be registered before the server has judged it.
    Purchases().BuyProductID("coins_pack_1", {});
    ASSERT_TRUE(RunUntil([&] { return store->OpenPurchases().size() == 1; }, 10));
    GiveTokenToAnotherAccount();

    const int before = Coins();
    ASSERT_TRUE(RunUntil([&] { return MobileStorePaymentSystem::FailReason == "Validation_Failed"; }, 10));
    RunSeconds(2);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(store->OpenPurchases().size(), 1u) << "a refused purchase is left open in the store";
    // A refusal is final and takes the purchase out of the queue, unlike a server failure, which
    // keeps it there for another check.
    EXPECT_EQ(Payments().PendingCount(), 0u);
    EXPECT_FALSE(IsVisible("WaitBackground"));
    gametool::Play("wait-for text \"Something went wrong\" LostConnection");
}

// Both messages use the same window, so the refusal has to replace the text and the meaning of the
// button, which now closes the notice instead of checking again.
TEST_F(PurchaseTest, ARefusalOfTheQueuedCheckTakesThePlaceOfTheNoticeToTryAgain)
{
    const int before = Coins();
    SetSwitch("garbage");
    Purchases().BuyProductID("coins_pack_1", {});
    ASSERT_TRUE(RunUntil([] { return IsVisible("LostConnection") && !IsVisible("WaitBackground"); }, 10));

    // While the notice asks to try again, the state check sends the purchase, which the server now refuses.
    GiveTokenToAnotherAccount();
    SetSwitch("");
    Purchases().ValidateNextStorePurchase();
    ASSERT_TRUE(RunUntil([] { return MobileStorePaymentSystem::FailReason == "Validation_Failed"; }, 10));
    gametool::Play("wait-for text \"Something went wrong\" LostConnection\n"
                   "expect not text \"reach the internet\" LostConnection\n"
                   "tap LostConnection/Panel/Buttons/Accept\n"
                   "wait-for closed LostConnection");
    EXPECT_FALSE(IsVisible("WaitBackground"));
    EXPECT_EQ(Payments().PendingCount(), 0u);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(store->OpenPurchases().size(), 1u);
}

TEST_F(PurchaseTest, AForgedReceiptIsStoppedByTheLocalCheck)
{
    class Forger : public platform::StoreListener {
    public:
        void OnInitialized() override {}
        void OnInitializeFailed(platform::InitializationFailureReason) override {}
        platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct&) override
        {
            return platform::PurchaseProcessingResult::Pending;
        }
        void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}
        void OnPurchaseDeferred(const platform::StoreProduct&) override {}
    };
    // A copy of a real product, so that just the receipt and the transaction id are made up.
    platform::StoreProduct forged = *store->WithId("coins_pack_6");
    const Json json = Json::Object({{"orderId", "GPA.0000-0000-0000-00000"},
                                    {"packageName", "com.example.orvandel"},
                                    {"productId", forged.storeId},
                                    {"purchaseToken", "x.y"}});
    // Nested as text in the same layers as the store's own receipts, so it can be read down to the
    // purchase; the signature is merely encoded text.
    const Json payload = Json::Object({{"json", json.Dump()}, {"signature", ToBase64("made up")}});
    forged.receipt =
        Json::Object({{"Store", "GooglePlay"}, {"TransactionID", "GPA.0"}, {"Payload", payload.Dump()}}).Dump();
    forged.transactionId = "GPA.0";

    const int before = Coins();
    // Complete tells the store that nothing is left to do. A receipt waiting for the server would
    // be queued instead, which the pending count below rules out; text that is no receipt at all
    // ends the same way.
    EXPECT_EQ(Payments().ProcessPurchase(forged), platform::PurchaseProcessingResult::Complete);
    forged.receipt = "not a receipt";
    EXPECT_EQ(Payments().ProcessPurchase(forged), platform::PurchaseProcessingResult::Complete);
    RunSeconds(2);
    EXPECT_EQ(Payments().PendingCount(), 0u);
    EXPECT_EQ(Coins(), before);
}

TEST_F(PurchaseTest, AGameEndedAfterTheGrantFinishesThePurchaseAtTheNextStartWithoutPayingAgain)
{
    // Starts over with the store that ignores confirmations before the balance is noted.
    RestartGame<ForgetfulStore>();
    const int before = Coins();
    Purchases().BuyProductID("coins_pack_2", {});
    // Waits for the coins and not through Buy, since the purchase never closes in this store.
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + Pack2; }, 10));
    RunFrames(3);
    ASSERT_EQ(store->OpenPurchases().size(), 1u) << "the store never heard of the grant";

    // The ordinary store delivers the open purchase again. The saved transaction id marks it as
    // granted, so it is confirmed without new coins and without raising the purchase count.
    RestartGame();
    RunSeconds(3);
    EXPECT_EQ(Coins(), before + Pack2);
    EXPECT_TRUE(store->OpenPurchases().empty());
    EXPECT_EQ(Storage().IAPHistory().GetItems().at(0).PurchaseCount, 1);
}

// Repeats one purchase in a child process that is killed before its first, second, third and later
// disk call, and restarts the game on what the child left behind. Coins, history and the store's
// payments have to agree after every cut.
TEST_F(PurchaseTest, CoinsAndHistoryAgreeWhereverAKillEndsAPurchase)
{
    // Sums over the items, because the history keeps one for every scene a product was bought in.
    const auto bought = [] {
        int count = 0;
        for (const IAPHistory::IAPHistoryItem& item : Storage().IAPHistory().GetItems())
            count += item.ProductKey == "coins_pack_2" ? item.PurchaseCount : 0;
        return count;
    };
    int kills = 0, disagreed = 0;
    // The loop has no fixed end: it stops when a purchase needs fewer disk calls than the step
    // number, so the child finishes by itself. The limit catches a purchase that never does.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 300) << "the purchase never ended by itself";
        // Taken before the fork, so each round is measured against its own start and not against
        // the purchases of earlier rounds.
        const int coins = Coins(), recorded = bought(), paid = store->PaidCount();
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            // Killed before its durable disk call of this number, from the dialog to the chest.
            disk_calls::KillBefore(step);
            Buy("coins_pack_2");
            // Leaves at once, without destructors or exit handlers, so the child does not run the
            // parent's teardown or the remaining tests.
            _exit(0);
        }
        int status = 0;
        waitpid(player, &status, 0);
        // The child's changes never reach the parent's memory; the restart loads what the child
        // wrote to disk.
        RestartGame();
        // A purchase that the store still holds open is delivered again.
        RunUntil([&] { return store->OpenPurchases().empty(); }, 10);
        RunFrames(3);
        const std::string where = fmt::format("killed before disk call {}", step);
        const int purchases = bought() - recorded;
        // Either no coins and no record, or 1300 coins and one record; a kill between the two must
        // not leave one without the other.
        EXPECT_EQ(Coins() - coins, Pack2 * purchases) << where;
        // Comparing with the store's payments also catches a purchase that was paid but lost from
        // both coins and history.
        EXPECT_EQ(purchases, store->PaidCount() - paid) << where;
        EXPECT_TRUE(store->OpenPurchases().empty()) << where;
        disagreed += Coins() - coins != Pack2 * purchases;
        // Tested after the expectations, so the last purchase, which no kill cut short, is checked
        // as well.
        if (!WIFSIGNALED(status))
            break;
        ++kills;
    }
    std::printf("%d kills during a purchase: coins and history disagreed after %d\n", kills, disagreed);
}

TEST_F(PurchaseTest, AGameEndedBeforeTheGrantGrantsAtTheNextStart)
{
    const int before = Coins();
    // Ended while the dialog was open, then while the server checked.
    for (const double wait : {0.2, DesktopStore::DialogSeconds + 0.05}) {
        Purchases().BuyProductID("coins_pack_1", {});
        RunSeconds(wait);
        RestartGame();
        RunSeconds(3);
    }
    // Whether a cut dialog was paid is left open; the balance has to match whatever the store
    // counts as paid, 500 for each.
    EXPECT_EQ(Coins() - before, Pack1 * store->PaidCount());
    EXPECT_TRUE(store->OpenPurchases().empty());
}

// The store may be told of a grant only once the grant is on disk. While saving is held, the coins
// exist in memory alone, so the purchase must stay open or a restart would lose it.
TEST_F(PurchaseTest, WhileTheSaveIsHeldTheStorePurchaseStaysOpen)
{
    Storage().WaitForReapply = true;
    const int before = Coins();
    Purchases().BuyProductID("coins_pack_1", {});
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + Pack1; }, 10));
    RunFrames(3);
    EXPECT_EQ(store->OpenPurchases().size(), 1u);
    // The grant was never written, so the next start pays it again, once.
    RestartGame();
    RunSeconds(3);
    // The coins held in memory went with the ended game, so paying again gives 500 in total and
    // not 1000.
    EXPECT_EQ(Coins(), before + Pack1);
    EXPECT_TRUE(store->OpenPurchases().empty());
}

TEST_F(PurchaseTest, ThePiggyBankGrantsItsRewardsWithoutAChest)
{
    Json data = Json::Parse(R"({"productKey": "safebank_piggybank", "price": 2.99, "gpProductId": "orvandel.piggy",
        "iosProductId": "orvandel.ios.piggy", "rewards": [{"id": "Coins", "amount": 900}]})");
    const auto piggy = Payments().CreateProductByStoreData(data);
    Purchases().ProductsStorage().AddNewProductItem(piggy);
    const int before = Coins();
    int succeeded = 0;
    // Both fields are set by hand because BuyProductID is not called here; the key ties the
    // callback to this product.
    Purchases().callbackWhenSuc = [&] { ++succeeded; };
    Purchases().callbackProductKey = "safebank_piggybank";
    // Hands over the finished purchase directly, without a dialog or a server check. The third
    // value, "GPA.9", is the transaction id looked up at the end.
    EXPECT_TRUE(Purchases().OnProductPurchased(piggy, {"2.99", "USD", "GPA.9", ""}, {.id = "safebank_piggybank"}));
    EXPECT_EQ(Coins(), before + 900);
    EXPECT_EQ(succeeded, 1);
    // Gives a chest a few frames to appear, so its absence means something.
    RunFrames(5);
    EXPECT_FALSE(IsVisible(UIShowGetAwardPopup::NameId));
    EXPECT_TRUE(Storage().IAPHistory().IsTransactionGranted("GPA.9"));
}

TEST_F(PurchaseTest, AProductWithoutAStoreIdIsNotSold)
{
    // The data has one store id and lacks the iOS one, and that gap keeps the product from being
    // offered.
    const Json data = Json::Parse(R"({"productKey": "no_ios", "price": 1, "gpProductId": "orvandel.coins.pack1"})");
    Purchases().ProductsStorage().AddBankProduct(Payments().CreateProductByStoreData(data));
    // The product was added after the first start, so the payment system is initialised again with
    // a fresh store that receives the changed list.
    ForgetStore();
    store = &platform::Store::Use<DesktopStore>();
    Purchases().InitializePaymentSystem();
    ASSERT_TRUE(RunUntil([] { return Purchases().IsInitialized(); }));
    EXPECT_FALSE(store->WithId("no_ios"));
    // One unsold product must not keep the others out of the store.
    EXPECT_TRUE(store->WithId("coins_pack_1"));
}

} // namespace
