/*
 * Shows the chef's gift popup and routes its buttons. The level is static and so shared by all
 * instances; OpenPopup reads it when it paints the ticks, which means LevelTo has to run before
 * the popup opens. A skip reports to the callback given to SetData and then closes the popup,
 * while the play button closes it and goes on to the next main level without calling that
 * callback.
 */
#include "events/chefgift/UIChefGiftIntroPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/chefgift/ChefGiftViews.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/endings/LevelEnding.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIChefGiftIntroPopup, UIPopupWindow);

namespace {

Ref<UIGameWindow> TownScreen()
{
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

} // namespace

void UIChefGiftIntroPopup::Describe(TypeBuilder<UIChefGiftIntroPopup>& type)
{
    ENGINE_FIELDS(type, isAuto, PlayBtn, CloseBtn, tick, Description, DiffIconSp, DiffIcon, DiffTitleSp, DiffTitle);
    ENGINE_METHODS(type, OpenExplainWindow, CloseExplainWindow, OnClickPlayButton, OnSkipButtonClick);
}

void UIChefGiftIntroPopup::LevelTo(int value)
{
    // Only the upper end is clamped. A level of 0 or less is kept and leaves all ticks
    // transparent.
    level = std::min(value, ChefGiftViews::MaxLevel);
}

void UIChefGiftIntroPopup::SetData(PopupCallback callback)
{
    resultCallback = std::move(callback);
}

void UIChefGiftIntroPopup::OpenExplainWindow()
{
    if (const auto popup = UIMainController::Instance()->GetWindow<UIChefGiftIntroPopup>(NameId))
        popup->OpenPopup();
}

void UIChefGiftIntroPopup::CloseExplainWindow()
{
    CloseWindow();
}

void UIChefGiftIntroPopup::OnClickPlayButton()
{
    CloseWindow();
    if (!GameController::HasInstance())
        return;
    // The gift rides on the winning streak of the main line, whatever track was played last.
    GameController::Instance()->SelectNextMainLevel();
    GameController::Instance()->OnOpenMatch3TaskWindow();
}

void UIChefGiftIntroPopup::OnSkipButtonClick()
{
    // Calling a copy keeps the callable alive even if the callback itself replaces
    // `resultCallback` through SetData.
    const PopupCallback callback = resultCallback;
    if (!callback)
        return;
    callback({.CallbackType = PopupCallbackType::Skip});
    CloseWindow();
}

void UIChefGiftIntroPopup::OpenPopup()
{
    // Only the tick of the current level is opaque: level 2 gives tick[1] an alpha of 1 and the
    // others 0, including tick[0].
    for (int i = 0; i < std::ssize(tick); ++i)
        if (tick[i])
            tick[i]->color.a = level > 0 && i == level - 1 ? 1.f : 0.f;
    // The tier indexes both sprite lists, and each is checked on its own: a tier beyond one list
    // leaves those images with the sprite they had.
    const int tier = GameController::HasInstance() ? LevelEnding::Difficulty() : 0;
    if (DiffIcon && tier >= 0 && tier < std::ssize(DiffIconSp))
        DiffIcon->SetSprite(DiffIconSp[tier]);
    if (tier >= 0 && tier < std::ssize(DiffTitleSp))
        for (const auto& title : DiffTitle)
            if (title)
                title->SetSprite(DiffTitleSp[tier]);
    UIPopupWindow::OpenPopup();
    if (const auto town = TownScreen())
        town->HideHUD(false);
}

void UIChefGiftIntroPopup::OpenWindowInQueue()
{
    if (const auto town = TownScreen())
        town->HideHUD(false);
    UIPopupWindow::OpenWindowInQueue();
}
