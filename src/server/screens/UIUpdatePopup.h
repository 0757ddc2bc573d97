#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Tells the player of a newer build.
class UIUpdatePopup : public UIPopupWindow {
public:
    /// 1 for an update that is forced, 0 for one that may be put off.
    void SetUpdateType(int /*type*/) { Pending(); }
};
