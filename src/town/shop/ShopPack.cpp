/*
 * Describes a pack to the settings loader and finds its items by key or by position, giving null
 * when there is no match.
 */
#include "town/shop/ShopPack.h"

#include "engine/reflect/Describe.h"
#include "town/shop/ShopItem.h"

ENGINE_TYPE(ShopPack, engine::Resource);

void ShopPack::Describe(TypeBuilder<ShopPack>& type)
{
    // "type" names the kind of asset in a settings file.
    type.Field("key", &ShopPack::key).Field("packType", &ShopPack::type).Field("shopItems", &ShopPack::shopItems);
}

Asset<ShopItem> ShopPack::GetShopItem(const std::string& itemKey) const
{
    // Empty entries are passed over before their key is read.
    const auto found = std::ranges::find_if(shopItems, [&](const auto& item) { return item && item->key == itemKey; });
    return found == shopItems.end() ? nullptr : *found;
}

Asset<ShopItem> ShopPack::GetShopItem(int index) const
{
    // With three items, 0 to 2 are valid; -1 and 3 give null.
    return index >= 0 && index < Length() ? shopItems[index] : nullptr;
}
