#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Explains that stars are earned in levels, and leads into the next one.
class UIReceiveKeysPopup : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIReceiveKeysPopup>& type);

    void OnContinueButtonClick();
};
