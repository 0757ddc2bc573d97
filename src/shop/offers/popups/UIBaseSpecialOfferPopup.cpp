#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIBaseSpecialOfferPopup, UISimpleWindow);

using namespace engine;

namespace {

std::shared_ptr<SpecialOffersController> Offers()
{
    return GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
}

Ref<UIBankShopPopup> Bank()
{
    return UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
}

} // namespace

void UIBaseSpecialOfferPopup::Describe(TypeBuilder<UIBaseSpecialOfferPopup>& type)
{
    ENGINE_FIELDS(type, _titleTextElement, _descriptionTextElement);
    ENGINE_METHODS(type, OnBuyButtonClick);
}

void UIBaseSpecialOfferPopup::Init(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    _specialOffer = offer;
    _specialOfferSO = std::move(asset);
    init = true;
    UpdateElements();
}

void UIBaseSpecialOfferPopup::OpenWindow(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    Init(offer, std::move(asset));
    if (offer && offer->LocationFlags == SpecialOfferLocation::DefaultOrNoLives) {
        // The tab opens at once and is seen only within its bank, so the bank opens at once too: queued behind
        // other windows, it would leave the tab open unseen and the player with nothing to close.
        if (const auto bank = Bank(); bank && !bank->IsWindowVisible())
            bank->OpenWindow();
        OpenWindow();
    } else if (!IsWindowVisible()) {
        // One that is up already stays as it is, and is not queued to open a second time after its close.
        OpenWindowInQueue();
    }
}

void UIBaseSpecialOfferPopup::OpenWindow()
{
    UISimpleWindow::OpenWindow();
    if (const auto offers = Offers())
        offers->ReportSpecialOfferWindowStateChange(true);
}

void UIBaseSpecialOfferPopup::UpdateElements()
{
    if (!_specialOffer || !_specialOfferSO)
        return;
    if (!_specialOffer->IsAvailableOnLocation(_specialOffer->LocationFlags))
        CloseWindow();
    if (_titleTextElement)
        _titleTextElement->SetText(_specialOfferSO->GetLocalizedTitleText());
    if (_descriptionTextElement)
        _descriptionTextElement->SetText(_specialOfferSO->GetLocalizedDescriptionText());
}

void UIBaseSpecialOfferPopup::OnLanguageSwitch()
{
    if (init)
        UpdateElements();
}

void UIBaseSpecialOfferPopup::OnBuyButtonClick()
{
    if (_specialOffer)
        _specialOffer->Use();
}

void UIBaseSpecialOfferPopup::CloseWindow()
{
    if (callback)
        std::exchange(callback, nullptr)();
    if (!_specialOffer)
        return;
    // Only a popup that was up has anything to report; a closed one that finds its offer gone stays quiet, so
    // that it does not speak for another offer's popup that is open.
    const bool wasOpen = IsWindowVisible();
    if (_specialOffer->LocationFlags == SpecialOfferLocation::DefaultOrNoLives) {
        // A bank tab stays for as long as its offer may be bought again.
        if (!_specialOffer->OneTimePurchase)
            return;
        UISimpleWindow::CloseWindow();
        if (const Ref<SceneObject> tab = Owner()->Parent())
            tab->SetActive(false);
        if (const auto bank = Bank(); bank && bank->scrollRect)
            bank->scrollRect->Init();
    } else {
        UISimpleWindow::CloseWindow();
    }
    if (wasOpen)
        if (const auto offers = Offers())
            offers->ReportSpecialOfferWindowStateChange(false, _specialOffer.get());
}
