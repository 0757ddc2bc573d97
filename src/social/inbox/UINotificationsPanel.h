#pragma once

#include "core/Basics.h"

class UISaleNotificationContainer;

/// The town screen's badges for hearts, mail and sales.
class UINotificationsPanel : public Component {
public:
    static void Describe(TypeBuilder<UINotificationsPanel>& type);

    Ref<Component> heartsNotificationElement;
    /// The sale icons of the offers.
    Ref<UISaleNotificationContainer> saleNotificationContainer;
};
