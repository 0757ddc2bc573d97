/*
 * Turns game state into reminders for one of two outlets. Pushed ones are built with a delay in
 * seconds and posted by SchedulePushNotifications; OnPosted keeps some of their ids in
 * KeyValueStore, so that Withdraw can delete them later, even in another session. The wheel's
 * reminder carries a Unix time instead and goes through ScheduleLocalNotification into the
 * device's own schedule, which needs the manager fetched in the constructor.
 */
#include "game/notifications/NotificationsController.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/data/Clock.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "events/turnplate/TurnplateSetting.h"
#include "game/GameController.h"
#include "game/notifications/GameNotificationsManager.h"
#include "game/notifications/PushMessagingController.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "platform/Push.h"
#include "player/StorageController.h"
#include "shop/iap/IAPHistory.h"

using namespace engine;

namespace {

using Kind = LocalNotificationType;
using Reminder = NotificationsController::Reminder;

// Seconds from midnight: TimeOfDayAt(17, 30) is (17 * 60 + 30) * 60 = 63000.
constexpr int TimeOfDayAt(int hour, int minute)
{
    return (hour * 60 + minute) * 60;
}

constexpr int MorningRecallTime = TimeOfDayAt(9, 0);
constexpr int AfternoonRecallTime = TimeOfDayAt(17, 30);
constexpr int DailyQuestTime = TimeOfDayAt(10, 20);
constexpr int DailyBonusTime = TimeOfDayAt(20, 0);
constexpr int LatestWheelTime = TimeOfDayAt(13, 0);

std::string IdKey(Kind kind)
{
    return Format("LocalNotificationId_{0}", kind);
}

std::string TextOf(const std::string& key)
{
    return Language::Get(key, KelpConstants::LOCALIZATION_SHEET_NOTIFICATIONS);
}

/// Negative once that time has passed today.
int SecondsUntil(int timeOfDay)
{
    return DateTimeUtils::GetCurrentLocalDate0HourTimeUtc() + timeOfDay - DateTimeUtils::GetCurrentLocalTime();
}

// One textStem gives both texts, so "HeartsRecovered" needs the entries HeartsRecovered.Title and
// HeartsRecovered.Text in the notifications sheet.
LocalNotification Pushed(Kind kind, const std::string& textStem, int delay)
{
    return {.title = TextOf(textStem + ".Title"),
            .body = TextOf(textStem + ".Text"),
            .sendAfterSeconds = delay,
            .lanCode = "en",
            .notificationType = kind};
}

// Gives nothing once the time of day is reached, or when the stored last push is from today's
// midnight or later. At 9:00 the quest reminder of 10:20 gets a delay of 4800 seconds; at 10:20
// the delay is 0 and there is none.
Reminder Daily(Kind kind, int timeOfDay)
{
    const std::string name = EnumName(kind);
    const int delay = SecondsUntil(timeOfDay);
    if (delay < 1 ||
        KeyValueStore::GetInt("LastPushNotification_" + name) >= DateTimeUtils::GetCurrentLocalDate0HourTimeUtc())
        return {};
    return Pushed(kind, name + "Notification", delay);
}

// Looks for the key and not for its content, so the empty id that Withdraw leaves blocks the
// recall as well. Asked at 15:00 for 9:00 tomorrow, the delay is 86400 + 32400 - 54000 = 64800
// seconds, or 18 hours.
Reminder Recall(Kind kind, const std::string& textStem, int timeTomorrow)
{
    if (KeyValueStore::HasKey(IdKey(kind)))
        return {};
    return Pushed(kind, textStem, SecondsUntil(DateTimeUtils::SECONDS_IN_DAY + timeTomorrow));
}

bool IsDayOfPlay(int daysFromFirstLaunch)
{
    return GameController::IsProgressLoaded() &&
           StorageController::Instance()->IAPHistory().GetDaysFromFirstLaunch() == daysFromFirstLaunch;
}

/// Withdraws the reminder whose id is stored, and leaves an empty id, by which a recall is never posted again.
void Withdraw(Kind kind)
{
    if (const std::string id = KeyValueStore::GetString(IdKey(kind)); !id.empty())
        NotificationsController::TryCancelScheduledPushNotification(id);
    KeyValueStore::SetString(IdKey(kind), "");
    KeyValueStore::Save();
}

// Runs when the push service has answered. The old lives reminder has to be withdrawn before the
// new id is stored, because Withdraw reads the old id from the same key and then empties it.
void OnPosted(Kind kind, const Json& answer)
{
    // Each leaving posts a lives reminder, and only the last has the right time.
    if (kind == Kind::LivesRefill)
        Withdraw(kind);
    // These kinds are withdrawn later, the lives reminder by the next one and the recalls by
    // CheckIfNewPlayerIsRecalled; the ids of the others are not stored.
    const bool keepsId =
        kind == Kind::LivesRefill || kind == Kind::NewPlayerRecallMorn || kind == Kind::NewPlayerRecallAfter;
    if (keepsId && answer.Has("id"))
        KeyValueStore::SetString(IdKey(kind), answer["id"].AsString());
    KeyValueStore::Save();
}

Json PushRecord(const LocalNotification& reminder, const std::string& pushUserId)
{
    // The delay becomes a fixed UTC time here, so it counts from the posting and not from the
    // building of the reminder.
    const DateTime sendTime = Clock::UtcNow().AddSeconds(reminder.sendAfterSeconds);
    return Json::Object({{"contents", Json::Object({{reminder.lanCode, reminder.body}})},
                         {"headings", Json::Object({{reminder.lanCode, reminder.title}})},
                         {"include_player_ids", Json::Array({pushUserId})},
                         {"send_after", sendTime.ToString("dddd, MMMM d, yyyy h:mm:ss tt")}});
}

} // namespace

NotificationsController::NotificationsController() : manager(GameController::Instance()->gameNotificationsManager)
{
    // Channels are registered once per manager; without a manager the pushes still work, but
    // nothing goes on the device's schedule.
    if (!manager || manager->Initialized())
        return;
    manager->Initialize({{ChannelId, "Default Game Channel", "Generic notifications"},
                         {NewsChannelId, "News Channel", "News feed notifications"},
                         {ReminderChannelId, "Reminder Channel", "Reminder notifications"}});
}

std::vector<LocalNotification> NotificationsController::ScheduleAllLocalNotisfications()
{
    if (const Reminder lives = GameController::PushEnabled() ? ScheduleHeartsRecoveryNotifications() : std::nullopt)
        return {*lives};
    return {};
}

void NotificationsController::SchedulePushNotifications(const std::vector<LocalNotification>& list)
{
    const Ref<PushMessagingController> messaging = PushMessagingController::Instance();
    // Without a user id the list is dropped, not queued, so the caller has to hand it over again.
    if (!messaging || !messaging->pushUserId)
        return Log("SchedulePushNotifications: the device has no push user id yet");
    for (const LocalNotification& reminder : list) {
        // The kind is copied into the callback, because the answer can arrive when the list is
        // gone.
        platform::Push::Current().Post(
            PushRecord(reminder, *messaging->pushUserId), std::bind_front(OnPosted, reminder.notificationType),
            [](const Json& answer) { Log("Posting a notification failed: {}", answer.Dump()); });
    }
}

void NotificationsController::TryCancelScheduledPushNotification(const std::string& id)
{
    const DeploymentSettings& settings = KelpConstants::Deployment();
    // Both values are escaped, or a slash or an ampersand in them would change the path or the
    // query.
    platform::Push::Current().Delete(
        fmt::format("{}api/v1/notifications/{}?app_id={}", settings.pushServiceUrl, EscapeUrl(id),
                    EscapeUrl(settings.pushAppId)),
        [](const std::string& reason) { Log("Cancelling a notification failed: {}", reason); });
}

void NotificationsController::TryScheduleNewPlayerRecallNotifications()
{
    if (!IsDayOfPlay(0))
        return;
    std::vector<LocalNotification> list;
    for (const Reminder& recall :
         {ScheduleNewPlayerRecallNotification_Afternoon(), ScheduleNewPlayerRecallNotification_Morning()}) {
        if (recall)
            list.push_back(*recall);
    }
    if (!list.empty())
        SchedulePushNotifications(list);
}

// Takes back just the recalls whose time is still ahead. At 8:00 both are withdrawn; at 12:00 the
// morning one is past and keeps its id, and the afternoon one of 17:30 is withdrawn.
void NotificationsController::CheckIfNewPlayerIsRecalled()
{
    if (!IsDayOfPlay(1))
        return;
    if (SecondsUntil(AfternoonRecallTime) > 0)
        Withdraw(Kind::NewPlayerRecallAfter);
    if (SecondsUntil(MorningRecallTime) > 0)
        Withdraw(Kind::NewPlayerRecallMorn);
}

Reminder NotificationsController::ScheduleHeartsRecoveryNotifications()
{
    int secondsUntilFull = 0;
    if (!GameController::Instance()->IsWaitingForNextHeart(secondsUntilFull) || secondsUntilFull <= 0)
        return {};
    return Pushed(Kind::LivesRefill, "HeartsRecovered", secondsUntilFull);
}

Reminder NotificationsController::ScheduleDailyQuestNotifications()
{
    return Daily(Kind::DailyQuest, DailyQuestTime);
}

Reminder NotificationsController::ScheduleDailyBonusNotifications()
{
    return Daily(Kind::DailyBonus, DailyBonusTime);
}

std::vector<LocalNotification> NotificationsController::ScheduleMissingForNDaysNotifications()
{
    std::vector<LocalNotification> list;
    std::ranges::transform(ResourceManager::GetGameSettings()->rewardDays, std::back_inserter(list),
                           ScheduleMissingForNDaysNotification);
    return list;
}

LocalNotification NotificationsController::ScheduleMissingForNDaysNotification(int days)
{
    // For 3 days the kind is Missing3Days and the delay 259200 seconds. A count without a kind of
    // its own, such as 4, becomes General but still looks up the texts for 4 days.
    const Kind kind = ParseEnum<Kind>(Format("Missing{0}Days", days)).value_or(Kind::General);
    return Pushed(kind, Format("MissingFor{0}Days", days), days * DateTimeUtils::SECONDS_IN_DAY);
}

Reminder NotificationsController::ScheduleNewPlayerRecallNotification_Morning()
{
    return Recall(Kind::NewPlayerRecallMorn, "NewPlayerRecallNotification.1", MorningRecallTime);
}

Reminder NotificationsController::ScheduleNewPlayerRecallNotification_Afternoon()
{
    return Recall(Kind::NewPlayerRecallAfter, "NewPlayerRecallNotification.2", AfternoonRecallTime);
}

void NotificationsController::ScheduleFortuneWheelNotifications()
{
    const ProgressData& progress = GameController::GetProgress();
    if (progress.MaxMatch3Level <= ResourceManager::GetGeneralSettings()->TurnplateOpenLevel)
        return;
    const Asset<TurnplateSetting> wheel = ResourceManager::GetTurnplateSettings();
    if (!wheel || wheel->offset24 <= 0)
        return;
    const int ready = progress.LastFortuneWheelRunTime + wheel->offset24;
    // The remainder cuts off the time of day: with a last run at 100000 and an offset of 86400,
    // ready is 186400 and dayOfReady 172800. From 13:00 of that day on, here 172800 + 46800 =
    // 219600 before the shift to local time, no reminder is made.
    const int dayOfReady = ready - ready % DateTimeUtils::SECONDS_IN_DAY;
    if (DateTimeUtils::GetCurrentTime() < DateTimeUtils::UnixTimeToLocalTime(dayOfReady + LatestWheelTime))
        ScheduleLocalNotification(
            {.scheduledTime = DateTimeUtils::UnixTimeToLocalTime(ready), .body = TextOf("Turnplate.Text")});
}

void NotificationsController::ScheduleLocalNotification(const LocalNotification& notification)
{
    std::optional<platform::DeviceNotification> entry = manager ? manager->CreateNotification() : std::nullopt;
    if (!entry)
        return Log("ScheduleLocalNotification: the device gives no notification");
    entry->title = notification.title;
    entry->body = notification.body;
    entry->group = notification.channelId.empty() ? ChannelId : notification.channelId;
    entry->deliveryTime = Clock::ToLocal(DateTime::FromUnixSeconds(notification.scheduledTime));
    entry->smallIcon = notification.smallIcon;
    entry->largeIcon = notification.largeIcon;
    entry->badgeNumber = notification.badgeNumber;
    // The reschedule mark is not part of the device's notification, so it is set on the pending
    // record that the manager returns.
    manager->ScheduleNotification(*entry).Reschedule = notification.reschedule;
    updatePendingNotifications = true;
}

void NotificationsController::CancelAllLocalNotifications()
{
    if (!manager)
        return Log("CancelAllLocalNotifications: there is no notifications manager");
    manager->CancelAllNotifications();
}
