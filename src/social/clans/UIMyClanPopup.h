#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// The player's clan, or the clans to join.
class UIMyClanPopup : public UIPopupWindow {
public:
    void SetChatAndClanTabsActive(bool /*active*/) { Pending(); }
    void SetData(const std::string& /*clanTag*/) { Pending(); }
};
