#pragma once

#include "town/shop/ShopPack.h"
#include "town/shop/screens/UIShopItem.h"
#include "ui/containers/UIContainer.h"

/// The cards of the shop's strip, one for each item, kept by the item's key and used again by later fillings.
class UIShopItemContainer : public UIContainer<UIShopItem, Asset<ShopItem>> {
public:
    static void Describe(TypeBuilder<UIShopItemContainer>& type);

    std::string GetKey(const Asset<ShopItem>& origin) const override { return origin->key; }

    /// Shows a card for each item, in order, and hides the others.
    void UpdateContainer(const std::vector<Asset<ShopItem>>& items);
    /// The items of that pack type; nothing but hiding when the shop has none.
    void UpdateContainer(ShopPackType type);
    /// Hides every card.
    void UpdateContainer();
    /// A card was tapped.
    void OnChoise(const std::string& key, Ref<UIShopItem> card);

    /// Cards on a page; the strip sets it.
    int pageSize = UIShopItem::PAGE_SIZE;
    Ref<engine::Text> descriptionText;
    Ref<engine::RectTransform> rectTransform;
};
