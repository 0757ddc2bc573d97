#pragma once

#include "ui/windows/UIPopupWindow.h"

/// The calendar of gifts for coming back day after day.
class UIDailyBonusPopup : public UIPopupWindow {
public:
    /// Set while today's box is being opened.
    bool OpenTodayBoxCallback = false;
};
