#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Shows the quest of the day and its rewards.
class UIDailyQuestPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "DailyQuestPopup";

    void Reset() { Pending(); }
    void SetData() { Pending(); }
};
