// Rewarded videos as the player meets them: who is offered one, what a watch counts and pays, a new day, the lost-level
// interstitial, the save, and the desktop network's video screen behind a video button.

#include "shop/ads/AdvertisementManager.h"

#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "platform/DesktopAdvertising.h"
#include "player/BoosterType.h"
#include "player/StorageController.h"
#include "player/gifts/WeightedGiftsPack.h"
#include "player/popups/UIAnimatedGift.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "shop/ads/IAdvertisement.h"
#include "shop/ads/NetworkAdsImpl.h"
#include "shop/ads/TesselAdsImpl.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "shop/ads/UIAdvertisementGift.h"
#include "shop/ads/UIAdvertisementPopup.h"
#include "shop/ads/UIAskAdsPopup.h"
#include "shop/ads/UIWatchAdBoosterPopup.h"
#include "shop/iap/IAPHistory.h"
#include "social/inbox/RequestInfo.h"
#include "social/inbox/RequestsManager.h"
#include "support/WindowTest.h"
#include "ui/popups/UILostConnectionPopup.h"

using namespace engine;
using platform::AdvertisingMode;
using platform::DesktopAdvertising;
using platform::StandInVideo;

namespace {

// Daily's value is 7, which is why some tests below reach its rule and its record with a plain
// index 7.
constexpr PlayType Daily = PlayType::OnMapSceneRandomRewards;
constexpr PlayType Bank = PlayType::OnCakeShop;

// The start of the current local day in seconds. The integer division drops the time of day: 90000
// / 86400 * 86400 gives 86400.
int Today()
{
    return DateTimeUtils::GetCurrentLocalTime() / DateTimeUtils::SECONDS_IN_DAY * DateTimeUtils::SECONDS_IN_DAY;
}

// Reads the count from the key-value store, past the manager's own cached copy, so a test can tell
// what was stored from what the manager remembers. A missing key counts as 0.
int StoredCount(PlayType p)
{
    return KeyValueStore::GetInt(AdvertisementManager::CountKeyPrefix + EnumName(p), 0);
}

TEST(AdvertisementSettingsTest, RulesAreFoundByPositionAndDynamicCooldownsByRange)
{
    AdvertisementSettings settings;
    settings.advertisementSettings.resize(3);
    // The row sits at index 2 and names OnScene, yet the lookups below find it for
    // OnTryAgainLevel, whose value is 2. Rows 0 and 1 keep their defaults.
    settings.advertisementSettings[2] = {.playtype = PlayType::OnScene, .time = 90, .watchLimitsEachDay = 4};
    // The row at the placement's value counts, whatever placement it names.
    EXPECT_EQ(settings.GetCooldownTime(PlayType::OnTryAgainLevel), 90);
    EXPECT_EQ(settings.GetDailyWatchLimits(PlayType::OnTryAgainLevel), 4);
    EXPECT_EQ(settings.GetDailyWatchLimits(Bank), 0) << "a placement past the list allows no watch";

    EXPECT_EQ(settings.GetDynamicAdCooldownTime(Daily, 3), 0) << "an empty list";
    // A range includes its first number and excludes its second, and the first range that fits
    // wins. With 4 videos watched both {2, 5, 60} and {3, 9, 120} fit and the answer is 60; with 5
    // the first has ended and the answer is 120. The second item for the same placement is not
    // consulted: 1 and 9 watches would fit its 0 to 99, but give 0.
    settings.dynamicCoolTimeAdItemList = {{.playtype = Daily, .itemShowRule = {{2, 5, 60}, {3, 9, 120}}},
                                          {.playtype = Daily, .itemShowRule = {{0, 99, 1}}}};
    const std::pair<int, int> cases[] = {{1, 0}, {2, 60}, {4, 60}, {5, 120}, {8, 120}, {9, 0}};
    for (const auto [watched, cooldown] : cases)
        EXPECT_EQ(settings.GetDynamicAdCooldownTime(Daily, watched), cooldown) << watched;
    EXPECT_EQ(settings.GetDynamicAdCooldownTime(Bank, 2), 0) << "a placement without an item";
}

// Creates the advertisement manager for each test and gives short ways to the player's state, so
// that a test can change rules, level and history before it asks the manager.
class AdvertisementsTest : public WindowTest {
protected:
    AdvertisementsTest() { ads = AdvertisementManager::CreateInstance(true); }

    static StorageController& Storage() { return *StorageController::Instance(); }
    static ProgressData& Progress() { return Storage().Progress(); }
    static GameController& Game() { return *GameController::Instance(); }

    // The live rule of a placement, by reference, so that a test can change it in place. The
    // placement's value is the position in the list, and at() throws for one past the end instead
    // of touching foreign memory.
    AdvertisementSettingsItem& Row(PlayType p)
    {
        return ads->settings->advertisementSettings.at(static_cast<size_t>(p));
    }

    /// Counts what the manager raises.
    void Listen()
    {
        // The handlers write into this fixture's vectors. Call this once per test: a second call
        // would add a second pair of handlers and record each event twice.
        ads->OnRewardComplete.Add([this](PlayType p) { completed.push_back(p); });
        ads->OnRewardStatusInterrupted.Add([this](PlayType p) { interrupted.push_back(p); });
    }

    Ref<AdvertisementManager> ads;
    // The placements in the order in which the manager reported them, so a comparison with a
    // one-element vector also proves that nothing was reported twice. Both stay empty until
    // Listen() has been called.
    std::vector<PlayType> completed, interrupted;
};

TEST_F(AdvertisementsTest, TheShippedRulesHaveARowForEachPlacementAndFiveDailyVideos)
{
    ASSERT_EQ(ads->settings->advertisementSettings.size(), 19u);
    // The lookup goes by position, so a row moved or left out would silently give its neighbours'
    // rules to other placements. This loop keeps order and names in step.
    for (size_t i = 0; i < 19; ++i)
        EXPECT_EQ(static_cast<size_t>(ads->settings->advertisementSettings[i].playtype), i);
    EXPECT_EQ(ads->settings->GetDailyWatchLimits(Daily), 5);
    ASSERT_EQ(ads->advertisements.size(), 19u);
    EXPECT_EQ(ads->advertisements[7].time, ads->settings->GetCooldownTime(Daily)) << "never watched: the cooldown";
    EXPECT_TRUE(ads->rewards) << "the gift pack AdsGifts";
    EXPECT_TRUE(dynamic_cast<TesselAdsImpl*>(ads->Source())) << "the desktop has no network in a test";
}

TEST_F(AdvertisementsTest, TodaysWatchesLevelAndDaysSinceTheFirstLaunchGateAnOffer)
{
    Progress().MaxMatch3Level = 8;
    // With today's date already stored, the reset below sees no new day and loads the stored count
    // of 5 instead of clearing it.
    KeyValueStore::SetInt(AdvertisementManager::DateKey, Today());
    KeyValueStore::SetInt("tvDailyLimts_OnMapSceneRandomRewards", 5);
    ads->TryResetWatchLimits();
    EXPECT_FALSE(ads->IsReadyByWatchLimitsEachday(Daily));
    EXPECT_EQ(ads->GetWatchLimitsToday(Daily), 0);
    ads->settings->advertisementSettings[7].watchLimitsEachDay = 3;
    // The remainder is not cut off at zero: 3 allowed less 5 watched gives -2. Code that reads it
    // has to test for "greater than zero", not for "not zero".
    EXPECT_EQ(ads->GetWatchLimitsToday(Daily), -2);
    EXPECT_TRUE(ads->IsReadyByWatchLimitsEachday(Bank));

    auto& row = ads->settings->advertisementSettings[static_cast<size_t>(Bank)];
    row.levelUnlock = 20;
    row.daysFromRegistraton = 2;
    // The first launch lies one minute short of two full days, 172740 seconds ago, which does not
    // yet satisfy a rule of two days. The jump of 60 seconds further down makes it exactly 172800,
    // and the placement opens.
    Storage().IAPHistory().FirstLaunchUnixTime(DateTimeUtils::GetCurrentTime() - 2 * 86400 + 60);
    // The unlock level is itself enough: 19 is refused and 20 is let in.
    Progress().MaxMatch3Level = 19;
    EXPECT_FALSE(ads->IsReadyByLevelUnlocked(Bank));
    Progress().MaxMatch3Level = 20;
    EXPECT_TRUE(ads->IsReadyByLevelUnlocked(Bank));
    EXPECT_FALSE(ads->IsReadyByDaysFromFirstLaunch(Bank));
    // The combined check still refuses here, although the level has been reached, because the days
    // are missing. It passes after the jump, when both hold.
    EXPECT_FALSE(ads->IsReadyByWatchLimits(Bank));
    Clock::Jump(TimeSpan::FromSeconds(60));
    EXPECT_TRUE(ads->IsReadyByWatchLimits(Bank));
}

TEST_F(AdvertisementsTest, ANewDayStartsTheCountsAndTheDailyFlagsAfreshAtOnce)
{
    // Settles the current day first, so that the values written next count as today's. The second
    // call then finds the same day and keeps them: 5 allowed less 4 watched leaves 1.
    ads->TryResetWatchLimits();
    KeyValueStore::SetInt("tvDailyLimts_OnCakeShop", 4);
    KeyValueStore::SetInt("BOOSTER_WATCHED_OvenMitten", 1);
    KeyValueStore::SetInt("BOOSTER_WATCHED_Bomb_Square", 1);
    KeyValueStore::SetInt(AdvertisementManager::GiftBoxOpenedKey, 1);
    ads->TryResetWatchLimits();
    EXPECT_EQ(ads->GetWatchLimitsToday(Bank), 1);

    Clock::Jump(TimeSpan::FromSeconds(86400));
    ads->TryResetWatchLimits();
    EXPECT_EQ(ads->LastTVWatchedDate, Today());
    EXPECT_EQ(StoredCount(Bank), 0);
    EXPECT_EQ(ads->GetWatchLimitsToday(Bank), 5) << "yesterday's count must not linger in the cache";
    // The day's reset does not cover each booster's flag: the one for OvenMitten is cleared, while
    // the one for Bomb_Square outlives the day.
    EXPECT_FALSE(ads->GetBoosterAdsIsWatchedByType(BoosterType::OvenMitten));
    EXPECT_TRUE(ads->GetBoosterAdsIsWatchedByType(BoosterType::Bomb_Square));
    EXPECT_EQ(KeyValueStore::GetInt(AdvertisementManager::GiftBoxOpenedKey), 0);
}

// Without a network the ready checks refuse, so no button would offer a video, while ForceShow
// goes past them and reports a completed watch within the call. That watch is counted and timed
// like a real one.
TEST_F(AdvertisementsTest, WithoutANetworkNothingIsOfferedAndAForcedShowPaysAtOnce)
{
    Listen();
    int second = 0;
    ads->OnRewardComplete.Add([&](PlayType) { ++second; });
    EXPECT_FALSE(ads->IsReadyRewardVideo(Bank));
    EXPECT_FALSE(ads->IsReadyByType(PlayType::OnScene));
    const std::string log = Logged([&] { ads->ForceShow(Bank, "from the kiosk"); });
    EXPECT_THAT(log, testing::HasSubstr("from the kiosk"));
    EXPECT_EQ(completed, std::vector{Bank});
    EXPECT_EQ(second, 1) << "every handler hears of the watch";
    EXPECT_EQ(StoredCount(Bank), 1);
    const int now = DateTimeUtils::GetCurrentTime();
    EXPECT_EQ(ads->LastWatchTime(Bank), now);
    EXPECT_EQ(ads->LastWatchTime(PlayType::OnForceShowAdAfterLevel), now)
        << "any watch restarts the interstitial's wait";

    // Out of watches for today, a show does nothing at all.
    ads->TryResetWatchLimits();
    // One watch is already stored from the forced show, and the reset above has loaded it into the
    // manager. A limit of 1 therefore leaves 1 - 1 = 0, and Show returns without an event.
    Row(Bank).watchLimitsEachDay = 1;
    ads->Show(Bank);
    EXPECT_EQ(completed.size(), 1u);
}

// Feeds raw status numbers to the manager in place of a network. Status 2 is judged by the
// source's reward flag: with the flag set it passes quietly, without it the placement is reported
// as interrupted.
TEST_F(AdvertisementsTest, AVideoClosedWithItsRewardIsNoInterruption)
{
    Listen();
    ads->playType = Bank;
    ads->OnRewardVideoStatus(1);
    ads->OnRewardVideoStatus(3);
    EXPECT_TRUE(interrupted.empty());
    ads->Source()->SetWillGiveRewardsRewardVideo(true);
    // This status uses the flag up, so the reward of one video cannot excuse the next one: the
    // same status sent again counts as an interruption.
    ads->OnRewardVideoStatus(2);
    EXPECT_TRUE(interrupted.empty());
    EXPECT_FALSE(ads->Source()->willGiveRewardsRewardVideo());
    ads->OnRewardVideoStatus(2);
    EXPECT_EQ(interrupted, std::vector{Bank});
}

// The check itself raises the counter and answers whether a show is due. At level 29 the calls
// count 1, 2, 3, 4 and are due from 3 on, so the answer stays true until a show sets the counter
// back. At 30 the first call is already due. At 10 the calls neither count nor become due.
TEST_F(AdvertisementsTest, LostLevelsAreDueAnInterstitialEveryThirdBelowLevelThirtyAndEachFromThere)
{
    struct Case {
        int level;
        std::vector<bool> due;
    };
    const Case cases[] = {{29, {false, false, true, true}}, {30, {true, true}}, {10, {false, false, false, false}}};
    for (const Case& c : cases) {
        Progress().MaxMatch3Level = c.level;
        // The counter lives in the manager, so rounds left over from one case would make the next
        // one due too early.
        ads->showInterstrialRoundsCount = 0;
        std::vector<bool> due;
        for (size_t i = 0; i < c.due.size(); ++i)
            due.push_back(ads->CheckIfRoundsCountCanShowInterstrial());
        EXPECT_EQ(due, c.due) << c.level;
        EXPECT_EQ(ads->showInterstrialRoundsCount, c.level < 15 ? 0 : static_cast<int>(c.due.size()));
    }
    ads->ForceShowInterstrialAd(PlayType::OnForceShowAdAfterLevel);
    EXPECT_EQ(ads->showInterstrialRoundsCount, 0);
}

// Runs a save section into the manager and back out. Loading replaces the list of records as a
// whole, so after a list of two the written section holds two and not nineteen.
TEST_F(AdvertisementsTest, TheSaveKeepsTheRecordsAndTheAskFlag)
{
    AdvertisementData section;
    section.showAskPopup = true;
    ads->ApplyRecords(section);
    EXPECT_TRUE(ads->showAskPopup);
    EXPECT_EQ(ads->advertisements.size(), 19u) << "an empty list keeps the default records";

    // Moves the clock away from the moment the manager was created, so that a record stamped at
    // creation would differ from the time expected below.
    Clock::Jump(TimeSpan::FromSeconds(500));
    // The bank's time of 77 is kept as saved, but the interstitial's 5 is replaced with the
    // current time, so its wait starts anew on each load.
    section.advertisements = {{Bank, 77}, {PlayType::OnForceShowAdAfterLevel, 5}};
    ads->ApplyRecords(section);
    EXPECT_EQ(ads->LastWatchTime(Bank), 77);
    EXPECT_EQ(ads->LastWatchTime(PlayType::OnForceShowAdAfterLevel), DateTimeUtils::GetCurrentTime());

    AdvertisementData written;
    written.Update();
    ASSERT_EQ(written.advertisements.size(), 2u);
    EXPECT_EQ(written.advertisements[0].time, 77);
    EXPECT_FALSE(written.showAskPopup) << "the flag is never written back";
}

/// The desktop network with videos, behind a video button of the bank's placement.
class DesktopVideoTest : public AdvertisementsTest {
protected:
    DesktopVideoTest()
    {
        Progress().MaxMatch3Level = 30;
        network = &platform::Advertising::Use<DesktopAdvertising>();
        // The mode has to be set before ChooseSource, which picks the source by it: with Ready the
        // manager gets the network's source, with NeverReady the one that pays without a video.
        network->mode = AdvertisingMode::Ready;
        ads->ChooseSource();
        RunFrames(2);
        Listen();
        // The behaviour stays active above the button that it shows and hides.
        const Ref<SceneObject> offer = SceneObject::Create("Offer");
        button = offer->AddComponent<UIAdvertisementButton>();
        button->playType = Bank;
        button->button = SceneObject::Create("Watch", offer)->AddComponent<Button>();
    }

    // The video on show, or null when there is none. Tests ask anew each time instead of keeping
    // the Ref, since each show has its own screen.
    Ref<StandInVideo> Screen() const { return network->Screen(); }

    // Borrowed from the platform layer, which owns it. Tests steer the outcome of the next video
    // through its mode.
    DesktopAdvertising* network = nullptr;
    Ref<UIAdvertisementButton> button;
};

// Follows one video from the button to the payment. The reward is reported when the screen is
// closed, not when the video runs out, so the checks before Close() expect nothing yet.
TEST_F(DesktopVideoTest, AVideoWatchedToTheEndPaysOnceWhenClosed)
{
    ASSERT_TRUE(dynamic_cast<NetworkAdsImpl*>(ads->Source()));
    button->ActivateButton(true);
    EXPECT_TRUE(button->button->Owner()->IsActiveSelf());
    button->OnShowButtonClick();
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(ads->isShowingFullScreenAd);
    EXPECT_FALSE(ads->IsReadyRewardVideo(Bank)) << "one video at a time";
    // Comes too early and must be ignored. The half second left before the end then shows that the
    // video is still on.
    Screen()->Close();
    RunSeconds(DesktopAdvertising::VideoSeconds - 0.5);
    ASSERT_TRUE(Screen()) << "it cannot be closed before its end";
    EXPECT_TRUE(completed.empty());

    // Half a second is left, so one more second leads safely past the end and the next Close() is
    // honoured.
    RunSeconds(1);
    Screen()->Close();
    EXPECT_EQ(completed, std::vector{Bank});
    EXPECT_TRUE(interrupted.empty());
    EXPECT_EQ(StoredCount(Bank), 1);
    EXPECT_EQ(ads->GetWatchLimitsToday(Bank), 4) << "the button reloads today's counts";
    EXPECT_FALSE(ads->isShowingFullScreenAd);
    // The screen goes away a little after Close(), and a new video counts as ready only once it
    // has gone.
    RunFrames(2);
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(ads->IsReadyRewardVideo(Bank));
}

// Three ways to miss the reward: the player skips, the network breaks off, the network fails. Each
// must report one interruption, leave the count at 0 and let the same button be used again for the
// next case.
TEST_F(DesktopVideoTest, AVideoThatEndsEarlyPaysNothingAndCountsNothing)
{
    const std::pair<AdvertisingMode, bool> cases[] = {
        {AdvertisingMode::Ready, true}, {AdvertisingMode::Interrupted, false}, {AdvertisingMode::Failed, false}};
    for (const auto [mode, skip] : cases) {
        network->mode = mode;
        interrupted.clear();
        button->OnShowButtonClick();
        if (skip) {
            ASSERT_TRUE(Screen());
            RunSeconds(1);
            Screen()->Skip();
        }
        // Waits longer than a whole video, so that a reward or a second report arriving late would
        // still be noticed.
        RunSeconds(DesktopAdvertising::VideoSeconds + 1);
        EXPECT_FALSE(Screen()) << EnumName(mode);
        EXPECT_EQ(interrupted, std::vector{Bank}) << EnumName(mode);
    }
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(StoredCount(Bank), 0);
}

// The window below is opened with the recorder before the video starts. Had the key reached it, it
// would have closed and left a report, so an empty list shows that the video took the key for
// itself.
TEST_F(DesktopVideoTest, TheBackKeyDuringAVideoSkipsItAndLeavesTheWindowsBelow)
{
    const auto below = manager->GetWindow<UIAskAdsPopup>(UIConstants::POPUP_ASK_ADS);
    below->OpenPopup(Recorder(), false);
    RunSeconds(1);
    button->OnShowButtonClick();
    gametool::Play("back\nwait 1");
    EXPECT_FALSE(Screen());
    EXPECT_EQ(interrupted, std::vector{Bank});
    EXPECT_TRUE(below->IsWindowVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(DesktopVideoTest, ASourceReplacedDuringAVideoHearsNothingOfIt)
{
    button->OnShowButtonClick();
    ASSERT_TRUE(Screen());
    // Puts another source in the manager while the old one's video is still on the screen. The
    // video runs to its end and closes, but its result must not reach the manager, or a watch
    // would be paid that the current source knows nothing of.
    network->mode = AdvertisingMode::NeverReady;
    ads->ChooseSource();
    RunSeconds(DesktopAdvertising::VideoSeconds + 0.5);
    Screen()->Close();
    RunFrames(2);
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(StoredCount(Bank), 0);
}

TEST_F(DesktopVideoTest, TheAfterLevelInterstitialIsShownToThoseItIsFor)
{
    Storage().IAPHistory().FirstLaunchUnixTime(DateTimeUtils::GetCurrentTime() - 3 * 86400);
    // Starts at 2 so that the 0 expected below proves that the show set the counter back. At the
    // fixture's level of 30 a single lost level is due anyway.
    ads->showInterstrialRoundsCount = 2;
    ads->CheckShowInterstialAd(true);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(ads->showInterstrialRoundsCount, 0);
    RunSeconds(DesktopAdvertising::InterstitialSeconds + 0.5);
    Screen()->Close();
    EXPECT_TRUE(completed.empty()) << "an interstitial pays nothing";
    // Although no reward is reported, the show is counted under its own placement.
    EXPECT_EQ(StoredCount(PlayType::OnForceShowAdAfterLevel), 1);

    // Lets the first interstitial's screen go. Otherwise the last check would find that one and
    // could not tell whether a new one was opened.
    RunFrames(2);
    Storage().IAPHistory().AddNewPurchase("coins_pack_2", 4.99f, 0, false);
    ads->CheckShowInterstialAd(true);
    EXPECT_FALSE(Screen()) << "not for a paying player";
}

// With no video to be had, the button hides itself, but a click can still arrive from code. It
// opens the lost-connection popup, and by the time the player has accepted that, the caller's
// failure handler must have run exactly once.
TEST_F(DesktopVideoTest, WithoutAVideoTheButtonHidesAndAClickSaysSoOnce)
{
    network->mode = AdvertisingMode::NeverReady;
    ads->ChooseSource();
    EXPECT_TRUE(dynamic_cast<TesselAdsImpl*>(ads->Source()));
    button->ActivateButton(true);
    EXPECT_FALSE(button->button->Owner()->IsActiveSelf());

    int failures = 0;
    button->OnShowButtonClick("Task_Window", [&] { ++failures; });
    RunSeconds(1);
    const auto popup = manager->GetWindow<UILostConnectionPopup>("LostConnection");
    ASSERT_TRUE(popup->IsWindowVisible());
    popup->OnAcceptButtonClick();
    RunSeconds(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(completed.empty());
}

// The buttons share one flag in the manager, isRequestingRewardVideo, which lets a single
// readiness poll run at a time. Whoever sets it has to clear it in each way a poll can end: by
// running out, by its button being disabled, or by the button being shown again. A flag left set
// would keep the other buttons from polling at all.
TEST_F(DesktopVideoTest, OnlyOneReadinessPollWaitsAndOneStoppedEarlyLetsTheNextRun)
{
    network->mode = AdvertisingMode::ReadyLater;
    // Has to stay longer than PollSeconds, so that a poll runs out before the video becomes ready
    // and the giving up can be seen.
    network->readySeconds = 60;
    const Ref<SceneObject> other = Instantiate(button->Owner());
    const auto second = other->GetComponent<UIAdvertisementButton>();
    button->ActivateButton(true);
    second->ActivateButton(true);
    RunFrames(1);
    EXPECT_TRUE(ads->isRequestingRewardVideo);
    // The second poll ended at once: disabling the second button leaves the first one's wait alone.
    other->SetActive(false);
    EXPECT_TRUE(ads->isRequestingRewardVideo);
    other->SetActive(true);

    button->Owner()->SetActive(false);
    EXPECT_FALSE(ads->isRequestingRewardVideo) << "a poll stopped by disabling its button must not block the others";
    // The flag is free now, so this button's request starts a poll of its own, which it could not
    // do while the first one waited.
    second->ActivateButton(true);
    RunFrames(1);
    EXPECT_TRUE(ads->isRequestingRewardVideo);
    // The poll gives up shortly before this moment: it frees the flag and hides the button, since
    // the video is still not ready.
    RunSeconds(UIAdvertisementButton::PollSeconds + 0.1);
    EXPECT_FALSE(ads->isRequestingRewardVideo);
    EXPECT_FALSE(second->button->Owner()->IsActiveSelf());

    // A button shown again while its own poll waits keeps that poll, which lets go of the flag when it ends.
    second->ActivateButton(true);
    RunFrames(1);
    second->ActivateButton(true);
    RunSeconds(UIAdvertisementButton::PollSeconds + 0.1);
    EXPECT_FALSE(ads->isRequestingRewardVideo);
}

// A video is ready here, so the rule about payers is the one thing that can hide the button. The
// check comes before any poll, and the shared flag stays untouched.
TEST_F(DesktopVideoTest, APayingPlayerIsNotOfferedAPlacementClosedToPayers)
{
    Storage().IAPHistory().AddNewPurchase("coins_pack_2", 4.99f, 0, false);
    Row(Bank).iAPUserCanWatch = false;
    button->ActivateButton(true);
    EXPECT_FALSE(button->button->Owner()->IsActiveSelf());
    EXPECT_FALSE(ads->isRequestingRewardVideo);
}

// Walks one popup through its callers. Coming from the task window it selects the booster at once
// and says "Play"; with false as the first argument it says "Retry", and for the free moves
// "Claim". The same instance is reused, so each step must overwrite what the one before it left.
TEST_F(AdvertisementsTest, TheBoosterPopupKeepsItsLookForAnUnknownBoosterAndClaimsOnlyWhereItCan)
{
    const auto popup = manager->GetWindow<UIWatchAdBoosterPopup>(UIWatchAdBoosterPopup::NameId);
    ASSERT_TRUE(popup);
    popup->SetDataFromTaskWindow(true, BoosterType::Bomb_Rainbow);
    EXPECT_EQ(popup->callbackType, UIWatchAdBoosterPopup::FromTaskWindow);
    EXPECT_TRUE(Game().IsBoosterSelected(BoosterType::Bomb_Rainbow));
    EXPECT_EQ(popup->buttonText->GetText(), "Play");

    // Set by hand to a known look, so that the next call can be seen to leave it alone.
    popup->boosterNum = UIWatchAdBoosterPopup::SquareBomb;
    popup->SetData(UIWatchAdBoosterPopup::LevelBooster);
    EXPECT_EQ(popup->boosterNum, UIWatchAdBoosterPopup::SquareBomb) << "no HUD draw, so no new look";
    popup->SetData(UIWatchAdBoosterPopup::ThreeFreeMoves);
    EXPECT_EQ(popup->boosterNum, UIWatchAdBoosterPopup::ThreeMoves);
    EXPECT_TRUE(Game().IsBoosterSelected(BoosterType::BonusMoves3));
    EXPECT_EQ(popup->buttonText->GetText(), "Claim");

    popup->SetDataFromTaskWindow(false, BoosterType::Bomb_H);
    EXPECT_EQ(popup->buttonText->GetText(), "Retry");
    popup->OpenPopup(Recorder(), false);
    RunSeconds(1);
    EXPECT_EQ(popup->buttonText->GetText(), "Retry") << "the first opening keeps the text";
    popup->OnClaimButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(popup->IsWindowVisible()) << "without the try-again window the claim only closes";
    EXPECT_EQ(reports, std::vector{PopupCallbackType::None});
}

TEST_F(AdvertisementsTest, TheBoosterPopupShowsEachBoosterThatTheWindowsVideoCanWin)
{
    const auto popup = manager->GetWindow<UIWatchAdBoosterPopup>(UIWatchAdBoosterPopup::NameId);
    ASSERT_TRUE(popup);
    const auto icon = popup->boosterTypeIconSp;
    ASSERT_TRUE(icon);
    // The four kinds that the task window's and the try-again window's video button take turns to offer.
    for (const BoosterType type :
         {BoosterType::Bomb_FishFly, BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow, BoosterType::BonusMoves2}) {
        popup->SetDataFromTaskWindow(true, type);
        EXPECT_EQ(icon->GetSprite(), Assets::Load<Sprite>("player/icons#" + EnumName(type))) << EnumName(type);
        // The popup selects the booster it is given, so without this each pass would start with
        // the earlier ones still selected.
        Game().ClearSelectedBoosters();
    }
}

TEST_F(AdvertisementsTest, TheAskPopupReportsTheAnswer)
{
    const auto ask = manager->GetWindow<UIAskAdsPopup>(UIConstants::POPUP_ASK_ADS);
    ASSERT_TRUE(ask);
    for (const bool watch : {false, true}) {
        ask->OpenPopup(Recorder(), false);
        RunSeconds(1);
        // Refuses first and accepts second. The recorder keeps both answers in that order, which
        // also shows that one opening gives one report.
        watch ? ask->OnContinueButtonAction() : ask->OnCloseButtonAction();
        RunSeconds(1);
    }
    EXPECT_EQ(reports, (std::vector{PopupCallbackType::Denied, PopupCallbackType::Accepted}));
}

TEST_F(AdvertisementsTest, OneGiftOpensAtATimeAndItsPopupCloses)
{
    const auto popup = manager->GetWindow<UIAskAdsPopup>(UIConstants::POPUP_ASK_ADS);
    popup->OpenPopup(Recorder(), false);
    RunSeconds(1);
    // Builds the box inside the ask popup, the window that has to close at the end. The gift is a
    // child object, so it can be hidden while the box with its behaviour stays active.
    const Ref<SceneObject> box =
        Build(R"({"Animator": {}, "UIAdvertisementGift": {"animController": "/", "gift": "Gift"},
        "children": {"Gift": {"Image": {}, "children": {"Label": {"Text": {}}}}}})",
              popup->Owner());
    const auto first = box->GetComponent<UIAdvertisementGift>();
    const auto second = Instantiate(box, popup->Owner())->GetComponent<UIAdvertisementGift>();

    first->OnGiftClick();
    // The flag is static and so shared by all gifts: it is what holds the second box back. It has
    // to be cleared when the popup closes, or no gift could be opened in the next one.
    EXPECT_TRUE(UIAdvertisementGift::wasUsed);
    second->OnGiftClick();
    RunFrames(2);
    EXPECT_FALSE(first->gift->IsActiveSelf()) << "the first one flies";
    EXPECT_TRUE(second->gift->IsActiveSelf()) << "the second one waits";
    RunSeconds(UIAdvertisementGift::ClosePopupDelay + 0.2);
    EXPECT_FALSE(UIAdvertisementGift::wasUsed);
    EXPECT_FALSE(popup->IsWindowVisible());
}

TEST_F(AdvertisementsTest, APresentThatIsNoCurrencyWaitsInTheInboxUnderItsPlaceInThePack)
{
    const auto popup = manager->GetWindow<UIAdvertisementPopup>("AdvertisementPopup");
    ASSERT_TRUE(popup);
    popup->OpenPopup(Recorder(), false);
    RunSeconds(1);
    ASSERT_GE(popup->Gifts().size(), 2u);
    const auto inbox = RequestsManager::Instance();
    const size_t waiting = inbox->requests.size();
    const int squares = Game().GetBoosterCount(BoosterType::Bomb_Square);
    const int coins = Game().GetCoins();

    constexpr int Booster = 3;
    const Ref<UIAnimatedGift> picked = popup->Gifts().at(0);
    // Replaces the present that the popup dealt before it is clicked, so that the outcome does not
    // hang on the draw. The index 3 must come back as the request's Index, since pack and index
    // are what the inbox entry is checked by.
    picked->Origin = popup->GiftsPack()->GetGift(Booster);
    picked->OnGiftClick();
    EXPECT_FALSE(popup->Gifts().at(1)->giftButton->interactable) << "one present per opening";
    RunSeconds(4);
    EXPECT_EQ(reports, std::vector{PopupCallbackType::None});
    ASSERT_EQ(inbox->requests.size(), waiting + 1);
    EXPECT_EQ(inbox->requests.back()->Pack, "AdsGifts");
    EXPECT_EQ(inbox->requests.back()->Index, Booster);
    EXPECT_EQ(inbox->requests.back()->Type, RequestInfo::RequestType::FriendListSendToMe);
    EXPECT_EQ(inbox->requestsToSave.back().FristName, "ingameGift") << "sent by the game itself";
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::Bomb_Square), squares) << "collected from the inbox, not at once";
    EXPECT_EQ(Game().GetCoins(), coins);
}

TEST_F(AdvertisementsTest, ACurrencyPresentIsSavedAsItIsPaid)
{
    const auto popup = manager->GetWindow<UIAdvertisementPopup>("AdvertisementPopup");
    ASSERT_TRUE(popup);
    popup->OpenPopup(Recorder(), false);
    RunSeconds(1);
    ASSERT_GE(popup->Gifts().size(), 1u);
    const int coins = Game().GetCoins();

    constexpr int FiftyCoins = 1;
    const Ref<UIAnimatedGift> picked = popup->Gifts().at(0);
    // Fixes the present to the pack's entry 1, which pays 50 coins, whatever the popup had dealt.
    picked->Origin = popup->GiftsPack()->GetGift(FiftyCoins);
    picked->OnGiftClick();
    RunSeconds(4);
    ASSERT_EQ(Game().GetCoins(), coins + 50);
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    // The test itself asks for no save after the click. The coins found by reading the save back
    // were therefore stored by the payment and would survive an immediate end of the game.
    local.ClearSave();
    const auto saved = local.GetLocalSaves();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->progressData.GetCurrency(SoftCurrencyType::Coins), coins + 50);
}

} // namespace
