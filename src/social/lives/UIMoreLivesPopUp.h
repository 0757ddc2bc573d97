#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Offers ways to more lives.
class UIMoreLivesPopUp : public UIPopupWindow {
public:
    void SwitchButtonFromMapScene() { Pending(); }
    void CheckLivesInMailFromTryLevelAgainWindow() { Pending(); }
};
