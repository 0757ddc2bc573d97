#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

enum class SysShareType { FromSettings, GotFirstPlace };

/// A card about an achievement, to share with others.
class UISysSharePopup : public UIPopupWindow {
public:
    void SetData(SysShareType, int, int) { Pending(); }
    void SetCallback(Action) { Pending(); }
};
