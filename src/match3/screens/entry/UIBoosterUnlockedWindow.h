#pragma once

#include "core/Pending.h"
#include "player/BoosterType.h"
#include "ui/windows/UIPopupWindow.h"

/// Presents a booster that has just been unlocked.
class UIBoosterUnlockedWindow : public UIPopupWindow {
public:
    void SetData(BoosterType /*type*/) { Pending(); }
};
