/*
 * Describes the shop's settings and looks up their packs by key, position or type. Searches by key
 * or type pass over empty entries and keep the order of the settings, while a position counts the
 * empty entries too.
 */
#include "town/shop/ShopPacksStorage.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ShopPacksStorage, engine::Resource);

void ShopPacksStorage::Describe(TypeBuilder<ShopPacksStorage>& type)
{
    ENGINE_FIELDS(type, shopFUEName, questIDToUnlockShop, isOn, packs);
}

Asset<ShopPack> ShopPacksStorage::GetShopPack(const std::string& packKey) const
{
    const auto found = std::ranges::find_if(packs, [&](const auto& pack) { return pack && pack->key == packKey; });
    return found == packs.end() ? nullptr : *found;
}

Asset<ShopPack> ShopPacksStorage::GetShopPack(int index) const
{
    // An index within range can still give null, when that entry is empty.
    return index >= 0 && index < Length() ? packs[index] : nullptr;
}

Asset<ShopPack> ShopPacksStorage::GetShopPack(ShopPackType type) const
{
    // When several packs share the type, the later ones are reached only through GetShopPacks.
    const auto found = std::ranges::find_if(packs, [&](const auto& pack) { return pack && pack->type == type; });
    return found == packs.end() ? nullptr : *found;
}

std::vector<Asset<ShopPack>> ShopPacksStorage::GetShopPacks(ShopPackType type) const
{
    // Stays empty, with no null entries, when no pack has the type.
    std::vector<Asset<ShopPack>> found;
    std::ranges::copy_if(packs, std::back_inserter(found),
                         [&](const auto& pack) { return pack && pack->type == type; });
    return found;
}
