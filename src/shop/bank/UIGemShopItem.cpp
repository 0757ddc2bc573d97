#include "shop/bank/UIGemShopItem.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "shop/bank/ProductViews.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/ISpecialOfferProduct.h"

ENGINE_TYPE(UIGemShopItem, Component);

using namespace engine;

void UIGemShopItem::Describe(TypeBuilder<UIGemShopItem>& type)
{
    ENGINE_FIELDS(type, BestSellerKey, MostPopularKey, BestSeller, MostPopular, packIcons, coinImage, coinCount, price,
                  ObjCoinAwardRoot, CoinPos);
    ENGINE_METHODS(type, OnButtonClick);
}

void UIGemShopItem::UpdateUIPack(const std::shared_ptr<ISpecialOfferProduct>& offer)
{
    iapProduct = offer ? offer->GetIAPProduct() : nullptr;
    if (coinImage)
        coinImage->SetActive(false);
    for (const Ref<SceneObject>& icon : packIcons)
        if (icon)
            icon->SetActive(false);
    const std::string key = iapProduct ? iapProduct->Key : "";
    if (BestSeller)
        BestSeller->SetActive(key == BestSellerKey);
    if (MostPopular)
        MostPopular->SetActive(key == MostPopularKey);
    const auto icon =
        std::ranges::find_if(packIcons, [&](const Ref<SceneObject>& icon) { return icon && icon->Name() == key; });
    if (icon == packIcons.end() || !iapProduct) {
        Owner()->SetActive(false);
        return;
    }
    (*icon)->SetActive(true);
    FillTexts();
}

void UIGemShopItem::UpdateUIProduct(const std::shared_ptr<IAPProduct>& product)
{
    if (coinImage)
        coinImage->SetActive(true);
    if (ObjCoinAwardRoot && CoinPos)
        ObjCoinAwardRoot->SetLocalPosition(CoinPos->LocalPosition());
    iapProduct = product;
    for (const Ref<SceneObject>& icon : packIcons)
        if (icon)
            icon->SetActive(false);
    FillTexts();
}

void UIGemShopItem::FillTexts()
{
    if (!iapProduct)
        return;
    if (coinCount)
        coinCount->SetText(NumberTexts::Amount(iapProduct->GetTotalCoinsValue()));
    if (price)
        price->SetText(iapProduct->GetCurrency() + " " + iapProduct->GetPrice());
}

void UIGemShopItem::OnButtonClick()
{
    if (IapController::HasInstance())
        IapController::Instance()->BuyProductID(iapProduct, nullptr);
}
