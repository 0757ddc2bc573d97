#pragma once

#include "core/Basics.h"
#include "ui/badges/UINotificationNames.h"

class UINotification;

/// Puts a badge on its object.
class UINotificationSpawner : public Component {
public:
    static void Describe(TypeBuilder<UINotificationSpawner>& type);

    void OnCreate() override;

private:
    /// "Name" in templates.
    UINotificationNames::Names name{};
    Ref<UINotification> UINotificationTemplate;
};
