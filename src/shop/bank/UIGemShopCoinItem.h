#pragma once

#include "core/Basics.h"
#include "engine/base/Enum.h"
#include "shop/deals/DailyDealsShopSettings.h"
#include "ui/UiFwd.h"

#include <optional>

/// A daily deal bought for coins: the free one of the day, a discount or a plain one.
class UIGemShopCoinItem : public Component {
public:
    ENGINE_NESTED_ENUM(ShopType, FreeDaily, Discount, Normal);

    static void Describe(TypeBuilder<UIGemShopCoinItem>& type);

    void UpdateDiscountProp(const DailyDealsShopSettingsDiscountItem& deal);
    void UpdateNormalProp(const DailyDealsShopSettingsItem& deal);
    void SwitchBgStyle(bool blue);
    void SwitchNameStyle(ShopType shopType, const std::string& shopName, const std::string& keyName);
    void SetPropNum(int num);
    void SetPrice(int num);
    void ShowFreeBoxCountDown();
    void HideFreeBoxTimeText();
    void OnButtonClick();

    Ref<SceneObject> ImageBlueBg, ImageYellow;
    std::vector<Ref<SceneObject>> packIcons;
    Ref<engine::Text> propNumBlue, propNumYellow, priceBlue, priceYellow;
    Ref<engine::Text> nameStyle1;
    Ref<engine::Image> nameStyle2;
    Ref<engine::Text> nameStyle3;
    /// The template sets it on the free deal's item.
    std::optional<DailyDealsShopSettingsFreeItem> freeItem;
    std::optional<DailyDealsShopSettingsDiscountItem> discountItem;
    std::optional<DailyDealsShopSettingsItem> propItem;
    bool hasGetToday = false;
    Ref<SceneObject> ClaimButton;
    Ref<engine::Text> textDesc;
    Ref<SceneObject> DisCountObj;
    Ref<engine::Text> textDiscount;
    Ref<SceneObject> FreeBoxNotReady, FreeBoxReady;
    Ref<engine::Text> FreeBoxTimeText;
};
