#include "player/save/sections/ShopData.h"

#include "engine/reflect/Describe.h"
#include "town/shop/ShopController.h"

void ShopData::ShopItemData::Describe(engine::TypeBuilder<ShopItemData>& type)
{
    ENGINE_FIELDS(type, key, status);
}

void ShopData::Describe(engine::TypeBuilder<ShopData>& type)
{
    ENGINE_FIELDS(type, isAvailable, isShopFUEWatched, shopItems);
}

void ShopData::Update()
{
    if (!ShopController::HasInstance())
        return;
    const auto shop = ShopController::Instance();
    isAvailable = shop->isAvailable;
    isShopFUEWatched = shop->isShopFUEWatched;
    // A shop whose settings did not load knows no item, and must not wipe the records of what was bought.
    if (shop->shopItems.empty())
        return;
    // A locked item needs no record: it starts from its settings again.
    shopItems.clear();
    for (const Asset<ShopItem>& item : shop->shopItems)
        if (item->status != Shop::Status::locked)
            shopItems.push_back({item->key, item->status});
}

void ShopData::Apply()
{
    if (!ShopController::HasInstance())
        return;
    const auto shop = ShopController::Instance();
    shop->isAvailable = isAvailable;
    shop->isShopFUEWatched = isShopFUEWatched;
    // A save read again in a running game, such as the server's taken over the local one, brings its own purchases;
    // kept from the save before, they would be written over it at the next save.
    shop->RestoreStatuses(shopItems);
}
