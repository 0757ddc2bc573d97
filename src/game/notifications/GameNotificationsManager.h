#pragma once

#include "core/Basics.h"
#include "platform/LocalNotifications.h"

/// Keeps the notifications that the game has put on the device's own schedule.
class GameNotificationsManager : public Component {
public:
    struct PendingNotification {
        platform::DeviceNotification Notification;
        bool Reschedule = false;
    };

    bool Initialized() const { return initialized; }
    void Initialize(const std::vector<platform::NotificationChannel>& channels);
    /// Nothing where the device shows no notifications.
    std::optional<platform::DeviceNotification> CreateNotification() const;
    PendingNotification& ScheduleNotification(const platform::DeviceNotification& notification);
    void CancelAllNotifications();

    std::vector<PendingNotification> PendingNotifications;

private:
    bool initialized = false;
};
