// The daily videos' popup as the player meets it: five videos a day through the desktop network, a reward for each,
// the gift box after the fifth, the countdowns, and who sees the watch button; and the daily deals' grants.

#include "shop/ads/UIDailyRewardsWithWatchingAdsPopup.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "platform/DesktopAdvertising.h"
#include "player/CurrencySettings.h"
#include "player/StorageController.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/deals/DailyDealsShopSettings.h"
#include "shop/iap/IAPHistory.h"
#include "support/WindowTest.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIConstants.h"

using namespace engine;
using platform::DesktopAdvertising;

namespace {

// This one value names the stored counter, picks the settings row and asks for the cooldown, so
// the tests always speak of the same kind of video.
constexpr PlayType Daily = PlayType::OnMapSceneRandomRewards;

// Sets the town up with a working ad network and hands each test the popup still closed. A test
// then either plays a real video through the desktop network, or writes the day's count with
// Watched and calls the popup's callback itself.
class DailyVideosTest : public WindowTest {
protected:
    DailyVideosTest()
    {
        gametool::StageTownScreen();
        // The desktop network has to be in place and Ready before the manager is created and
        // chooses its source, since ChooseSource is called only once here.
        network = &platform::Advertising::Use<DesktopAdvertising>();
        network->mode = platform::AdvertisingMode::Ready;
        ads = AdvertisementManager::CreateInstance(true);
        ads->ChooseSource();
        Storage().Progress().MaxMatch3Level = 12;
        RunFrames(2);
        popup = manager->GetWindow<UIDailyRewardsWithWatchingAdsPopup>(UIDailyRewardsWithWatchingAdsPopup::NameId);
    }

    static StorageController& Storage() { return *StorageController::Instance(); }
    static int Coins() { return GameController::Instance()->GetCoins(); }

    /// Today's count of videos, as the manager keeps it after a watch.
    void Watched(int count)
    {
        // Only the count is written, not a time of watching, so no cooldown starts: with a count
        // of 2 the button can still be pressed. Call it before Open or before the popup's
        // callback, which then work from the new count.
        KeyValueStore::SetInt(AdvertisementManager::CountKeyPrefix + EnumName(Daily), count);
        ads->TryResetWatchLimits();
    }
    void Open()
    {
        popup->OpenWindow();
        RunSeconds(1.5);
    }
    bool Watchable() const { return popup->getTVButton->IsActiveSelf(); }
    bool CountingDown() const { return popup->_countDownText->Owner()->IsActiveSelf(); }
    /// The countdown ticks once a second, so it may show a second more.
    bool ShowsTimeLeft(int seconds) const
    {
        // The text is compared with the formatted time, not parsed. With 90 seconds left, the
        // texts for 90 and 91 both pass, and the one for 89 does not.
        const std::string shown = popup->_countDownText->GetText();
        return shown == UIAnimationAssistant::GetTimeFormatDailyAutoHour(seconds) ||
               shown == UIAnimationAssistant::GetTimeFormatDailyAutoHour(seconds + 1);
    }
    int Marks() const
    {
        // A mark counts only when it is shown and completely filled, so one still filling up is
        // left out. Tests therefore let the animation run before they ask.
        return static_cast<int>(std::ranges::count_if(popup->getMarkOnRewards, [](const Ref<Image>& mark) {
            return mark->Owner()->IsActiveSelf() && mark->FillAmount() == 1;
        }));
    }
    /// Closes the video rewards popup, which pays as it opens.
    void TakeRewards()
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        const auto rewards = manager->GetWindow<UIShowWatchAdsRewardsPopup>(UIShowWatchAdsRewardsPopup::NameId);
        ASSERT_TRUE(RunUntil([&] { return rewards->IsWindowCompletelyOpen(); }, 10));
        rewards->OnClickTapToContinue();
        ASSERT_TRUE(RunUntil([&] { return rewards->IsWindowCompletelyClosed(); }, 10));
    }

    DesktopAdvertising* network = nullptr;
    Ref<AdvertisementManager> ads;
    Ref<UIDailyRewardsWithWatchingAdsPopup> popup;
};

TEST_F(DailyVideosTest, AVideoFromTheWatchButtonFillsAStepAndPaysItsReward)
{
    Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(GameController::Instance()->IsGameHudHided);
    EXPECT_EQ(popup->barValueText->GetText(), "0/5");
    EXPECT_TRUE(Watchable());
    const int coins = Coins();
    // Goes the player's whole way: the button asks for a video, the network puts up its screen,
    // and the screen is closed half a second after the video's length, so that it counts as
    // watched to the end.
    popup->getTVButton->GetComponent<UIAdvertisementButton>()->OnShowButtonClick();
    ASSERT_TRUE(network->Screen());
    RunSeconds(DesktopAdvertising::VideoSeconds + 0.5);
    network->Screen()->Close();
    // Two looks at the popup: after one second the button has already given way to the countdown,
    // and two seconds later the bar, its text and the mark have reached the new step.
    RunSeconds(1);
    EXPECT_FALSE(Watchable()) << "the next video waits for its cooldown";
    EXPECT_TRUE(CountingDown());
    RunSeconds(2);
    EXPECT_EQ(popup->barValueText->GetText(), "1/5");
    // The slider's stops are indexed by the number of videos watched, so one video stands at index
    // 1 and index 0 is left for none.
    EXPECT_FLOAT_EQ(popup->barSlider->Value(), popup->barSliderValue[1]);
    EXPECT_EQ(Marks(), 1);
    TakeRewards();
    EXPECT_EQ(Coins(), coins + 25) << "the first step's reward, once";

    // The cooldown runs out while the popup is open: the button comes back by itself.
    const int cooldown = ads->settings->GetCooldownTime(Daily);
    // Time left is the last watch plus the cooldown, less now. Watched at 1000 with a cooldown of
    // 300, at 1003 it is 297.
    EXPECT_TRUE(ShowsTimeLeft(ads->LastWatchTime(Daily) + cooldown - DateTimeUtils::GetCurrentTime()));
    // The clock jumps by the full cooldown although some seconds of it have passed, so it surely
    // lands beyond the end. The run after it gives the once-a-second countdown time to notice.
    Clock::UseVirtual(Clock::UtcNow().AddSeconds(cooldown));
    RunSeconds(1.5);
    EXPECT_TRUE(Watchable());
    EXPECT_FALSE(CountingDown());

    popup->CloseWindow();
    RunSeconds(1);
    EXPECT_FALSE(GameController::Instance()->IsGameHudHided) << "the town's counters come back";
}

TEST_F(DailyVideosTest, TheFifthVideoOpensTheGiftBoxUntilTheDayEnds)
{
    // A player east of Greenwich: the day ends at local midnight, hours before the UTC one.
    Clock::SetUtcOffset(TimeSpan::FromHours(5));
    // The count is stored before the popup opens, so the four marks come from the saved day and
    // not from videos played here.
    Watched(4);
    Open();
    EXPECT_EQ(Marks(), 4);
    EXPECT_TRUE(popup->openRewardButton->IsActiveSelf());
    const int rainbows = GameController::Instance()->GetBoosterCount(BoosterType::Bomb_Rainbow);
    // The fifth video is counted first and the popup told of it afterwards, the order a real watch
    // has. The callback is called directly, so no network screen appears and no cooldown has to be
    // waited out.
    Watched(5);
    popup->ButtonGetTVActionCallback(true);
    RunSeconds(3);
    TakeRewards();
    EXPECT_EQ(GameController::Instance()->GetBoosterCount(BoosterType::Bomb_Rainbow), rainbows + 1);
    EXPECT_EQ(KeyValueStore::GetInt(AdvertisementManager::GiftBoxOpenedKey, 0), 1);
    EXPECT_FALSE(popup->openRewardButton->IsActiveSelf());
    RunSeconds(1.5);
    EXPECT_TRUE(CountingDown());
    // Both values are in local time. At noon UTC a player five hours ahead has 17:00, so about 7
    // hours or 25200 seconds remain, where UTC midnight would be 12 hours away.
    const int toMidnight = DateTimeUtils::GetCurrentLocalDate24HourTimeUtc() - DateTimeUtils::GetCurrentLocalTime();
    ASSERT_LT(toMidnight, 12 * 3600) << "the test starts at noon UTC";
    EXPECT_TRUE(ShowsTimeLeft(toMidnight));

    // Opened again the same day: all five steps done, nothing to watch, the day's end counted down.
    popup->CloseWindow();
    RunSeconds(1);
    Open();
    EXPECT_EQ(Marks(), 5);
    EXPECT_FALSE(Watchable());
    EXPECT_FALSE(popup->openRewardButton->IsActiveSelf());
    EXPECT_TRUE(CountingDown());
}

TEST_F(DailyVideosTest, WhoSeesTheWatchButtonAndWhatAnInterruptedVideoCounts)
{
    // One row for each kind of player: whether they have paid, what the settings row says of
    // payers, the videos already watched, and whether the button should show.
    struct Case {
        const char* who;
        bool depositor, payersMayWatch;
        int watched;
        bool watchable;
    };
    for (const Case& c : {Case{"a new day", false, true, 0, true},
                          Case{"a paying player whom the row leaves out", true, false, 2, true},
                          Case{"all five watched", false, true, 5, false}}) {
        // The purchase is not taken back, so the cases after this one run for a paying player too.
        // The check keeps a second purchase from being added.
        if (c.depositor && !Storage().IAPHistory().IsDepositor())
            Storage().IAPHistory().AddNewPurchase("coins_pack_3", 4.99f, 0, false);
        // The settings rows stand in the order of PlayType. The flag is written anew for each
        // case, because the settings object is shared by all of them.
        ads->settings->advertisementSettings.at(static_cast<size_t>(Daily)).iAPUserCanWatch = c.payersMayWatch;
        Watched(c.watched);
        Open();
        EXPECT_EQ(Watchable(), c.watchable) << c.who;
        // In these cases exactly one of the two is shown: the button when a video may be watched,
        // the countdown when it may not.
        EXPECT_EQ(CountingDown(), !c.watchable) << c.who;
        popup->CloseWindow();
        RunSeconds(1);
    }
    Watched(1);
    Open();
    // False reports a video that was not finished. The step stays at 1 of 5 and the button stays,
    // so no cooldown has begun.
    popup->ButtonGetTVActionCallback(false);
    RunSeconds(3);
    EXPECT_EQ(popup->getCoinsTimes, 1) << "nothing counted";
    EXPECT_EQ(popup->barValueText->GetText(), "1/5");
    EXPECT_TRUE(Watchable());
}

TEST_F(DailyVideosTest, CoinsFlyIntoTheTownsCounterEachWithTheCoinsSparkle)
{
    const auto town = manager->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    const auto counter = town->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    const Ref<SceneObject> icon = counter->GetIconTransform();
    const auto sparkle = ResourceManager::GetCurrencySettings()->FindEffect(SoftCurrencyType::Coins);
    ASSERT_TRUE(icon && sparkle);
    // Flying coins and sparkles hang under the counter's icon, so its children are counted.
    // Matching the start of the name also finds copies with something added after it.
    const auto flying = [&](const std::string& name) {
        return std::ranges::count_if(icon->Children(),
                                     [&](const Ref<SceneObject>& child) { return child->Name().starts_with(name); });
    };
    Open();
    popup->StartRoutine(popup->PlayCoinsFlyRoutine());
    // By 0.75 seconds the coins of 0.6 and 0.7 have started and the one of 0.8 has not, hence two.
    RunSeconds(0.75);
    EXPECT_EQ(flying(popup->coinTemplate->Owner()->Name()), 2) << "one coin every tenth of a second after 0.6 s";
    EXPECT_EQ(flying(sparkle->Name()), 2) << "each with the coins' sparkle";
    RunSeconds(4);
    EXPECT_EQ(flying(sparkle->Name()), 0) << "each is gone when it lands";
    EXPECT_FALSE(popup->rewardCoinsContainer->IsActiveSelf());
}

using DailyDealsTest = WindowTest;

TEST_F(DailyDealsTest, TheFreeDealGrantsOneOfItsGiftsAndTheOthersAllTimesTheirMultiplier)
{
    const auto deals = ResourceManager::GetDailyDealsShopSettings();
    ASSERT_TRUE(deals);
    const auto game = GameController::Instance();
    // The places in this list matter below: 0 coins, 1 spoon, 2 square bomb, 3 rainbow bomb, 4
    // mitten. Comparing whole lists also shows that nothing else was granted.
    const auto stock = [&] {
        return std::vector{game->GetCoins(), game->GetBoosterCount(BoosterType::WoodenSpoon),
                           game->GetBoosterCount(BoosterType::Bomb_Square),
                           game->GetBoosterCount(BoosterType::Bomb_Rainbow),
                           game->GetBoosterCount(BoosterType::OvenMitten)};
    };
    // A copy, so setting its multiplier to 2 leaves the shared settings as they were.
    auto free = deals->freeItem;
    ASSERT_EQ(free.listGiftNode.size(), 3u);
    free.num = 2;
    auto before = stock();
    // The argument picks a gift by its place, counted from 0. With three gifts, 1 is the spoon and
    // 3 is one past the last, which must grant nothing.
    free.ApplyReward(1);
    before[1] += 2;
    EXPECT_EQ(stock(), before) << "only the spoon, twice";
    free.ApplyReward(3);
    EXPECT_EQ(stock(), before) << "no gift at that place";

    // Without a place, a deal grants its whole list. Both deals are applied before the stock is
    // compared, so the two rainbow bombs and two mittens are their sum.
    deals->discountItem.at(0).ApplyReward();
    deals->listItems.at(0).ApplyReward();
    before[3] += 2;
    before[4] += 2;
    EXPECT_EQ(stock(), before);
}

} // namespace
