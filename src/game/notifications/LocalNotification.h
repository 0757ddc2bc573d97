#pragma once

#include "engine/base/Enum.h"
#include <optional>
#include <string>

ENGINE_ENUM(LocalNotificationType, General, LivesRefill, DailyQuest, DailyBonus, Missing3Days, Missing5Days,
            Missing7Days, NewPlayerRecallMorn, NewPlayerRecallAfter);

/// One reminder, for the push service or for the device's own schedule.
struct LocalNotification {
    /// In Unix seconds; for the device's schedule.
    int scheduledTime = 0;
    std::string title;
    std::string body;
    /// For the push service.
    int sendAfterSeconds = 0;
    std::optional<int> badgeNumber;
    bool reschedule = false;
    /// Empty for the default channel.
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
    std::string lanCode;
    LocalNotificationType notificationType = LocalNotificationType::General;
};

/// A pushed reminder that is to be withdrawn.
struct NotificationNeedToBeCancelled {
    int scheduleTime = 0;
    std::string notificationId;
};
