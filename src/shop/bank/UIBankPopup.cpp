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
        return;
    }
    UIPopupWindow::OpenWindow();
    if (GameController::HasInstance())
        if (const auto offers = GameController::Instance()->SpecialOffers())
            offers->InitDefaultOffers();
    if (productsContainer)
        productsContainer->UpdateContainer();
    if (packsContainer)
        packsContainer->UpdateContainer();
    if (scrollRect)
        scrollRect->Init();
}

void UIBankPopup::OpenWindow(const std::string& sourceTypeID, const std::string& sourceID)
{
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

void UIBankPopup::CloseWindow()
{
    // The opener hears of the closing once.
    if (IsWindowVisible())
        Report({PopupCallbackType::None});
    UIPopupWindow::CloseWindow();
}

void UIBankPopup::UpdateTabs()
{
    const int size = scrollRect ? scrollRect->GetSize() : 0;
    const bool packs = packsContainer && packsContainer->Count() >= 1;
    const bool offers = (packs ? 2 : 1) < size;
    if (offersTabButton)
        offersTabButton->Owner()->SetActive(offers);
    if (packsTabButton)
        packsTabButton->Owner()->SetActive(packs);
    if (coinsTabButton)
        coinsTabButton->Owner()->SetActive(size > 1);
    if (scrollRect)
        scrollRect->RebuildActiveTabs(offers, packs, size > 1);
}
