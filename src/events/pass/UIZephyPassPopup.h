#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Shows the season pass's ladder.
class UIZephyPassPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "ZephyPassPopup";

    void SetData() { Pending(); }
};
