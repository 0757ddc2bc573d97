#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// Covers the start-up and every scene change.
class UISceneLoadingScreen : public UIBaseWindow {
public:
    /// Shows how many of the town screen's child windows have been made.
    void StartLoadingWindow(int current, int total);
    /// Shows the progress bar.
    void StartProgress() { Pending(); }
    /// Covers the screen for a moment; `callback` comes while it is covered.
    void OpenWindowWithCallback(Action callback)
    {
        Pending();
        callback();
    }

    /// Whether a new player is to be shown the terms of use.
    static inline bool ShowTerms = false;
};
