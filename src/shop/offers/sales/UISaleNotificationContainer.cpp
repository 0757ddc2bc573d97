/*
 * Keeps one sale icon per offer, keyed by the offer's Id, and shows or hides it. ShowNotification
 * makes an icon through Add the first time and switches the kept one on again later. GetInstance
 * copies the prefab that the offer's asset names, and Add puts the copy under the root, gives it
 * its offer and registers it.
 */
#include "shop/offers/sales/UISaleNotificationContainer.h"

#include "content/references/AssetReferences.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/SpecialOffersController.h"

ENGINE_TYPE(UISaleNotificationContainer, Component);

using namespace engine;

void UISaleNotificationContainer::Describe(TypeBuilder<UISaleNotificationContainer>& type)
{
    // Each icon comes from the template that its offer's look names, so there is no template of the container's own.
    type.Field("elementsRoot", &UISaleNotificationContainer::elementsRoot, FieldUse::Required);
}

void UISaleNotificationContainer::ShowNotification(const std::shared_ptr<SpecialOffer>& offer)
{
    Log("sales-- ShowNotification");
    if (!offer)
        return;
    // Add runs only when the offer has no icon yet. If it can't make one, the method ends here,
    // since the next line uses the icon found without a check.
    if (!Contains(offer) && !Add(offer))
        return;
    GetByOrigin(offer)->Owner()->SetActive(true);
}

Ref<UISaleNotificationElement> UISaleNotificationContainer::Add(const std::shared_ptr<SpecialOffer>& offer)
{
    Log("sales-- UISaleNotificationElement Add");
    const Ref<UISaleNotificationElement> element = GetInstance(offer);
    if (!element)
        return {};
    element->Owner()->SetActive(true);
    element->Owner()->SetParent(elementsRoot, Keep::Local);
    // Giving the icon its offer is what fills in its discount and, on a timed icon, starts the
    // countdown.
    element->SetOrigin(offer);
    AddToElemens(GetKey(offer), element);
    // The newest comes first.
    element->Owner()->SetAsFirstSibling();
    return element;
}

void UISaleNotificationContainer::HideNotification()
{
    Log("sales--HideNotification");
    // The icons are only switched off and stay registered, so showing an offer again needs no new
    // copy.
    Foreach([](Ref<UISaleNotificationElement> element) {
        if (element)
            element->Owner()->SetActive(false);
    });
}

std::string UISaleNotificationContainer::GetKey(const std::shared_ptr<SpecialOffer>& offer) const
{
    // Two offer objects with the same Id share one icon.
    return offer ? offer->Id : "";
}

Ref<UISaleNotificationElement> UISaleNotificationContainer::GetInstance(const std::shared_ptr<SpecialOffer>& offer)
{
    Log("{} sales notification origin = {}", Type().Name(), offer ? offer->Id : "none");
    const auto offers = GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
    const auto look = offers && offer ? offers->GetSpecialOfferSO(*offer) : nullptr;
    const Ref<SceneObject> prefab = look ? look->GetNotificationElementPrefab() : nullptr;
    if (!prefab) {
        Log("sales-- no sale icon for {}", offer ? offer->Id : "none");
        return {};
    }
    const Ref<SceneObject> copy = Instantiate(prefab);
    const Ref<UISaleNotificationElement> element = copy->GetComponent<UISaleNotificationElement>();
    // A prefab without the icon component is of no use here; its copy is destroyed so that it
    // isn't left behind in the scene.
    if (!element) {
        Destroy(copy);
        return {};
    }
    // Done after the check, so assets are loaded only for a copy that is kept.
    AssetReferenceUtils::LoadAssets(copy);
    return element;
}
