#pragma once

#include "core/Basics.h"
#include "game/notifications/LocalNotification.h"

class GameNotificationsManager;

/// Builds the game's reminders and hands them to the push service or to the device.
class NotificationsController {
public:
    using Reminder = std::optional<LocalNotification>;

    static constexpr char ChannelId[] = "game_channel0";
    static constexpr char ReminderChannelId[] = "reminder_channel1";
    static constexpr char NewsChannelId[] = "news_channel2";

    NotificationsController();

    /// What to push when the player leaves; empty while pushes are off.
    static std::vector<LocalNotification> ScheduleAllLocalNotisfications();
    /// Posts nothing until the push service has registered the device.
    static void SchedulePushNotifications(const std::vector<LocalNotification>& list);
    static void TryCancelScheduledPushNotification(const std::string& id);

    /// On the first day, asks the player back for the next morning and afternoon.
    static void TryScheduleNewPlayerRecallNotifications();
    /// On the second day, withdraws the recalls that are still to come.
    static void CheckIfNewPlayerIsRecalled();

    // These only build their reminder, if one is due.
    static Reminder ScheduleHeartsRecoveryNotifications();
    static Reminder ScheduleDailyQuestNotifications();
    static Reminder ScheduleDailyBonusNotifications();
    static std::vector<LocalNotification> ScheduleMissingForNDaysNotifications();
    static LocalNotification ScheduleMissingForNDaysNotification(int days);
    static Reminder ScheduleNewPlayerRecallNotification_Morning();
    static Reminder ScheduleNewPlayerRecallNotification_Afternoon();

    // The device's own schedule.
    void ScheduleFortuneWheelNotifications();
    void ScheduleLocalNotification(const LocalNotification& notification);
    void CancelAllLocalNotifications();

    bool updatePendingNotifications = false;
    std::vector<NotificationNeedToBeCancelled> notiWaitToBeCancelledList;

private:
    Ref<GameNotificationsManager> manager;
};
