#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"

class SpecialEventItem;
class UIEventNotification;

/// The holder of the event badges on the town screen. The event controller rebuilds the whole set on each refresh.
class UIEventNotificationController : public Component {
public:
    static void Describe(TypeBuilder<UIEventNotificationController>& type);

    /// Makes the event's badge from its template. An event that has a badge already is an error.
    void ShowNotification(const std::shared_ptr<SpecialEventItem>& item);
    /// An event without a badge is an error.
    void HideNotification(const std::shared_ptr<SpecialEventItem>& item);
    void HideAllNotifications();

    engine::OrderedMap<std::string, Ref<UIEventNotification>> notifications;
};
