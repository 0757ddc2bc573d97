/*
 * Builds the pack elements of the popup anew at each Init, even for the same offer. The base
 * OpenWindow calls the virtual Init, which stores the offer and look through the base and then
 * rebuilds the elements from them. The elements are copies of one prefab from the look, and pack
 * and place are matched by index.
 */
#include "shop/offers/popups/UICombinedSpecialOfferPopup.h"

#include "content/references/AssetReferences.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/popups/UISpecialOfferElement.h"
#include "ui/layout/UIElementPlacement.h"

ENGINE_TYPE(UICombinedSpecialOfferPopup, UIBaseSpecialOfferPopup);

using namespace engine;

void UICombinedSpecialOfferPopup::Describe(TypeBuilder<UICombinedSpecialOfferPopup>& type)
{
    ENGINE_FIELDS(type, _childOffersPlacement);
}

void UICombinedSpecialOfferPopup::OpenWindow(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    // Opening initialises, and that rebuilds the packs.
    UIBaseSpecialOfferPopup::OpenWindow(offer, std::move(asset));
}

void UICombinedSpecialOfferPopup::Init(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    UIBaseSpecialOfferPopup::Init(offer, std::move(asset));
    // Has to follow the base Init, which sets the offer and look read here; ahead of it, the packs
    // of the previous offer would be built.
    UpdateChildElements();
}

void UICombinedSpecialOfferPopup::UpdateChildElements()
{
    if (!_childOffersPlacement)
        return;
    for (const Ref<UISpecialOfferElement>& element : _elements)
        if (element)
            Destroy(element->Owner());
    // Emptied before the checks below, so an offer or look of another kind leaves no packs instead
    // of the previous ones.
    _elements.clear();
    const auto combined = std::dynamic_pointer_cast<CombinedSpecialOffer>(_specialOffer);
    const auto look = std::dynamic_pointer_cast<CombinedSpecialOfferSO>(_specialOfferSO);
    if (!combined || !look)
        return;
    const Ref<SceneObject> prefab = look->GetMiniPackElementPrefab();
    if (!prefab)
        return;
    for (int i = 0; i < std::ssize(combined->miniPacks); ++i) {
        // Packs beyond the last place get no element: with five packs and three places, packs 0 to
        // 2 are shown.
        if (i >= std::ssize(_childOffersPlacement->positions))
            break;
        const Ref<SceneObject> copy = Instantiate(prefab, _childOffersPlacement->GetPosition(i));
        copy->SetActive(true);
        AssetReferenceUtils::LoadAssets(copy);
        const Ref<UISpecialOfferElement> element = copy->GetComponent<UISpecialOfferElement>();
        if (!element) {
            Destroy(copy);
            continue;
        }
        element->SetParentPopup(this);
        element->SetMiniPack(_specialOffer, combined->miniPacks[i]);
        _elements.push_back(element);
    }
}
