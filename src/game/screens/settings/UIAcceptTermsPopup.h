#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Links to the terms of use and records the player's consent.
class UIAcceptTermsPopup : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIAcceptTermsPopup>& type);

    void OnTermOfUseClick();
    void OnAcceptClick();
};
