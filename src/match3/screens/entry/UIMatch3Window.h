#pragma once

#include "ui/windows/UISimpleWindow.h"

/// The level's own place among the windows. It shows nothing, and has the back key ask whether to quit.
class UIMatch3Window : public UISimpleWindow {
public:
    void TryCloseWindowByEscapeButton() override;
    void OnDestroy() override;
};
