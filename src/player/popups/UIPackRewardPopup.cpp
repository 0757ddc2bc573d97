/*
 * Pays a pack through one flag, `isOwed`: opening sets it and shows the gifts, and the first close
 * after that clears it, grants the gifts and reports. Subclasses supply the pack's name and the
 * showing and granting.
 */
#include "player/popups/UIPackRewardPopup.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"

using namespace engine;

ENGINE_TYPE(UIPackRewardPopup, UIPopupWindow);

Asset<GiftsPack> UIPackRewardPopup::GiftsPack()
{
    if (!giftsPack)
        giftsPack =
            std::dynamic_pointer_cast<::GiftsPack>(GameController::Instance()->AllGiftsPacks()->GetPack(PackName()));
    return giftsPack;
}

void UIPackRewardPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    // Opening again while the gifts are still owed does not show them twice.
    if (!std::exchange(isOwed, true))
        ShowGifts();
}

void UIPackRewardPopup::CloseWindow()
{
    if (std::exchange(isOwed, false)) {
        // Before the report, which lets the story go on and save.
        GrantGifts();
        // Dropped so that the next opening looks up its pack by the name of that time.
        giftsPack = nullptr;
        Report({PopupCallbackType::Accepted});
    }
    UIPopupWindow::CloseWindow();
}

void UIPackRewardPopup::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWindow();
}
