/*
 * Gathers the items of the settings' packs into one flat list and one list per pack type. Both
 * hold the same item assets, so a status set through one is seen in the other. Init has to run
 * first: it loads the settings, fills the lists and then lays the saved statuses over the items.
 * After that, locked items open when a caller asks for the condition check, and a status can be
 * set by item key.
 */
#include "town/shop/ShopController.h"

#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "town/shop/ShopPacksStorage.h"

ENGINE_TYPE(ShopController, Component);

void ShopController::Describe(TypeBuilder<ShopController>& type)
{
    ENGINE_FIELDS(type, isAvailable, isOn, isShopFUEWatched);
}

void ShopController::Init()
{
    MonoSingleton::Init();
    shopPacksStorage = AssetBundlesLoader::GetShopSettings("", SettingsName);
    // Without settings the lists stay empty, so lookups by type give null and a status set by key
    // finds no item.
    if (!shopPacksStorage) {
        engine::LogWarning("The shop has no settings {}", SettingsName);
        return;
    }
    isOn = shopPacksStorage->isOn;
    InitItems();
}

void ShopController::InitItems()
{
    for (const Asset<ShopPack>& pack : shopPacksStorage->packs) {
        if (!pack)
            continue;
        // The entry is made even for a pack without items, so GetShopItems then gives an empty
        // list and not null. Packs of the same type share one entry, their items joined in pack
        // order.
        Items& ofType = shopItemsDictionary[pack->type];
        for (const Asset<ShopItem>& item : Items(pack->shopItems)) {
            if (!item)
                continue;
            shopItems.push_back(item);
            ofType.push_back(item);
        }
    }
    // The items must be in the list by now, since RestoreStatuses only walks shopItems. Without a
    // storage controller the empty record list puts each item on its settings status.
    if (StorageController::HasInstance())
        RestoreStatuses(StorageController::Instance()->Data().shopData.shopItems);
    else
        RestoreStatuses({});
}

void ShopController::RestoreStatuses(const std::vector<ShopData::ShopItemData>& saved)
{
    for (const Asset<ShopItem>& item : shopItems) {
        const auto record = std::ranges::find(saved, item->key, &ShopData::ShopItemData::key);
        // The live status is overwritten either way: an item unlocked since then but missing from
        // the records falls back to serializedStatus.
        item->status = record != saved.end() ? record->status : item->serializedStatus;
    }
}

const ShopController::Items* ShopController::GetShopItems(ShopPackType type) const
{
    const auto found = shopItemsDictionary.find(type);
    return found == shopItemsDictionary.end() ? nullptr : &found->second;
}

const ShopController::Items* ShopController::GetAndCheckShopItems(ShopPackType type)
{
    // The check comes first so that the returned items already carry their new statuses.
    CheckShopItemsConditions();
    return GetShopItems(type);
}

void ShopController::CheckShopItemsConditions()
{
    // Items that are unlocked or bought are passed over, so this check never takes a status back.
    for (const Asset<ShopItem>& item : shopItems)
        if (item->status == Shop::Status::locked && ConditionsHold(*item))
            item->status = Shop::Status::unlocked;
}

bool ShopController::ConditionsHold(const ShopItem& item)
{
    // Every condition is brought up to date, also after one fails. An empty entry asks for nothing; a node that yields
    // no condition cannot be met.
    bool hold = true;
    // With no conditions the loop leaves hold true, so a locked item without any opens at the
    // first check.
    for (const Asset<ConditionNode>& node : item.conditions) {
        if (!node)
            continue;
        const auto condition = node->GetCondition();
        if (!condition) {
            hold = false;
            continue;
        }
        condition->Update();
        hold = condition->GetState() && hold;
    }
    return hold;
}

void ShopController::SetShopItemStatus(const std::string& itemKey, Shop::Status status)
{
    const auto found = std::ranges::find(shopItems, itemKey, [](const Asset<ShopItem>& item) { return item->key; });
    if (found != shopItems.end())
        (*found)->status = status;
}

std::string ShopController::ShopFUEName() const
{
    return shopPacksStorage ? shopPacksStorage->shopFUEName : std::string();
}
