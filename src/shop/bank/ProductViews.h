#pragma once

#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

#include <memory>

class IAPProduct;
class StoreSpecialOffer;
class UIUpdater;

/// The struck-through old price, the new price and the percent of a discount.
class UIProductDiscount : public Component {
public:
    static void Describe(TypeBuilder<UIProductDiscount>& type);

    void SetDiscount(const StoreSpecialOffer& specialOffer);

    Ref<engine::Text> _discountTextElement, _oldPriceTextElement, _newPriceTextElement;
};

/// A booster pack in a list: its picture, coins, price, badges, discount and, for the first pack, a countdown.
class UIPack : public UIObject<std::shared_ptr<IAPProduct>> {
public:
    static void Describe(TypeBuilder<UIPack>& type);

    void OnUpdateData() { OnOriginSet(); }
    void UpdateDiscount();
    void OnUpdateDiscountData() { UpdateDiscount(); }
    void OnButtonClick();

    Ref<SceneObject> BestSeller, MostPopular;
    std::string BestSellerKey, MostPopularKey;
    Ref<engine::Text> coinsTextElement, priceTextElement;
    /// Each named by the product key it stands for.
    std::vector<Ref<SceneObject>> icons;
    Ref<SceneObject> IconRoot;
    Ref<UIProductDiscount> _productDiscount;
    Ref<SceneObject> countDownTrans, _timerElement;
    Ref<UIUpdater> _timerUpdater;
    Ref<engine::Text> _timerTextElement;

protected:
    void OnOriginSet() override;

private:
    void UpdateTimerElemets();
    void UpdateTimerText();

    std::shared_ptr<StoreSpecialOffer> _storeSpecialOffer, _dicountSpecialOffer;
};

/// A coin product in a list, with the discount of the bank offer that stands in for it.
class UIProduct : public UIObject<std::shared_ptr<IAPProduct>> {
public:
    static void Describe(TypeBuilder<UIProduct>& type);

    void OnUpdateData() { OnOriginSet(); }
    void UpdateDiscount();
    void OnButtonClick();

    Ref<engine::Text> coinsTextElement, priceTextElement;
    Ref<UIProductDiscount> _productDiscount;
    Ref<SceneObject> noAdd;

protected:
    void OnOriginSet() override;

private:
    std::shared_ptr<StoreSpecialOffer> _storeSpecialOffer;
};

namespace ShopTexts {
/// "10 000", as the game writes every number.
std::string Coins(int amount);
/// The currency, a blank and the price in its shortest form; a price that is no number shows as 0.
std::string Price(const IAPProduct& product);
/// "hh:mm:ss" within a day, else the days and hours.
std::string Countdown(int seconds);
} // namespace ShopTexts
