#include "player/save/sections/ShopData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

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
    Pending();
}

void ShopData::Apply()
{
    Pending();
}
