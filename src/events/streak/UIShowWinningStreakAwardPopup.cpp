/*
 * Plays the streak animation and turns a tap into a single callback. SetData comes before
 * OpenWindow, which picks the skin from winningCount; CanClose then holds taps off until playEnd.
 */
#include "events/streak/UIShowWinningStreakAwardPopup.h"

#include "core/InvokeHelper.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIShowWinningStreakAwardPopup, UIPopupWindow);

void UIShowWinningStreakAwardPopup::Describe(TypeBuilder<UIShowWinningStreakAwardPopup>& type)
{
    ENGINE_REQUIRED(type, spine, TapToContinue);
    ENGINE_FIELDS(type, CanClose, winningCount, LoseWinningStreakAwardRoot);
    ENGINE_METHODS(type, OnShowBlackCallback);
}

void UIShowWinningStreakAwardPopup::SetData(int winningStreakCount, Action callback)
{
    // Caps the count at the highest stage celebrated: a streak of 5 becomes 3 and shows skin "3".
    winningCount = std::min(winningStreakCount, HighestCount);
    showBlackCallback = std::move(callback);
}

void UIShowWinningStreakAwardPopup::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    CanClose = false;
    TapToContinue->SetActive(false);
    spine->SetSkin(std::to_string(winningCount));
    const Ref<UIShowWinningStreakAwardPopup> self = this;
    InvokeHelper::Invoke(
        [self] {
            if (self)
                self->playEnd();
        },
        UnskippableSeconds);
    spine->SetToSetupPose();
    spine->Play("animation1");
    spine->Queue("animation2", true);
}

void UIShowWinningStreakAwardPopup::playEnd()
{
    CanClose = true;
    TapToContinue->SetActive(true);
}

void UIShowWinningStreakAwardPopup::OnShowBlackCallback()
{
    if (!CanClose)
        return;
    // Cleared, with the callback taken out of its member, before the callback runs, so that a tap
    // arriving meanwhile cannot repeat it.
    CanClose = false;
    if (const Action callback = std::exchange(showBlackCallback, nullptr))
        callback();
    CloseWindow();
}
