#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Tells the player that there is no further level to play, or why the next one is not open yet.
class UIMaxMatch3LevelPopup : public UIPopupWindow {
public:
    using UIPopupWindow::OpenWindow;
    /// With the text of that key.
    void OpenWindow(const std::string& text);
};
