#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Turns the screen dark for a moment to hide a cut from one screen to another.
class UIBlackScreen : public UIBaseWindow {
public:
    static constexpr char NameId[] = "BlackScreen";

    static void Describe(TypeBuilder<UIBlackScreen>& type);

    using UIBaseWindow::OpenWindow;
    /// `callback` runs once, while the screen is dark.
    void OpenWindow(Action callback);
    /// Bound to the moment in its animation when the screen is dark.
    void OnShowBlackCallback();

private:
    Action showBlackCallback;
};
