/*
 * Fills the bank's two product lists, one from the booster offers and one from the products that
 * the purchase controller has available. Each list is filled by its first UpdateContainer call,
 * and later calls change nothing.
 */
#include "shop/bank/ProductContainers.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffersController.h"

ENGINE_TYPE(UIPacksContainer, Component);
ENGINE_TYPE(UIProductsContainer, Component);

void UIPacksContainer::Describe(TypeBuilder<UIPacksContainer>& type)
{
    DescribeContainer(type);
}

// A missing product gives an empty key instead of being dereferenced.
std::string UIPacksContainer::GetKey(const std::shared_ptr<IAPProduct>& origin) const
{
    return origin ? origin->Key : "";
}

std::string UIProductsContainer::GetKey(const std::shared_ptr<IAPProduct>& origin) const
{
    return origin ? origin->Key : "";
}

void UIPacksContainer::UpdateContainer()
{
    if (_initialized)
        return;
    // Set before the offers are looked up, so the first call settles the contents even if it adds
    // nothing.
    _initialized = true;
    const auto offers = GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
    if (!offers)
        return;
    // An offer without a purchasable product is passed over, as is a product already in the list.
    for (const auto& product : offers->GetProductsByLocation(SpecialOfferLocation::BankBoosters))
        if (const auto purchase = product->GetIAPProduct(); purchase && !Contains(purchase)) {
            Owner()->SetActive(true);
            Add(purchase);
        }
    // Covers packs that were in the list beforehand, for which the loop adds nothing.
    if (!IsEmpty())
        Owner()->SetActive(true);
}

void UIProductsContainer::Describe(TypeBuilder<UIProductsContainer>& type)
{
    DescribeContainer(type);
}

void UIProductsContainer::UpdateContainer()
{
    if (_initialized)
        return;
    _initialized = true;
    if (IapController::HasInstance())
        for (const auto& product : IapController::Instance()->GetAvaliableProducts())
            if (!Contains(product))
                Add(product);
}
