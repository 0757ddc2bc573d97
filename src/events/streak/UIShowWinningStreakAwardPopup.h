#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Skeleton;
}

/// Celebrates a winning streak of 1, 2 or 3 and waits, after a first second that cannot be skipped, for a tap.
class UIShowWinningStreakAwardPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "ShowWinningStreakAwardPopup";
    static constexpr int HighestCount = 3;
    static constexpr float UnskippableSeconds = 1;

    static void Describe(TypeBuilder<UIShowWinningStreakAwardPopup>& type);

    /// `showBlackCallback` runs once, when the popup is tapped away.
    void SetData(int winningStreakCount, Action showBlackCallback);
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override { UIPopupWindow::CloseWindow(); }
    void playEnd();
    /// The tap.
    void OnShowBlackCallback();
    /// The back key is a tap: it waits out the first second too, and leaves the callback its answer.
    void TryCloseWindowByEscapeButton() override { OnShowBlackCallback(); }

    bool CanClose = false;
    int WinningCount() const { return winningCount; }

private:
    Ref<engine::Skeleton> spine;
    int winningCount = 1;
    Action showBlackCallback;
    Ref<SceneObject> LoseWinningStreakAwardRoot;
    Ref<SceneObject> TapToContinue;
};
