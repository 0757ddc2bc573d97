/*
 * Sends the game controller through losing focus, regaining it and quitting, and checks what
 * reaches the save file, the user data and the pause reports caught by an analytics probe. An
 * ordinary departure saves and reports, and an ordinary return measures the absence. An
 * advertisement, the Facebook window or removed data cuts this short. To prove that a step saved,
 * a test deletes the save file first and looks for it afterwards.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Frame.h"
#include "events/daily/DailyQuestController.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/facebook/FacebookActions.h"
#include "shop/ads/AdvertisementManager.h"
#include "social/inbox/RequestsManager.h"
#include "support/TownTest.h"

using namespace engine;

namespace {

class FocusTest : public TownTest {
protected:
    FocusTest()
    {
        // The list is static and outlives a test, so reports left by an earlier one would upset
        // the counts.
        AnalyticsProbe::pauses.clear();
        AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
        // The facade takes its systems as it starts.
        RunFrames(2);
    }

    static UserData& User() { return StorageController::Instance()->Data().userData; }
};

TEST_F(FocusTest, PushesAreOnUntilSwitchedOff)
{
    // With no key stored, pushes are on. The key holds the opposite of PushEnabled, 1 for off and
    // 0 for on. HasPush does not follow PushEnabled: it is false here and true after switching
    // off.
    KeyValueStore::DeleteKey(KelpConstants::PushDisableKey);
    EXPECT_TRUE(GameController::PushEnabled());
    EXPECT_FALSE(GameController::HasPush());
    GameController::DisablePushNotifications();
    EXPECT_FALSE(GameController::PushEnabled());
    EXPECT_TRUE(GameController::HasPush());
    EXPECT_EQ(KeyValueStore::GetInt(KelpConstants::PushDisableKey), 1);
    GameController::EnablePushNotifications();
    EXPECT_TRUE(GameController::PushEnabled());
    EXPECT_EQ(KeyValueStore::GetInt(KelpConstants::PushDisableKey), 0);
}

TEST_F(FocusTest, ALongAbsenceMakesTheGameEasierOnReturn)
{
    // The steps lie at 172800 seconds, two days, and 345600, four days, and each limit belongs to
    // the higher bonus. The 30 replaces the 20 and is not added to it. A login time in the future
    // earns nothing, yet its negative difference is still recorded.
    const std::pair<int, int> cases[] = {{172799, 0}, {172800, 20}, {345599, 20}, {345600, 30}, {-5, 0}};
    for (const auto& [absence, bonus] : cases) {
        const int wakeups = User().wakeupCount;
        // CurrentP carries over from case to case, so only the difference shows the bonus.
        const int before = Progress().CurrentP;
        User().lastLoginTime = DateTimeUtils::GetCurrentTime() - absence;
        game->OnApplicationFocus(true);
        EXPECT_EQ(Progress().CurrentP - before, bonus) << absence;
        EXPECT_EQ(User().loginTimeDelta, absence) << absence;
        EXPECT_EQ(User().wakeupCount, wakeups + 1) << absence;
    }
}

TEST_F(FocusTest, ALoginTimeFromADamagedSaveCountsAsTheLongestAbsence)
{
    // Subtracting this from the current time gives more than an int can hold: at 1700000000 the
    // result would be 3847483646. The difference has to stop at the largest int, since a wrapped
    // negative one would count as no absence.
    User().lastLoginTime = std::numeric_limits<int>::min() + 1;
    User().Apply();
    EXPECT_EQ(User().loginTimeDelta, std::numeric_limits<int>::max());
    EXPECT_NEAR(User().lastLoginTime, DateTimeUtils::GetCurrentTime(), 1);
}

TEST_F(FocusTest, LeavingRecordsThePlayTimeAndSavesWithTheCoinsOfTheLastWinOnce)
{
    RunSeconds(3);
    const int64_t before = User().onlineTime;
    const int coins = game->GetCoins();
    // The coins of a won level that have not flown in yet.
    game->CreditLevelCoins(50);
    Files::Delete(LocalStorage::SavePath());
    game->OnApplicationFocus(false);
    EXPECT_GE(User().onlineTime, before + 3);
    EXPECT_NEAR(User().lastLoginTime, DateTimeUtils::GetCurrentTime(), 1);
    ASSERT_TRUE(Files::Exists(LocalStorage::SavePath()));
    EXPECT_EQ(game->GetCoins(), coins + 50);
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    // Clearing the loaded save first makes the next read come from the disk, so the 50 coins are
    // checked both in memory and in the file.
    local.ClearSave();
    EXPECT_EQ(local.GetLocalSaves()->progressData.GetCurrency(SoftCurrencyType::Coins), coins + 50);
}

TEST_F(FocusTest, WhileTheFacebookWindowIsUpFocusChangesOnlyClearItsFlag)
{
    const int wakeups = User().wakeupCount;
    FacebookActions::isShowingFacebookNativeWindow = true;
    Files::Delete(LocalStorage::SavePath());
    game->OnApplicationFocus(false);
    EXPECT_FALSE(Files::Exists(LocalStorage::SavePath()));
    // This return is used up by clearing the flag, so it is not counted as a wakeup.
    game->OnApplicationFocus(true);
    EXPECT_FALSE(FacebookActions::isShowingFacebookNativeWindow);
    EXPECT_EQ(User().wakeupCount, wakeups);
}

TEST_F(FocusTest, LeavingDuringAnAdvertisementOnlyReportsThePause)
{
    const auto ads = AdvertisementManager::CreateInstance(true);
    ads->isShowingFullScreenAd = true;
    const int wakeups = User().wakeupCount;
    Files::Delete(LocalStorage::SavePath());
    game->OnApplicationFocus(false);
    EXPECT_FALSE(Files::Exists(LocalStorage::SavePath()));
    ASSERT_EQ(AnalyticsProbe::pauses.size(), 1u);
    EXPECT_EQ(AnalyticsProbe::pauses[0].is_ad, 1);
    // Coming back clears the advertisement's flag and does nothing else seen here: no wakeup is
    // counted and no second pause is reported.
    game->OnApplicationFocus(true);
    EXPECT_FALSE(ads->isShowingFullScreenAd);
    EXPECT_EQ(User().wakeupCount, wakeups);
    EXPECT_EQ(AnalyticsProbe::pauses.size(), 1u);
}

TEST_F(FocusTest, ThePauseReportTellsTheDayAndWhatTheDailyQuestsStepHasCollected)
{
    // A Wednesday.
    Clock::UseVirtual(DateTime(2027, 1, 6, 12));
    const auto quests = DailyQuestController::CreateInstance(true);
    quests->CurrentQuestData.currentStepIndex = 1;
    // With 3 collected on a Wednesday the report reads 3_3. With nothing collected, or with the
    // quest closed, the day's number falls to 0 as well.
    const std::tuple<bool, int, std::string> cases[] = {{true, 3, "3_3"}, {true, 0, "0_0"}, {false, 3, "0_0"}};
    for (const auto& [open, collected, progress] : cases) {
        quests->isDailyQuestOpen = open;
        quests->CurrentQuestData.currentStepCollected = collected;
        game->OnApplicationFocus(false);
        ASSERT_FALSE(AnalyticsProbe::pauses.empty());
        EXPECT_EQ(AnalyticsProbe::pauses.back().dailyQuestProgress, progress) << open << collected;
        EXPECT_EQ(AnalyticsProbe::pauses.back().is_ad, 0);
    }
    EXPECT_EQ(AnalyticsProbe::pauses.back().leftTime, "2027-01-06 12/00/00");
}

TEST_F(FocusTest, AStoredRequestWithANegativeIndexCountsNoLife)
{
    auto& inbox = RequestsManager::Instance()->requestsToSave;
    // The two requests differ in type and index; only the one with index 0 adds a life to the
    // report.
    inbox.push_back({.requestType = RequestInfo::RequestType::FriendListSendToMe, .index = -1, .pack = "CommonReward"});
    inbox.push_back({.requestType = RequestInfo::RequestType::InviteGift, .index = 0, .pack = "CommonReward"});
    game->OnApplicationFocus(false);
    ASSERT_EQ(AnalyticsProbe::pauses.size(), 1u) << "the handler ran to its report";
    EXPECT_EQ(AnalyticsProbe::pauses[0].inboxLives, 1);
}

TEST_F(FocusTest, QuittingSavesWhatWasNotSavedYet)
{
    game->AddBooster(BoosterType::PastryBag, 2);
    Files::Delete(LocalStorage::SavePath());
    // Quitting is announced through the engine's frame and not by calling the controller, so this
    // also covers the controller being told of it.
    Frame::NotifyQuit();
    ASSERT_TRUE(Files::Exists(LocalStorage::SavePath()));
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    EXPECT_EQ(local.GetLocalSaves()->progressData.GetBooster(BoosterType::PastryBag), 2);
}

TEST_F(FocusTest, AfterTheDataIsRemovedNothingIsSavedAgain)
{
    GameController::DataRemove = true;
    Files::Delete(LocalStorage::SavePath());
    game->OnApplicationFocus(false);
    EXPECT_FALSE(Files::Exists(LocalStorage::SavePath()));
    game->OnApplicationQuit();
    EXPECT_FALSE(Files::Exists(LocalStorage::SavePath()));
    // The flag is static, so left set it would keep later tests in this process from saving. The
    // checks above use EXPECT, which lets a failing test still get here.
    GameController::DataRemove = false;
}

} // namespace
