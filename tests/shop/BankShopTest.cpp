// The bank as a player meets it: the short list and the whole one, a purchase from a row, and each way out.

#include "shop/bank/UIBankShopPopup.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "platform/DesktopAdvertising.h"
#include "platform/DesktopStore.h"
#include "player/StorageController.h"
#include "player/gifts/GiftNode.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/Rewards.h"
#include "player/save/SaveUserData.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"
#include "shop/bank/ProductContainers.h"
#include "shop/bank/ProductViews.h"
#include "shop/bank/UIBankPopup.h"
#include "shop/bank/UIGemShopCoinItem.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/bank/UIShopCommonItem.h"
#include "shop/deals/DailyDealsShopSettings.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "support/DiskCalls.h"
#include "support/KilledChild.h"
#include "support/PlayerTest.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// Starts each test with a desktop store, a player of level 30 and a shop that has finished
// loading, because the bank's rows are built from the shop's products.
class BankShopTest : public PlayerTest {
protected:
    BankShopTest()
    {
        store = &platform::Store::Use<platform::DesktopStore>();
        // High enough for the discount offer, which the short list shows as its first row and
        // which takes the place of a coin pack.
        Progress().MaxMatch3Level = 30;
        EXPECT_TRUE(
            RunUntil([] { return IapController::HasInstance() && IapController::Instance()->IsInitialized(); }));
        RunSeconds(1);
        bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
    }

    /// What each row of a list shows, in order.
    static std::vector<std::string> Rows(const Ref<SceneObject>& root)
    {
        // The order of the checks matters. A hidden child is sorted out before its item is
        // touched, so it need not have one, while an active child must carry a UIShopCommonItem.
        // "more" comes next, then the pack, then the first product.
        std::vector<std::string> rows;
        for (const Ref<SceneObject>& child : root->Children()) {
            const auto item = child->GetComponent<UIShopCommonItem>();
            if (!child->IsActiveSelf())
                rows.push_back("hidden");
            else if (item->MoreItem->IsActiveSelf())
                rows.push_back("more");
            else if (item->uiPack->Owner()->IsActiveSelf())
                rows.push_back(item->uiPack->Origin()->Key);
            else if (item->uiProduct1->Owner()->IsActiveSelf())
                rows.push_back(item->uiProduct1->Origin()->Key);
            else
                rows.push_back("empty");
        }
        return rows;
    }

    // Built before the constructor's body runs, so it exists by the time that body waits for the
    // shop.
    gametool::LocalServer server;
    // Borrowed from the platform layer, which owns it. One test turns purchases off through it.
    platform::DesktopStore* store = nullptr;
    Ref<UIBankShopPopup> bank;
};

// Opens the short list, follows its "more" row to the whole list, and closes the bank in both
// ways. The close button reports None and the escape button Denied, so an opener can tell them
// apart.
TEST_F(BankShopTest, TheShortListLeadsToTheWholeOneItemByItem)
{
    std::vector<PopupCallbackType> reports;
    bank->OpenPopup("BottomTab", "coins",
                    [&](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); });
    EXPECT_EQ(IapController::Instance()->refScene, "BottomTab");
    EXPECT_EQ(IapController::Instance()->refButton, "coins");
    // Half an item's time is enough for the first row but not for the second, so exactly one child
    // shows that the rows are not built all at once.
    RunSeconds(UIBankShopPopup::ItemSeconds * 0.5);
    EXPECT_EQ(bank->itemRootShort->Children().size(), 1u) << "the items come one after another";
    RunSeconds(2);
    // A discount offer and so only one coin pack before "more"; the video row waits for a video.
    EXPECT_EQ(Rows(bank->itemRootShort), (std::vector<std::string>{"offer_sweet_deal", "boosters_pack_shop_item_2",
                                                                   "hidden", "coins_pack_1", "more"}));
    EXPECT_EQ(bank->itemRootShort->Children()[0]->Find("Pack/Price/Label")->GetComponent<Text>()->GetText(),
              "USD 4.99");

    bank->itemRootShort->Children().back()->GetComponent<UIShopCommonItem>()->OnMoreButtonClick();
    EXPECT_TRUE(bank->ShopMoreBtn);
    RunSeconds(4);
    const std::vector<std::string> full = Rows(bank->itemRootShowMore);
    // The short list's order at full length: one offer, 7 booster packs, one video row and 6 coin
    // packs, 15 rows in all.
    ASSERT_EQ(full.size(), 1u + 7 + 1 + 6);
    EXPECT_EQ(full[1], "boosters_pack_shop_item_0");
    EXPECT_EQ(full.back(), "coins_pack_6");
    EXPECT_FALSE(bank->itemRootShort->IsActiveSelf());

    bank->CloseWindowAction();
    RunSeconds(1);
    EXPECT_EQ(reports, std::vector<PopupCallbackType>{PopupCallbackType::None}) << "once per opening";
    // Closing has to empty the list, since the next opening builds its rows again and would
    // otherwise add them below the old ones.
    EXPECT_TRUE(bank->itemRootShort->Children().empty());
    bank->OpenPopup("BottomTab", "coins",
                    [&](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); });
    RunSeconds(1);
    bank->TryCloseWindowByEscapeButton();
    RunSeconds(1);
    EXPECT_EQ(reports, (std::vector<PopupCallbackType>{PopupCallbackType::None, PopupCallbackType::Denied}));
}

// Two windows overlap here: the award opens and closes while the bank is still in its closing
// animation. Whichever finishes last must leave the town's buttons visible.
TEST_F(BankShopTest, AnAwardLeftWhileTheBankIsOnItsWayOutGivesTheTownItsButtonsBack)
{
    gametool::StageTownScreen();
    bank->OpenPopup("BottomTab", "coins", nullptr);
    // The bank must be fully open first, so that CloseWindowAction really plays a closing
    // animation for the award to overlap with.
    ASSERT_TRUE(RunUntil([&] { return bank->IsWindowCompletelyOpen(); }, 5));
    // As a purchase does: the bank closes and the award of its coins opens, which the player leaves at once.
    const auto award = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    award->SetData({BaseReward::CreateRewardByType(RewardType::Coins, 500)}, OpenBoxTitleType::thankyou,
                   GiftBoxSpineType::RedBoxSpine, {}, nullptr);
    bank->CloseWindowAction();
    award->OpenPopup();
    // Guards the test itself: had the bank already finished closing, the overlap would not happen
    // and the checks below would prove nothing.
    ASSERT_EQ(bank->CurrentState, WindowState::CloseAnimation);
    award->CloseWindow();
    RunSeconds(2);
    EXPECT_TRUE(bank->IsWindowCompletelyClosed());
    EXPECT_FALSE(Game().IsGameHudHided);
}

TEST_F(BankShopTest, TheShortListsCoinPacksMakeRoomForADiscountAndForAWideScreen)
{
    struct Case {
        int level; // below the discount offer's level there is none
        int width, height;
        size_t coinPacks;
    };
    // The base is two coin packs. A wide screen, 1536 by 2048 against 1080 by 1920, takes one
    // away, and so does a discount offer. Both together still leave one: the last case would
    // otherwise come to 2 - 1 - 1 = 0.
    for (const Case& c : {Case{15, 1080, 1920, 2}, Case{15, 1536, 2048, 1}, Case{30, 1536, 2048, 1}}) {
        // The screen's shape is taken as the game starts.
        Frame::Shutdown();
        // Has to come after the shutdown and before the managers are created, or the new game
        // would still use the previous shape.
        Screen::SetSize(c.width, c.height);
        Local().ClearSave();
        CreatePersistentManagers();
        Progress().MaxMatch3Level = c.level;
        ASSERT_TRUE(
            RunUntil([] { return IapController::HasInstance() && IapController::Instance()->IsInitialized(); }));
        RunSeconds(1);
        // The window from the fixture belonged to the game that was just shut down, so it has to
        // be fetched again from the new one.
        bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
        bank->OpenPopup("BottomTab", "coins", {});
        RunSeconds(2);
        const std::vector<std::string> rows = Rows(bank->itemRootShort);
        const auto coinPacks =
            std::ranges::count_if(rows, [](const std::string& row) { return row.starts_with("coins_"); });
        EXPECT_EQ(static_cast<size_t>(coinPacks), c.coinPacks) << c.level << " " << c.width;
        EXPECT_EQ(rows.back(), "more") << c.level << " " << c.width;
    }
    // The size is shared by the whole process and would otherwise leak into the tests that run
    // after this one.
    Screen::SetSize(1080, 1920);
}

TEST_F(BankShopTest, APurchaseFromARowPaysAndClosesTheBank)
{
    bank->OpenPopup("BottomTab", "coins", {});
    RunSeconds(2);
    const int before = Game().GetCoins();
    // Row 3 is the coin pack, after the offer, the booster pack and the hidden video row. The
    // hidden row still takes up an index.
    bank->itemRootShort->Children()[3]->GetComponent<UIShopCommonItem>()->uiProduct1->OnButtonClick();
    ASSERT_TRUE(RunUntil([&] { return Game().GetCoins() == before + 500; }, 10));
    RunSeconds(1);
    EXPECT_FALSE(bank->IsWindowVisible());
}

// Buys the same deal again and again in a child process that is killed before its first disk call,
// then before its second, and so on. After each death the parent restarts the game from what is on
// the disk and demands all or nothing: no coins and no goods, or the full price and all the goods.
TEST_F(BankShopTest, ADailyDealEndedAtAnyMomentTakesItsPriceOnlyWithItsGoods)
{
    const auto deals = ResourceManager::GetDailyDealsShopSettings();
    ASSERT_TRUE(deals);
    const DailyDealsShopSettingsItem deal = deals->listItems.at(0);
    ASSERT_GT(deal.price, 0);
    // Sums the boosters over four kinds, so the test need not know which of them the deal holds.
    const auto goods = [] {
        int total = 0;
        for (const BoosterType type :
             {BoosterType::WoodenSpoon, BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow, BoosterType::OvenMitten})
            total += Game().GetBoosterCount(type);
        return total;
    };
    const int before = goods();
    // Applies the reward once just to learn how many boosters it brings. The extra ones do no
    // harm, because the loop takes a new starting count for each step.
    deal.ApplyReward();
    const int bought = goods() - before;
    ASSERT_GT(bought, 0);
    Restart();
    // Has no end condition of its own: it stops at the first step whose child ends by itself. If a
    // purchase took six disk calls, steps 1 to 6 would be killed and step 7 would run through.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 50) << "the purchase never ended by itself";
        // A child that died after its purchase was saved has spent the coins, so the next step may
        // need a refill to be able to buy again.
        if (Game().GetCoins() < deal.price)
            Game().AddCoins(deal.price);
        const int coins = Game().GetCoins(), goodsBefore = goods();
        // The child gets its own copy of the game's memory but shares the files. What it buys
        // reaches the parent through the disk alone, just as it would reach the next start of the
        // game.
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            const auto item = SceneObject::Create()->AddComponent<UIGemShopCoinItem>();
            const auto award =
                UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
            if (!item || !award)
                _exit(2);
            item->UpdateNormalProp(deal);
            // Armed after the row and the award have been set up, so that the steps count the disk
            // calls of the purchase and not those of the preparation.
            disk_calls::KillBefore(step);
            item->OnButtonClick();
            award->CloseWindow();
            // Leaves at once, without the exit handlers and without returning into the test
            // runner, which would otherwise go on in two processes. Code 2 above marks a failed
            // preparation, 0 a purchase that ran through.
            _exit(0);
        }
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "no deal's row or award to buy with";
        Restart();
        const std::string where = fmt::format("killed before disk call {}", step);
        const int spent = coins - Game().GetCoins(), got = goods() - goodsBefore;
        EXPECT_TRUE((spent == 0 && got == 0) || (spent == deal.price && got == bought))
            << where << ": " << spent << " coins spent for " << got << " boosters";
        // Not killed by a signal means that the purchase had fewer disk calls than this step. It
        // ran to its end, so "nothing happened" is no longer an acceptable result and the price
        // must have been paid.
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(spent, deal.price);
            break;
        }
    }
}

// The coins of the free box and the mark of its day belong in one save. If the mark went first, a
// game killed in between would lose the reward; if the coins went first, the box could be opened
// twice.
TEST_F(BankShopTest, TheFreeBoxIsPaidOnceInTheSaveThatMarksItsDay)
{
    const auto deals = ResourceManager::GetDailyDealsShopSettings();
    ASSERT_TRUE(deals);
    // A copy, because the list of gifts is cut down below and the shared settings must keep
    // theirs.
    DailyDealsShopSettingsFreeItem box = deals->freeItem;
    // Only its coins, so that what the box pays shows in the save.
    ASSERT_FALSE(box.listGiftNode.empty());
    box.listGiftNode.resize(1);
    // The value of one gift times the number of them: a gift of 50 with a num of 2 would have to
    // pay 100.
    const int reward = box.listGiftNode[0]->Value() * box.num;
    ASSERT_GT(reward, 0);
    const auto award = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    ASSERT_TRUE(award);
    // Makes a fresh row for the box and clicks it. The row is returned so that the end of the test
    // can click the very same one again.
    const auto tap = [&] {
        const auto item = SceneObject::Create()->AddComponent<UIGemShopCoinItem>();
        item->freeItem = box;
        item->OnButtonClick();
        return item;
    };
    // Makes the box available again and writes the parent's state over whatever the last child
    // left, so that each step starts from the same coins and an unset time.
    const auto putBack = [] {
        Progress().LastFreeBoxGetTime = 0;
        StorageController::Instance()->SaveAll(true);
    };
    putBack();
    const int coins = Game().GetCoins();
    int marked = 0;
    // The first function plays the opening of the box up to the last save, the second looks at the
    // disk after each kill.
    killed_child::KillBeforeEachDiskCall(
        [&] {
            tap();
            RunSeconds(4);
            // A save while the award still shows the box.
            StorageController::Instance()->SaveAll();
            award->CloseWindowAction();
            RunSeconds(4);
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            Local().ClearSave();
            const auto save = Local().GetLocalSaves();
            ASSERT_TRUE(save);
            const bool taken = save->progressData.LastFreeBoxGetTime != 0;
            marked += taken;
            // One comparison covers both faults: a save with the mark must hold the whole reward,
            // and a save without it must hold none of it.
            EXPECT_EQ(save->progressData.GetCurrency(SoftCurrencyType::Coins) - coins, taken ? reward : 0)
                << "killed before disk call " << step;
            putBack();
        });
    // More than one kill must have fallen after the mark was written. Otherwise the loop might
    // have compared zero with zero throughout and proved little.
    EXPECT_GT(marked, 1);

    // A second tap on the same row, once the award has gone, pays nothing more.
    const auto item = tap();
    RunSeconds(4);
    award->CloseWindowAction();
    RunSeconds(4);
    item->OnButtonClick();
    RunSeconds(4);
    award->CloseWindowAction();
    RunSeconds(4);
    // The children's openings changed their own memory and a save that was put back each time, so
    // here exactly one reward is on top of the first count.
    EXPECT_EQ(Game().GetCoins(), coins + reward);
}

TEST_F(BankShopTest, TheVideoRowPaysOnceForAVideoWatchedToTheEnd)
{
    auto& network = platform::Advertising::Use<platform::DesktopAdvertising>();
    network.mode = platform::AdvertisingMode::Ready;
    // The mode is set first and the source chosen after it, as the manager picks its source by
    // what the network offers at that moment.
    AdvertisementManager::CreateInstance(true)->ChooseSource();
    RunFrames(2);
    bank->OpenPopup("BottomTab", "coins", {});
    RunSeconds(2);
    ASSERT_TRUE(bank->watchAdsItem && bank->watchAdsItem->Owner()->IsActiveSelf()) << "a video is ready";
    const int before = Game().GetCoins();
    bank->watchAdsItem->Owner()->Find("Video/Watch")->GetComponent<UIAdvertisementButton>()->OnShowButtonClick();
    // Half a second past the end: a video closed earlier would not close and would not pay.
    RunSeconds(platform::DesktopAdvertising::VideoSeconds + 0.5);
    network.Screen()->Close();
    // Checked right after Close(), with no frame in between, so the coins are paid within that
    // call.
    EXPECT_EQ(Game().GetCoins(), before + 25);
    // The row keeps its place, out of use, so that the rows under it stay where they were.
    EXPECT_TRUE(bank->watchAdsItem->Owner()->IsActiveSelf());
    EXPECT_FALSE(bank->watchAdsItem->Owner()->Find("Video/Watch")->GetComponent<Button>()->interactable);

    // What the video paid is saved with it; the game killed now and started again keeps it, and pays no more.
    Restart();
    RunFrames(2);
    EXPECT_EQ(Game().GetCoins(), before + 25);
}

// Does for videos what the daily deal's test does for purchases: a child process watches a video
// and is killed before one disk call after another while the video closes. The whole series runs
// once for each of two windows, whose rewards take different ways to the screen.
TEST_F(BankShopTest, AVideoEndedAtAnyMomentKeepsItsRewardOrWasNeverCounted)
{
    auto& network = platform::Advertising::Use<platform::DesktopAdvertising>();
    network.mode = platform::AdvertisingMode::Ready;
    AdvertisementManager::CreateInstance(true)->ChooseSource();
    RunFrames(2);
    /// Each offer opens its window and answers its video button, or none when it offers no video.
    struct Offer {
        PlayType placement;
        std::function<Ref<UIAdvertisementButton>()> open;
    };
    const Offer offers[] = {
        {PlayType::OnCakeShop,
         [] {
             // The parent restarts the game before each child, so the shop has to finish loading
             // anew before its bank can be opened.
             RunUntil([] { return IapController::HasInstance() && IapController::Instance()->IsInitialized(); });
             const auto shop = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
             shop->OpenPopup("BottomTab", "coins", {});
             RunSeconds(2);
             return shop->watchAdsItem
                        ? shop->watchAdsItem->Owner()->Find("Video/Watch")->GetComponent<UIAdvertisementButton>()
                        : Ref<UIAdvertisementButton>();
         }},
        // Its reward shows only after the bar has moved on to the next step.
        {PlayType::OnMapSceneRandomRewards,
         [] {
             gametool::StageTownScreen();
             const auto popup = UIMainController::Instance()->GetWindow<UIDailyRewardsWithWatchingAdsPopup>(
                 UIDailyRewardsWithWatchingAdsPopup::NameId);
             popup->OpenWindow();
             RunSeconds(1.5);
             return popup->getTVButton->GetComponent<UIAdvertisementButton>();
         }},
    };
    constexpr int Reward = 25;
    for (const Offer& offer : offers) {
        const std::string countKey = AdvertisementManager::CountKeyPrefix + EnumName(offer.placement);
        Restart();
        for (int step = 1;; ++step) {
            ASSERT_LT(step, 80) << "the video's end never ended by itself";
            // Stored before the fork, so that the child starts from 0 and the count read back is
            // that of this one video.
            KeyValueStore::SetInt(countKey, 0);
            KeyValueStore::Save();
            Progress().MaxMatch3Level = 30;
            const int coins = Game().GetCoins();
            const pid_t player = fork();
            ASSERT_NE(player, -1);
            if (player == 0) {
                const Ref<UIAdvertisementButton> watch = offer.open();
                if (!watch || !watch->Owner()->IsActive())
                    _exit(2);
                watch->OnShowButtonClick();
                RunSeconds(platform::DesktopAdvertising::VideoSeconds + 0.5);
                if (!network.Screen())
                    _exit(2);
                // Armed just before the video closes, so the steps fall on the disk calls that pay
                // and count it, not on those of opening the window or playing.
                disk_calls::KillBefore(step);
                network.Screen()->Close();
                RunSeconds(4);
                _exit(0);
            }
            int status = 0;
            waitpid(player, &status, 0);
            ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "no video offered";
            // The child wrote its count to the disk, while the parent still holds the 0 from
            // before the fork. Without reading again the count would look untouched at each step.
            KeyValueStore::Reload();
            Restart();
            const std::string where = fmt::format("{} killed before disk call {}", EnumName(offer.placement), step);
            const int paid = Game().GetCoins() - coins, counted = KeyValueStore::GetInt(countKey);
            // Coins without a count are accepted. What must not happen is 0 coins with a count of
            // 1: a watch used up with nothing for it.
            EXPECT_TRUE(paid == Reward || (paid == 0 && counted == 0))
                << where << ": " << paid << " coins paid for " << counted << " videos";
            EXPECT_LE(counted, 1) << where;
            // This child lived to the end, so both the coins and the count must be there, and no
            // further step is needed.
            if (!WIFSIGNALED(status)) {
                EXPECT_EQ(paid, Reward) << where;
                EXPECT_EQ(counted, 1) << where;
                break;
            }
        }
    }
}

// The refusal shows the lost-connection popup in place of the bank. The opener must still hear
// back, once, when that popup is left, or it would wait for an answer that never comes.
TEST_F(BankShopTest, WhereTheStoreMayNotSellTheBankStaysClosed)
{
    store->purchasesAllowed = false;
    int reports = 0;
    bank->OpenPopup("BottomTab", "coins", [&](const PopupCallbackParameters&) { ++reports; });
    RunSeconds(1);
    EXPECT_FALSE(bank->IsWindowCompletelyOpen());
    const auto lost = UIMainController::Instance()->GetWindow(UIConstants::POPUP_LOST_CONNECTION);
    ASSERT_TRUE(lost->IsWindowVisible());
    lost->TryCloseWindowByEscapeButton();
    RunSeconds(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(BankShopTest, TheOlderBankTellsItsOpenerOnceHowItClosed)
{
    const auto older = Make<UIBankPopup>("BankPopup");
    std::vector<PopupCallbackType> reports;
    // The same window is opened twice and left once by its close button and once by escape. Two
    // reports in all show that a handler from the first opening is not called again by the second.
    for (const bool escape : {false, true}) {
        older->OpenPopup("BottomTab", "coins",
                         [&](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); });
        EXPECT_EQ(IapController::Instance()->CurrentSourceID, "coins");
        ASSERT_TRUE(RunUntil([&] { return older->IsWindowCompletelyOpen(); }, 3));
        escape ? older->TryCloseWindowByEscapeButton() : older->CloseWindowAction();
        RunSeconds(1);
    }
    EXPECT_EQ(reports, (std::vector<PopupCallbackType>{PopupCallbackType::None, PopupCallbackType::Denied}));
}

TEST_F(BankShopTest, TheOlderBankPagesItsPacksAndCoinsWithATabThatLightsUpForEach)
{
    const auto older = UIMainController::Instance()->GetWindow<UIBankPopup>(UIConstants::POPUP_BANK);
    ASSERT_TRUE(older && older->scrollRect);
    older->OpenWindow("BottomTab", "coins");
    RunSeconds(1);
    EXPECT_EQ(older->packsContainer->Count(), 7) << "the server's booster packs";
    EXPECT_EQ(older->productsContainer->Count(), std::ssize(IapController::Instance()->GetAvaliableProducts()));
    const auto strip = older->scrollRect;
    // Two pages, packs and coins: there is no offer page, and its tab is hidden with it.
    EXPECT_EQ(strip->GetSize(), 2);
    EXPECT_FALSE(older->offersTabButton->Owner()->IsActiveSelf()) << "no offer page";
    EXPECT_TRUE(older->packsTabButton->Owner()->IsActiveSelf());
    EXPECT_TRUE(older->coinsTabButton->Owner()->IsActiveSelf());
    // The opacity of a tab's image tells whether it is lit. Tabs and pages run in opposite order
    // here: page 0, the packs, lights tab 1, and page 1, the coins, lights tab 0.
    const auto lit = [&](size_t tab) { return strip->tabs[tab]->color.a; };
    EXPECT_FLOAT_EQ(lit(1), 1) << "the packs' page is in view";
    EXPECT_FLOAT_EQ(lit(0), 0);

    older->coinsTabButton->Click();
    RunSeconds(2);
    EXPECT_EQ(strip->current, 1);
    // Compared with a tolerance, since the light follows the scrolling and may stop a little short
    // of its end value.
    EXPECT_NEAR(lit(0), 1, 0.01) << "the coins' tab lights up as its page comes in";
    EXPECT_NEAR(lit(1), 0, 0.01);
    older->packsTabButton->Click();
    RunSeconds(2);
    EXPECT_EQ(strip->current, 0);
    older->CloseWindowAction();
}

TEST_F(BankShopTest, TextsOfTheRows)
{
    // Thousands are parted by a no-break space, so that an amount is not torn over two lines:
    // 1234567 becomes three groups, and 500 stays as it is.
    for (const auto& [amount, text] : std::vector<std::pair<int, std::string>>{
             {500, "500"}, {10000, "10\u00a0000"}, {1234567, "1\u00a0234\u00a0567"}})
        EXPECT_EQ(ShopTexts::Coins(amount), text);
    // 11107 seconds read as hours, minutes and seconds with two digits each. From days on the text
    // changes to days and hours without leading zeros: 190800 seconds give "2d:5h".
    EXPECT_EQ(ShopTexts::Countdown(3 * 3600 + 5 * 60 + 7), "03:05:07");
    EXPECT_EQ(ShopTexts::Countdown(2 * 86400 + 5 * 3600), "2d:5h");
    // A price keeps at most two decimals and loses its trailing zeros, so 10.0 reads as 10 and
    // 0.004 comes down to 0.
    for (const auto& [price, text] : std::vector<std::pair<std::string, std::string>>{
             {"4.5", "USD 4.5"}, {"10", "USD 10"}, {"10.0", "USD 10"}, {"4.99", "USD 4.99"}, {"0.004", "USD 0"}}) {
        const IAPProduct product(Json::Parse(R"({"productKey": "p", "price": )" + price + "}"));
        EXPECT_EQ(ShopTexts::Price(product), text) << price;
    }
}

// Builds on EngineTest and not on the player's fixture, because the products file has to be
// damaged before the managers are created.
class DamagedProductsBankTest : public EngineTest {};

TEST_F(DamagedProductsBankTest, ABankWhosePacksCannotBeReadSaysSoInsteadOfShowingAListWithoutThem)
{
    const std::string file = "SettingsBundles/StoreProductsData.txt";
    const std::string text = Files::Read(ProjectFolder() + "/assets/" + file).value();
    // Half of the real file, cut off in the middle, so that it exists but cannot be parsed.
    AddAsset(file, text.substr(0, text.size() / 2));
    platform::Store::Use<platform::DesktopStore>();
    // The start itself runs inside Logged, since the warning is given while the shop loads its
    // products and would be missed later.
    const std::string said = Logged([] {
        CreatePersistentManagers();
        Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
        RunSeconds(0.5);
    });
    // A warning that names the file, and no engine error, which would fail every run of the game's tools.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(said, testing::HasSubstr(file + ": "));
    EXPECT_THAT(said, testing::HasSubstr("the bank stays closed"));
    EXPECT_TRUE(IapController::Instance()->ProductsUnreadable());
    // The start went on past the shop, to the offers that come after it.
    EXPECT_TRUE(GameController::Instance()->SpecialOffers());

    const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
    // The refusal must come on each opening and not just on the first, so the same steps are
    // played twice, with the popup closed in between.
    bank->OpenWindow("map", "coins");
    RunSeconds(1);
    EXPECT_FALSE(bank->IsWindowVisible());
    gametool::Play("expect text \"The bank can't open just now\" LostConnection\n"
                   "tap LostConnection/Panel/Buttons/Accept\nwait-for closed LostConnection");
    // Each opening says so again, and its button leads back each time.
    bank->OpenWindow("map", "coins");
    RunSeconds(1);
    gametool::Play("expect text \"The bank can't open just now\" LostConnection\n"
                   "tap LostConnection/Panel/Buttons/Accept\nwait-for closed LostConnection");
}

} // namespace
