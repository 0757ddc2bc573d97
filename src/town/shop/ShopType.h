#pragma once

#include "town/shop/ShopPack.h"

/// A tab of the shop: one pack type, with its texts.
struct ShopType {
    std::string LocalizedShopTypeName() const { return Text(".Name"); }
    std::string UnavailableShopTypeName() const { return Text(".UnavailableName"); }
    std::string LocalizedShopTypeDescription() const { return Text(".Description"); }
    /// The type's name, which keys its tab.
    std::string Key() const { return engine::EnumName(shopType); }

    ShopPackType shopType = ShopPackType::Animals;

private:
    std::string Text(const std::string& suffix) const;
};
