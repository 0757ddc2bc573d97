#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

#include <memory>

class IAPProduct;
class ISpecialOfferProduct;

/// A coin product or booster pack as a single tile.
class UIGemShopItem : public Component {
public:
    static void Describe(TypeBuilder<UIGemShopItem>& type);

    void UpdateUIPack(const std::shared_ptr<ISpecialOfferProduct>& specialOfferProduct);
    void UpdateUIProduct(const std::shared_ptr<IAPProduct>& product);
    void OnButtonClick();

    std::string BestSellerKey, MostPopularKey;
    Ref<SceneObject> BestSeller, MostPopular;
    std::vector<Ref<SceneObject>> packIcons;
    Ref<SceneObject> coinImage;
    Ref<engine::Text> coinCount, price;
    std::shared_ptr<IAPProduct> iapProduct;
    Ref<SceneObject> ObjCoinAwardRoot, CoinPos;

private:
    void FillTexts();
};
