#pragma once

#include "engine/data/DateTime.h"
#include "platform/Service.h"
#include "platform/StandIn.h"
#include <vector>

namespace platform {

/// A kind of notification that the player can switch off on its own in the device's settings.
struct NotificationChannel {
    enum class Style { None, NoSound, Default, Popup };
    enum class Privacy { Secret, Private, Public };

    std::string id, name, description;
    bool showsBadge = true;
    bool vibrates = true;
    bool showsLights = false;
    bool highPriority = false;
    std::vector<int> vibrationPattern;
    Style style = Style::Popup;
    Privacy privacy = Privacy::Public;
};

/// A notification that the device shows by itself.
struct DeviceNotification {
    std::string title, body, group, smallIcon, largeIcon;
    /// On the device's wall clock.
    engine::DateTime deliveryTime;
    std::optional<int> badgeNumber;
};

/// The device's own notification schedule.
class LocalNotifications : public Service<LocalNotifications> {
public:
    static std::unique_ptr<LocalNotifications> MakeDefault();

    virtual bool IsAvailable() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const DeviceNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

/// The desktop stand-in, which keeps the schedule and shows nothing.
class DesktopLocalNotifications : public LocalNotifications {
public:
    bool IsAvailable() const override { return outcome == Outcome::Succeed; }
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const DeviceNotification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override { scheduled.clear(); }

    Outcome outcome = Outcome::Succeed;
    std::vector<NotificationChannel> channels;
    std::vector<DeviceNotification> scheduled;
};

inline std::unique_ptr<LocalNotifications> LocalNotifications::MakeDefault()
{
    return std::make_unique<DesktopLocalNotifications>();
}

} // namespace platform
