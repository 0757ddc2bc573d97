/*
 * Shows the first discount product in a pack view and buys it. Opening first needs a working
 * payment system; then the default offers are set up, once per popup, and the product is drawn.
 * The buy button asks for the first discount again instead of using a stored one.
 */
#include "shop/offers/sales/UISalePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "shop/bank/ProductViews.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffersController.h"

ENGINE_TYPE(UISalePopup, UIPopupWindow);

using namespace engine;

namespace {

std::shared_ptr<SpecialOffersController> Offers()
{
    return GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
}

} // namespace

void UISalePopup::Describe(TypeBuilder<UISalePopup>& type)
{
    ENGINE_FIELDS(type, uiPack);
    ENGINE_METHODS(type, OnButtonBuyNowClick, OnButtonCloseClick);
}

void UISalePopup::OpenPopup(const std::string& sourceTypeID, const std::string& sourceID)
{
    // Recorded before opening, so the source is in place by the time the player can press the buy
    // button.
    if (IapController::HasInstance()) {
        IapController::Instance()->refButton = sourceID;
        IapController::Instance()->refScene = sourceTypeID;
    }
    OpenPopup();
}

void UISalePopup::OpenPopup()
{
    if (!IapController::HasInstance() || !IapController::Instance()->TryInitializePaymentSystem()) {
        Log("connection lost, Sales will not popup");
        return;
    }
    UIPopupWindow::OpenPopup([](const PopupCallbackParameters&) {}, false);
    // The exchange returns the old flag, so only the first opening sets up the offers; InitProduct
    // below runs on each one.
    if (!std::exchange(_initialized, true))
        if (const auto offers = Offers())
            offers->InitDefaultOffers();
    InitProduct();
}

// Null both without a controller and without a discount product, so callers need a single check.
std::shared_ptr<ISpecialOfferProduct> UISalePopup::FirstDiscount()
{
    const auto offers = Offers();
    if (!offers)
        return nullptr;
    const auto products = offers->GetProductsByLocation(SpecialOfferLocation::Discount);
    return products.empty() ? nullptr : products.front();
}

void UISalePopup::InitProduct()
{
    // Without a discount the pack view is left as it is.
    if (const auto product = FirstDiscount())
        UpdateUIPack(product);
}

void UISalePopup::UpdateUIPack(const std::shared_ptr<ISpecialOfferProduct>& product)
{
    if (!uiPack || !product)
        return;
    uiPack->Owner()->SetActive(true);
    // The product comes first, since the two refreshes after it work on the pack's origin.
    uiPack->SetOrigin(product->GetIAPProduct());
    uiPack->OnUpdateData();
    uiPack->UpdateDiscount();
}

void UISalePopup::OnButtonBuyNowClick()
{
    if (const auto product = FirstDiscount()) {
        if (IapController::HasInstance())
            IapController::Instance()->BuyProductID(product->GetIAPProduct(), nullptr);
        // The popup stays open once the purchase is asked for; only a click with no discount to
        // buy falls through and closes it.
        return;
    }
    // Dropped before CloseWindow, so the callback is already gone when the window closes.
    _callback = nullptr;
    CloseWindow();
}

void UISalePopup::OnButtonCloseClick()
{
    _callback = nullptr;
    CloseWindow();
}
