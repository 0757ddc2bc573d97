#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Asks whether to watch a video: the town's video business shows its video only when the player goes on.
class UIAskAdsPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIAskAdsPopup>& type);

    /// Reports `Denied`.
    void OnCloseButtonAction();
    /// Reports `Accepted`.
    void OnContinueButtonAction();
};
