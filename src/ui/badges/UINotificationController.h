#pragma once

#include "ui/badges/UINotificationBaseController.h"

/// The town's badge counters. The game controller makes one at each reset; nothing is saved.
class UINotificationController : public UINotificationBaseController {
public:
    UINotificationController();

    void Init() override;
    /// An animal area counts only once it is unlocked.
    void AddNotifier(Names name, int value, const std::string& specialID = "") override;
    /// Gives a character a counter of its own.
    void AddNPCIconNodeNotificationList(int npcID);
};
