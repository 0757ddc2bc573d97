#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"

/// The price and unlock level of one kind of booster.
struct BoosterItem {
    static void Describe(TypeBuilder<BoosterItem>& builder);

    /// The price of a purchase step; steps past the list cost as much as its last.
    int Price(int index) const;
    int Length() const { return static_cast<int>(discount.size()); }

    // For editors: these keep `discount` and `price` the same length.
    void IncreaseCapacity();
    void RemoveAt(int index);
    void RemoveLast() { RemoveAt(Length() - 1); }

    /// Names the icon's template for `ResourceManager::GetAssetByReference`; empty for none.
    std::string prefabReference;
    BoosterType type{};
    int minMatch3Level = 0;
    /// Whether reaching `minMatch3Level` grants and announces the kind.
    bool autoReward = false;
    std::vector<int> discount;
    std::vector<int> price;
    SoftCurrencyType priceCurrencyType = SoftCurrencyType::Coins;
    std::string descSheetTitle;
    std::string descTextKey;
};

/// The prices and unlock levels of all boosters. Of two items of a kind the first counts.
class BoostersSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<BoostersSettings>& type);

    BoostersSettings();

    /// Null for a kind that is not listed.
    const BoosterItem* GetBoosterItem(BoosterType type) const;
    int GetBoosterPrice(BoosterType type) const;
    int GetBoosterMinMatch3Level(BoosterType type) const;
    SoftCurrencyType GetBoosterPriceSoftCurrencyType(BoosterType type) const;
    /// Whether a kind is granted at exactly this level, and which.
    bool IsNewBoosterUnlocked(int currentLevel, BoosterType& type) const;

    std::vector<BoosterItem> boosterItems;
};
