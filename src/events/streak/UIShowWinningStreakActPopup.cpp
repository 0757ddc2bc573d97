/*
 * Forwards the continue click to UIWinningStreakPopup. The stages are opened first and this window
 * closes afterwards, also when the lookup returns no popup.
 */
#include "events/streak/UIShowWinningStreakActPopup.h"

#include "engine/reflect/Describe.h"
#include "events/streak/UIWinningStreakPopup.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIShowWinningStreakActPopup, UIBaseWindow);

void UIShowWinningStreakActPopup::Describe(TypeBuilder<UIShowWinningStreakActPopup>& type)
{
    ENGINE_METHODS(type, OnCotinueClick);
}

void UIShowWinningStreakActPopup::OnCotinueClick()
{
    if (const auto stages = UIMainController::Instance()->GetWindowSearchBundle<UIWinningStreakPopup>(
            UIWinningStreakPopup::NameId, AskedBy::Player))
        stages->OpenPopup();
    CloseWindow();
}
