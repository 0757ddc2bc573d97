/*
 * Shows the streak's stages, read from the player's progress whenever the popup opens, and scales
 * two sand planes along curves as their values change. The stage tests depend on nothing but the
 * stage index, the streak and TopStage; a callback that is set runs once, on closing.
 */
#include "events/streak/UIWinningStreakPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Scrollbar.h"
#include "events/streak/UIWinningStreakItem.h"
#include "game/GameController.h"
#include "player/ProgressData.h"

ENGINE_TYPE(UIWinningStreakPopup, UIPopupWindow);

void UIWinningStreakPopup::Describe(TypeBuilder<UIWinningStreakPopup>& type)
{
    ENGINE_REQUIRED(type, ObjSandTopPlane, ObjSandBottomPlane);
    ENGINE_FIELDS(type, lerp, topSandProgressBar, bottomSandProgressBar, XTopSandCurve, YTopSandCurve, XBottomSandCurve,
                  YBottomSandCurve, listAwardItem);
    ENGINE_METHODS(type, OnPlayClick, OnTopSandValueChanged, OnBottomSandValueChanged);
}

// Stages count from 0 and streaks from 1: a streak of 2 reaches stages 0 and 1.
bool UIWinningStreakPopup::IsStageReached(int stage, int streak)
{
    return streak >= stage + 1 || (stage == TopStage && streak > TopStage);
}

// Past the top, equality alone would light no stage, so a streak above TopStage keeps the top one
// current.
bool UIWinningStreakPopup::IsStageCurrent(int stage, int streak)
{
    return streak == stage + 1 || (stage == TopStage && streak > TopStage);
}

void UIWinningStreakPopup::OpenPopup()
{
    UIPopupWindow::OpenPopup();
    const int streak = GameController::GetProgress().WinningStreak;
    for (int i = 0; i < std::ssize(listAwardItem); ++i)
        if (listAwardItem[i])
            listAwardItem[i]->SetState(IsStageReached(i, streak), IsStageCurrent(i, streak));
}

void UIWinningStreakPopup::CloseWindow()
{
    // Taken out of the member first, so that a close from within the callback does not run it
    // again.
    if (const Action onClose = std::exchange(callback, nullptr))
        onClose();
    UIPopupWindow::CloseWindow();
}

void UIWinningStreakPopup::OnTopSandValueChanged(float value)
{
    ObjSandTopPlane->SetLocalScale(Vec3(XTopSandCurve.Evaluate(value), YTopSandCurve.Evaluate(value), 1));
}

void UIWinningStreakPopup::OnBottomSandValueChanged(float value)
{
    ObjSandBottomPlane->SetLocalScale(Vec3(XBottomSandCurve.Evaluate(value), YBottomSandCurve.Evaluate(value), 1));
}
