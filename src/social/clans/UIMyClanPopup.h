#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

class TabRecommendedClan;

/// The player's clan, or the clans to join.
class UIMyClanPopup : public UIPopupWindow {
public:
    void SetChatAndClanTabsActive(bool /*active*/) { Pending(); }
    void SetData(const std::string& /*clanTag*/) { Pending(); }
    /// Opens the making of a clan of the player's own.
    void OnClickCreateClan() { Pending(); }

    Ref<TabRecommendedClan> tabRecommendedClan;
};
