#pragma once

#include "player/gifts/GiftNode.h"

/// A deal for coins: gift nodes times `num`, for `price` coins.
struct DailyDealsShopSettingsItem {
    static void Describe(engine::TypeBuilder<DailyDealsShopSettingsItem>& type);

    /// Grants every gift in order; a kind that is no reward is left out.
    void ApplyReward() const;

    std::string name;
    std::vector<engine::Asset<GiftNode>> listGiftNode;
    int price = 0;
    int num = 1;
};

/// When the free deal is meant to be offered.
struct DailyDealsShopSettingsFreeItemTimeSetting {
    static void Describe(engine::TypeBuilder<DailyDealsShopSettingsFreeItemTimeSetting>& type);

    int minLevel = 0;
    int maxLevel = 0;
    std::vector<int> openDayOfWeek;
};

/// The free deal, which grants one of its gifts at random.
struct DailyDealsShopSettingsFreeItem {
    static void Describe(engine::TypeBuilder<DailyDealsShopSettingsFreeItem>& type);

    /// Grants the gift at `index`, times `num`.
    void ApplyReward(int index) const;

    std::string name;
    std::string desc;
    std::vector<engine::Asset<GiftNode>> listGiftNode;
    std::vector<DailyDealsShopSettingsFreeItemTimeSetting> listTimeSetting;
    int num = 1;
};

/// A deal at a discount, shown as a fraction off.
struct DailyDealsShopSettingsDiscountItem {
    static void Describe(engine::TypeBuilder<DailyDealsShopSettingsDiscountItem>& type);

    void ApplyReward() const;

    std::string name;
    std::vector<engine::Asset<GiftNode>> listGiftNode;
    int price = 0;
    float discount = 0;
    int num = 1;
};

/// The deals of the day.
class DailyDealsShopSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<DailyDealsShopSettings>& type);

    DailyDealsShopSettingsFreeItem freeItem;
    std::vector<DailyDealsShopSettingsDiscountItem> discountItem;
    std::vector<DailyDealsShopSettingsItem> listItems;
};
