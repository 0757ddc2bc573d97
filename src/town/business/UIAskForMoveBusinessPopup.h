#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Asks before a business leaves its zone to be placed again.
class UIAskForMoveBusinessPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIAskForMoveBusinessPopup>& type);

    void OnCloseButton() { CloseWindow({PopupCallbackType::Denied}); }
    void OnContinueButton() { CloseWindow({PopupCallbackType::Accepted}); }
};
