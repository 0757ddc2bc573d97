/*
 * Declares the stored form of the shop: its two flags and a status for each recorded item, found
 * by key.
 */
#pragma once

#include "player/save/BaseData.h"
#include "town/shop/ShopStatus.h"

/// The save's record of the decoration shop.
class ShopData : public BaseData {
public:
    struct ShopItemData {
        static void Describe(engine::TypeBuilder<ShopItemData>& type);

        std::string key;
        Shop::Status status{};
    };

    static void Describe(engine::TypeBuilder<ShopData>& type);

    void Update() override;
    void Apply() override;

    bool isAvailable = false;
    bool isShopFUEWatched = false;
    // Holds no locked items after an Update from a loaded shop; a missing key therefore means
    // locked.
    std::vector<ShopItemData> shopItems;
};
