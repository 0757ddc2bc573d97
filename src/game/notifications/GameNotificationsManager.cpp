/*
 * Passes notifications on to the platform and keeps a matching list of those scheduled here.
 */
#include "game/notifications/GameNotificationsManager.h"

#include "engine/reflect/Describe.h"

using namespace platform;

ENGINE_TYPE(GameNotificationsManager, Component);

void GameNotificationsManager::Initialize(const std::vector<NotificationChannel>& channels)
{
    initialized = true;
    for (const NotificationChannel& channel : channels)
        LocalNotifications::Current().RegisterChannel(channel);
}

// Empty when the platform offers no notifications, so the caller must test the result before
// filling it in.
std::optional<DeviceNotification> GameNotificationsManager::CreateNotification() const
{
    return LocalNotifications::Current().IsAvailable() ? std::optional(DeviceNotification()) : std::nullopt;
}

// The returned reference points into PendingNotifications and must not be used after
// CancelAllNotifications has cleared it.
GameNotificationsManager::PendingNotification&
GameNotificationsManager::ScheduleNotification(const DeviceNotification& notification)
{
    LocalNotifications::Current().Schedule(notification);
    return PendingNotifications.emplace_back(notification);
}

void GameNotificationsManager::CancelAllNotifications()
{
    LocalNotifications::Current().CancelAll();
    PendingNotifications.clear();
}
