#pragma once

#include "town/shop/ShopPack.h"

/// The decoration shop's settings: the asset "ShopSettings".
class ShopPacksStorage : public engine::Resource {
public:
    static void Describe(TypeBuilder<ShopPacksStorage>& type);

    int Length() const { return static_cast<int>(packs.size()); }
    /// Null when none has that key.
    Asset<ShopPack> GetShopPack(const std::string& packKey) const;
    /// Null past the end.
    Asset<ShopPack> GetShopPack(int index) const;
    /// The first of that type; null when none.
    Asset<ShopPack> GetShopPack(ShopPackType type) const;
    std::vector<Asset<ShopPack>> GetShopPacks(ShopPackType type) const;
    const std::vector<Asset<ShopPack>>& GetAllShopPacks() const { return packs; }

    /// The tutorial step that opens the shop.
    std::string shopFUEName = "open_shop";
    /// Not read by the game.
    std::string questIDToUnlockShop;
    /// Whether this build has the shop.
    bool isOn = false;
    std::vector<Asset<ShopPack>> packs;
};
