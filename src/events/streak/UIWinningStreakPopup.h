#pragma once

#include "engine/tween/Curve.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class UIWinningStreakItem;
namespace engine {
class Scrollbar;
}

/// The winning streak's award stages, the current one lit, beside an hourglass whose sand follows two bars.
class UIWinningStreakPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "WinningStreakPopup";

    static void Describe(TypeBuilder<UIWinningStreakPopup>& type);

    /// The stage that stays lit for every longer streak.
    static constexpr int TopStage = 2;

    /// Stage i (from 0) is reached from a streak of i + 1 and current at exactly i + 1; the top stage is reached
    /// and current for any longer streak.
    static bool IsStageReached(int stage, int streak);
    static bool IsStageCurrent(int stage, int streak);

    using UIPopupWindow::OpenPopup;
    void OpenPopup() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void OnPlayClick() { CloseWindow(); }
    void SetCallback(Action onClose) { callback = std::move(onClose); }
    void OnTopSandValueChanged(float value);
    void OnBottomSandValueChanged(float value);

private:
    float lerp = 0;
    Ref<SceneObject> ObjSandTopPlane, ObjSandBottomPlane;
    Ref<engine::Scrollbar> topSandProgressBar, bottomSandProgressBar;
    engine::Curve XTopSandCurve, YTopSandCurve, XBottomSandCurve, YBottomSandCurve;
    std::vector<Ref<UIWinningStreakItem>> listAwardItem;
    Action callback;
};
