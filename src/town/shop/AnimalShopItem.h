#pragma once

#include "town/shop/ShopItem.h"

/// An animal for the town. Buying one checks the price and plays its cutscene, whose actions do the rest.
class AnimalShopItem : public ShopItem {
public:
    static void Describe(TypeBuilder<AnimalShopItem>& type);
    static inline const ShopItemAttribute attribute{ShopItemAttribute::ANIMAL_SHOP_ITEM};

    void ShowCutsene() override;

    std::string LocalizedShopItemDescription() const override { return DescriptionText(); }
    std::string LocalizedBoughtText() const override;
};
