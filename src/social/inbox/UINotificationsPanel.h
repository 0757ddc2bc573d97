#pragma once

#include "core/Basics.h"

/// The town screen's badges for hearts, mail and sales.
class UINotificationsPanel : public Component {
public:
    Ref<Component> heartsNotificationElement;
};
