/*
 * Handles the app losing and regaining focus, quitting, the bottom banner and the push switch.
 * OnApplicationFocus first sorts out focus changes caused by Facebook windows, full-screen ads and
 * the share popup, and passes the rest on. Leaving saves the data, sends the pause record and
 * schedules local notifications; returning logs in again if needed and works out how long the
 * player was away. Both ways out of the game use SaveOnLeaving, whose timestamp the next return is
 * measured against.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "analytics/TrackData.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Time.h"
#include "events/daily/DailyQuestController.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/notifications/NotificationsController.h"
#include "game/settings/GameSettings.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/iap/IAPHistory.h"
#include "social/inbox/RequestsManager.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// The shortest screens, as height over width, that have room for the bottom banner.
constexpr float BannerMinAspect = 1.6f;

bool SharePopupShowing()
{
    if (!UIMainController::HasInstance())
        return false;
    const auto popup = UIMainController::Instance()->GetWindow("SysSharePopup");
    // The window may exist while hidden, so its owner must be active and the window itself
    // enabled.
    return popup && popup->Owner()->IsActive() && popup->IsEnabled();
}

// Adds up the lives waiting in unopened friend and invitation gifts: one gift of 1 and one of 3
// give 4. Requests of other types, unknown packs and gifts that aren't lives add nothing.
int InboxLives()
{
    if (!RequestsManager::HasInstance() || !GameController::HasInstance())
        return 0;
    int lives = 0;
    for (const auto& request : RequestsManager::Instance()->requestsToSave) {
        if (request.requestType != RequestInfo::RequestType::FriendListSendToMe &&
            request.requestType != RequestInfo::RequestType::InviteGift)
            continue;
        const auto& packs = GameController::Instance()->AllGiftsPacks();
        // Without any gift packs this is an empty asset, which the test below skips.
        const Asset<BasePack> pack = packs ? packs->GetPack(request.pack) : Asset<BasePack>();
        if (!pack)
            continue;
        if (const Asset<GiftNode> gift = pack->GetGift(request.index);
            gift && dynamic_cast<const ILivesGift*>(gift.get()))
            lives += gift->Value();
    }
    return lives;
}

// Gives the weekday number and the steps collected, so day 3 with 5 steps is "3_5". A closed
// quest, or one with nothing collected, gives "0_0".
std::string DailyQuestProgress()
{
    if (!DailyQuestController::HasInstance())
        return "0_0";
    const auto quests = DailyQuestController::Instance();
    const int collected = quests->CurrentQuestData.currentStepCollected;
    if (!quests->isDailyQuestOpen || collected < 1)
        return "0_0";
    return std::to_string(Clock::LocalNow().DayOfWeek()) + "_" + std::to_string(collected);
}

} // namespace

void GameController::OnApplicationFocus(bool hasFocus)
{
    // A Facebook window takes the focus without the player leaving. The flag is dropped when focus
    // returns, so the next loss counts as a real one.
    if (FacebookActions::isShowingFacebookNativeWindow) {
        if (hasFocus)
            FacebookActions::isShowingFacebookNativeWindow = false;
        return;
    }
    // An ad is handled in the same way, except that the loss is recorded with is_ad set to 1.
    // Nothing is saved and no notifications are scheduled.
    if (AdvertisementManager::HasInstance() && AdvertisementManager::Instance()->isShowingFullScreenAd) {
        if (hasFocus)
            AdvertisementManager::Instance()->isShowingFullScreenAd = false;
        else
            trackAppPauseTrue(1);
        return;
    }
    if (SharePopupShowing())
        return;
    // Before the progress is loaded there is nothing to save or measure. A missing storage
    // controller passes this test, so the handlers check for it themselves.
    if (StorageController::HasInstance() && !StorageController::Instance()->HasProgress())
        return;
    if (hasFocus)
        OnFocusGained();
    else
        OnFocusLost();
}

void GameController::OnFocusGained()
{
    if (!GameServer::Instance().IsOnline())
        GameServer::Instance().StartReLogin();
    CheckInfinityLifeTime();
    if (StorageController::HasInstance()) {
        const auto storage = StorageController::Instance();
        // Leaves the whole method, so the notification check at the end is skipped too.
        if (!storage->data)
            return;
        UserData& user = storage->data->userData;
        ++user.wakeupCount;
        // SaveOnLeaving wrote lastLoginTime when the player left: gone at 1000 and back at 1600
        // gives 600.
        user.loginTimeDelta = DateTimeUtils::GetCurrentTime() - user.lastLoginTime;
        // If the clock was set back the difference can be zero or negative; the bonus is then
        // worked out for 1.
        if (const int bonus = UserData::AbsenceBonus(std::max(user.loginTimeDelta, 1)); bonus > 0)
            GetProgress().UpdateCurrentP(bonus);
    }
    if (notifications)
        NotificationsController::CheckIfNewPlayerIsRecalled();
}

void GameController::OnFocusLost()
{
    // The save is asked for first, ahead of the tracking and the notifications.
    SaveOnLeaving();
    AppTrackerController::TrackerOnlineTimeRegDayEventEvents();
    trackAppPauseTrue(0);
    if (AnalyticsController::HasInstance())
        AnalyticsController::UploadEventInfoForce();
    if (notifications) {
        const std::vector<LocalNotification> list = NotificationsController::ScheduleAllLocalNotisfications();
        // An empty list leaves the notifications already scheduled untouched by this call.
        if (!list.empty()) {
            Log("pushn 激活本地推送 ");
            NotificationsController::SchedulePushNotifications(list);
        }
    }
}

void GameController::SaveOnLeaving()
{
    // The quit notice may have reached the storage controller first and cleared its registration; a search finds it.
    const Ref<StorageController> storage = StorageController::Instance();
    // Once the server has deleted the player, nothing may bring the data back, neither here nor there.
    if (DataRemove || !storage || !storage->HasProgress())
        return;
    UserData& user = storage->Data().userData;
    // Worked out from the fixed starting value each time, so saving twice in one session doesn't
    // count the time twice. With a start of 5000 and 120.9 seconds on the clock, the result is
    // 5120.
    user.onlineTime = onlineTimeStart + static_cast<int64_t>(Time::Now());
    // Despite its name, the field holds the moment of leaving here; OnFocusGained subtracts it on
    // return.
    user.lastLoginTime = DateTimeUtils::GetCurrentTime();
    storage->SaveAll(true);
}

void GameController::OnApplicationQuit()
{
    // The pause time is put into the progress before SaveOnLeaving, so that the final save
    // includes it.
    if (const Ref<StorageController> storage = StorageController::Instance();
        storage && storage->HasProgress() && !DataRemove)
        GetProgress().SavePauseUITime();
    SaveOnLeaving();
    if (AnalyticsController::HasInstance())
        AnalyticsController::SaveOfflineData();
    // For a deleted player SaveOnLeaving has written nothing, and the save on the device is
    // removed as well.
    if (DataRemove)
        GlobalStorageController::Instance().LocalStorage.DeleteSave();
    MonoSingleton::OnApplicationQuit();
}

void GameController::trackAppPauseTrue(int is_ad)
{
    TrackAppPauseTrue record;
    record.leftTime = Clock::LocalNow().ToString("yyyy-MM-dd HH/mm/ss");
    record.scene_name = SceneLoader::HasInstance() ? SceneLoader::Instance()->CurrentSceneName : "";
    record.ui_id = UIMainController::HasInstance() ? UIMainController::Instance()->GetAllActiveWindowNameId() : "";
    record.is_ad = is_ad;
    // Without loaded progress these fields keep their initial values, and the record is still
    // sent.
    if (StorageController::HasInstance() && StorageController::Instance()->HasProgress()) {
        const ProgressData& progress = GetProgress();
        record.levelId = GetMatch3Level();
        record.currentCoins = GetCoins();
        // Holds the time left, not a yes or no; 0 means the lives aren't infinite.
        record.isInfiniteLives = IsInfiniteLives() ? GetInfinityLivesTimeLeft() : 0;
        record.currentLives = GetHearts();
        record.winningStreak = progress.WinningStreak;
        record.losingStreak = progress.LosingStreak;
        record.degreeOfDifficulties = progress.CurrentP;
    }
    record.inboxLives = InboxLives();
    record.gameVersion = AppUtils::GetGameVersion();
    record.dailyQuestProgress = DailyQuestProgress();
    AnalyticsController::AppPauseTrue(record);
}

void GameController::ShowBottomBannerAD()
{
    if (!StorageController::HasInstance() || !StorageController::Instance()->HasProgress() ||
        !UIMainController::HasInstance())
        return;
    // Players whose purchase history marks them as depositors get no banner.
    if (StorageController::Instance()->IAPHistory().IsDepositor())
        return;
    // A 16:9 phone held upright has about 1.78 and passes; a 4:3 tablet has about 1.33 and gets no
    // banner.
    if (UIMainController::Instance()->GetScreenAspect() < BannerMinAspect)
        return;
    if (!AdvertisementManager::HasInstance())
        return;
    if (GetMaxMatch3Level() >= gameSettings->showBottomBannerAdMinLevel) {
        // Set before the call that shows the banner.
        AdvertisementManager::Instance()->bannerShowTimeZone = true;
        AdvertisementManager::Instance()->ShowBannerAtLoadingWindow();
    }
}

bool GameController::HasPush()
{
    // Tells whether a choice has been stored at all, not whether push is on: the key exists after
    // switching it off too.
    return KeyValueStore::HasKey(KelpConstants::PushDisableKey);
}

bool GameController::PushEnabled()
{
    // A missing key reads as 0, so push is on until the player switches it off.
    return KeyValueStore::GetInt(KelpConstants::PushDisableKey, 0) != 1;
}

void GameController::SetPushEnabled(bool enabled)
{
    // The key stores the opposite of the argument: enabled is written as 0 and disabled as 1,
    // which PushEnabled relies on.
    KeyValueStore::SetInt(KelpConstants::PushDisableKey, enabled ? 0 : 1);
    KeyValueStore::Save();
}
