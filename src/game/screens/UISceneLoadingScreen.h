#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Covers the start-up and every scene change.
class UISceneLoadingScreen : public UIBaseWindow {
public:
    /// Shows how many of the town screen's child windows have been made.
    void StartLoadingWindow(int current, int total);
};
