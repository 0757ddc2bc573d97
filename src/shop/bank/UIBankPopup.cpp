/*
 * Opens the older bank once the payment system is ready, and otherwise hands the opener's callback
 * to the lost connection popup. The opening overloads first note on the purchase controller where
 * the player came from. An ordinary close answers the opener with None and the back key with
 * Denied.
 */
#include "shop/bank/UIBankPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "shop/bank/ProductContainers.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIBankPopup, UIPopupWindow);

void UIBankPopup::Describe(TypeBuilder<UIBankPopup>& type)
{
    ENGINE_FIELDS(type, scrollRect, productsContainer, packsContainer, offersTabButton, packsTabButton, coinsTabButton);
    ENGINE_METHODS(type, CloseWindowAction, UpdateTabs);
}

void UIBankPopup::OpenWindow()
{
    if (!IapController::HasInstance() || !IapController::Instance()->TryInitializePaymentSystem()) {
        if (const auto popup =
                UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION))
            popup->OpenPopupWaitForIAPInitialized(_callback);
        // The bank itself stays closed here; the other popup now holds the callback.
        return;
    }
    UIPopupWindow::OpenWindow();
    // The default offers must exist before packsContainer asks for them, and both lists are filled
    // before the strip and its tabs are set up.
    if (GameController::HasInstance())
        if (const auto offers = GameController::Instance()->SpecialOffers())
            offers->InitDefaultOffers();
    if (productsContainer)
        productsContainer->UpdateContainer();
    if (packsContainer)
        packsContainer->UpdateContainer();
    if (scrollRect)
        scrollRect->Init();
    UpdateTabs();
}

void UIBankPopup::OpenWindow(const std::string& sourceTypeID, const std::string& sourceID)
{
    // Stored before opening, so the source is already in place when the window appears.
    if (const auto purchases = IapController::Instance()) {
        purchases->CurrentSourceID = sourceID;
        purchases->CurrentSourceTypeID = sourceTypeID;
    }
    OpenWindow();
}

void UIBankPopup::OpenPopup(const std::string& sourceTypeID, const std::string& sourceID, PopupCallback callback)
{
    if (const auto purchases = IapController::Instance()) {
        purchases->CurrentSourceID = sourceID;
        purchases->CurrentSourceTypeID = sourceTypeID;
    }
    UIPopupWindow::OpenPopup(std::move(callback), false);
}

void UIBankPopup::CloseWindowAction()
{
    CloseWindow();
}

// A second close of a hidden window sends no further answer.
void UIBankPopup::CloseWindow()
{
    // The opener hears of the closing once.
    if (IsWindowVisible())
        Report({PopupCallbackType::None});
    UIPopupWindow::CloseWindow();
}

void UIBankPopup::TryCloseWindowByEscapeButton()
{
    // The back key's answer is the only one the opener hears of this opening.
    if (_preventEscape || !IsWindowCompletelyOpen())
        return;
    Report({PopupCallbackType::Denied});
    // Calls the base directly, because this class's own CloseWindow would add a None after the
    // Denied.
    UIPopupWindow::CloseWindow();
}

void UIBankPopup::UpdateTabs()
{
    UIScrollRectBank::UpdateTabs(scrollRect, packsContainer, offersTabButton, packsTabButton, coinsTabButton);
}
