/*
 * Shows an offer's discount on an icon, opens the offer on a tap and, in the timed variant, counts
 * down to its end. Setting the origin fills in the icon, and the timed one then starts or stops
 * its updater. A separate path comes from the offers controller: when its list callback runs, the
 * icon is shown or hidden by whether there are discount products. Each use of the controller
 * checks that it exists, as it is fetched anew every time.
 */
#include "shop/offers/sales/UISaleNotificationElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOffersController.h"
#include "shop/offers/popups/OfferViews.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UISaleNotificationElement, Component);
ENGINE_TYPE(UISaleNotificationWithTimeElement, UISaleNotificationElement);

using namespace engine;
using namespace OfferViews;

namespace {

std::shared_ptr<SpecialOffersController> Offers()
{
    return GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
}

} // namespace

void UISaleNotificationElement::Describe(TypeBuilder<UISaleNotificationElement>& type)
{
    ENGINE_FIELDS(type, _percentTextElement, _percentBarObj);
    ENGINE_METHODS(type, OnIconClick);
}

void UISaleNotificationWithTimeElement::Describe(TypeBuilder<UISaleNotificationWithTimeElement>& type)
{
    ENGINE_FIELDS(type, _timerUpdater, _timerTextElement);
    // A template's button binds the tap to the icon's own type.
    ENGINE_METHODS(type, OnIconClick);
}

void UISaleNotificationElement::OnStart()
{
    // The controller keeps one such callback: the icon that started last is the one refreshed.
    if (const auto offers = Offers())
        offers->AddOfferlistCallback([self = Ref(this)] {
            // The controller may hold this callback longer than the icon lives, so the reference
            // is tested before use.
            if (self)
                self->offerlistCallback();
        });
}

void UISaleNotificationElement::offerlistCallback()
{
    const auto offers = Offers();
    if (!offers)
        return;
    // The offers are set up before the question below, so that it is answered from the current
    // list.
    offers->InitDefaultOffers();
    // This asks for discount products in general, not for the icon's own offer.
    Owner()->SetActive(!offers->GetProductsByLocation(SpecialOfferLocation::Discount).empty());
}

void UISaleNotificationElement::OnOriginSet()
{
    UIObject::OnOriginSet();
    const auto& offer = Origin();
    if (!offer)
        return;
    // The text and the bar switch at the same point: Percent 0 gives an empty text and a hidden
    // bar, Percent 1 shows both.
    if (_percentTextElement)
        _percentTextElement->SetText(offer->Percent < 1 ? "" : offer->GetPercentText());
    Show(_percentBarObj, offer->Percent > 0);
}

void UISaleNotificationElement::OnIconClick()
{
    const auto offers = Offers();
    const auto& offer = Origin();
    if (!offers || !offer)
        return;
    const bool shown = offers->ShowSpecialOffer(offer, AskedBy::Player);
    // Outside the DefaultOrNoLives location a tap uses the icon up: it is hidden whether or not
    // the offer could be shown. With that location it stays, and only a failed show goes on to the
    // bank.
    if (offer->LocationFlags != SpecialOfferLocation::DefaultOrNoLives) {
        Owner()->SetActive(false);
        return;
    }
    if (shown)
        return;
    if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId)) {
        // The list is set to its start before the bank opens, not to where the player last left
        // it.
        if (bank->scrollRect)
            bank->scrollRect->SetCurrentImmediately(0);
        bank->OpenWindow();
    }
}

void UISaleNotificationWithTimeElement::OnOriginSet()
{
    // The discount is drawn first. Without an offer the timer part still runs and takes its else
    // branch, which stops the updater and hides the text.
    UISaleNotificationElement::OnOriginSet();
    UpdateTimerElemets();
}

void UISaleNotificationWithTimeElement::UpdateTimerElemets()
{
    const auto& offer = Origin();
    if (offer && offer->IsTimedOffer()) {
        // Switched on explicitly, because an untimed offer set earlier may have hidden it.
        if (_timerTextElement)
            _timerTextElement->Owner()->SetActive(true);
        if (_timerUpdater)
            _timerUpdater->StartUpdater([this] { UpdateTimerText(); }, 0);
        // Fills the text at once, without waiting for the first tick. An offer that has already
        // ended hides the icon here.
        UpdateTimerText();
    } else {
        if (_timerUpdater)
            _timerUpdater->StopUpdater();
        if (_timerTextElement)
            _timerTextElement->Owner()->SetActive(false);
    }
}

void UISaleNotificationWithTimeElement::UpdateTimerText()
{
    const auto& offer = Origin();
    if (!offer)
        return;
    // The end is looked for on every tick, so the icon goes when the offer does, whatever the scene. The controller
    // looks first: an offer that ends there turns the town to the next offer at once. One outside its timed list
    // still ends here.
    if (!offer->Expired && GameController::HasInstance())
        GameController::Instance()->UpdateTimedOffers();
    // Needed when the controller's pass did not mark this offer, or when there is no game
    // controller to ask.
    if (!offer->Expired)
        offer->RecalculateExpired();
    if (offer->Expired) {
        Owner()->SetActive(false);
        return;
    }
    // Without a countdown text the last one is left standing.
    if (const auto text = CountdownText(*offer))
        SetText(_timerTextElement, *text);
}
