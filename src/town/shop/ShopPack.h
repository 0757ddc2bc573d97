#pragma once

#include "core/Basics.h"

class ShopItem;

/// What a pack of the decoration shop holds; each is the subject of one tab.
ENGINE_ENUM(ShopPackType, Animals, Buildings, Skins);

/// The items of one kind that the shop offers, in order.
class ShopPack : public engine::Resource {
public:
    static void Describe(TypeBuilder<ShopPack>& type);

    int Length() const { return static_cast<int>(shopItems.size()); }
    /// The first with that key; null when none.
    Asset<ShopItem> GetShopItem(const std::string& itemKey) const;
    /// Null past the end.
    Asset<ShopItem> GetShopItem(int index) const;

    std::string key;
    ShopPackType type = ShopPackType::Animals;
    std::vector<Asset<ShopItem>> shopItems;
};
