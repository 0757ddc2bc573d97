#pragma once

#include "core/MonoSingleton.h"
#include "engine/data/OrderedMap.h"
#include "player/save/sections/ShopData.h"
#include "town/shop/BuildingShopItem.h"
#include "town/shop/ShopPack.h"

class ShopPacksStorage;

/// The decoration shop: every item of the settings "ShopSettings" with the status the save gives it, which items of
/// each pack type there are, and whether the player may use the shop. It opens locked items whose conditions hold
/// and records purchases.
class ShopController : public MonoSingleton<ShopController> {
public:
    using Items = std::vector<Asset<ShopItem>>;

    static void Describe(TypeBuilder<ShopController>& type);

    /// Takes the settings and sets up the items from them and the save.
    void Init() override;

    /// Null for a type that no pack has.
    const Items* GetShopItems(ShopPackType type) const;
    /// The same after the unlock check.
    const Items* GetAndCheckShopItems(ShopPackType type);
    /// Every locked item whose conditions all hold becomes buyable.
    void CheckShopItemsConditions();

    // The first item with the key gets the status; a key of no item changes nothing.

    void BuyShopItem(const std::string& itemKey) { SetShopItemStatus(itemKey, Shop::Status::bought); }
    void UnlockShopItem(const std::string& itemKey) { SetShopItemStatus(itemKey, Shop::Status::unlocked); }
    void SetShopItemStatus(const std::string& itemKey, Shop::Status status);
    /// Each item takes the status of its record, or that of its settings when it has none.
    void RestoreStatuses(const std::vector<ShopData::ShopItemData>& saved);

    std::string ShopFUEName() const;
    const Asset<ShopPacksStorage>& Storage() const { return shopPacksStorage; }
    const engine::OrderedMap<ShopPackType, Items>& ShopItemsByType() const { return shopItemsDictionary; }

    static constexpr char SettingsName[] = "ShopSettings";

    bool isAvailable = false;
    bool isOn = false;
    bool isShopFUEWatched = false;
    /// Pack by pack.
    Items shopItems;

private:
    void InitItems();
    static bool ConditionsHold(const ShopItem& item);

    Asset<ShopPacksStorage> shopPacksStorage;
    engine::OrderedMap<ShopPackType, Items> shopItemsDictionary;
};
