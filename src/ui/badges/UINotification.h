#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"
#include "ui/badges/UINotificationNames.h"

/// A badge that shows one of the badge controller's counters: "!" for one, else the number.
class UINotification : public Component {
public:
    static void Describe(TypeBuilder<UINotification>& type);

    void Activate(int value);
    void Disable();

    void OnStart() override;
    void OnEnable() override;

    UINotificationNames::Names notificationName{};
    std::string specialID;

private:
    /// The marker.
    Ref<SceneObject> notifier;
    Ref<engine::Text> number;
};
