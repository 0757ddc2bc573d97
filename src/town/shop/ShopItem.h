#pragma once

#include "core/Basics.h"
#include "player/Price.h"
#include "town/shop/ShopStatus.h"
#include "ui/windows/PopupCallbackParameters.h"

class BasePack;
class ConditionNode;

/// The group under which a kind of shop item is offered to the designers.
struct ShopItemAttribute {
    static constexpr char ANIMAL_SHOP_ITEM[] = "Animal";
    static constexpr char BUILDING_SHOP_ITEM[] = "Building";

    std::string groupName;
};

/// Something that the decoration shop sells, as a settings asset. Its status lives on the asset: the shop controller
/// sets it from the save when it starts, and purchases, the story and the tutorial change it.
class ShopItem : public engine::Resource {
public:
    static void Describe(TypeBuilder<ShopItem>& type);

    // What buying does; each kind fills in its own steps.

    virtual void ShowCutsene() {}
    virtual void ShowPopup() {}
    virtual void TrackItem() {}
    /// From a price button; a bought item is not sold again. Without enough of the price's currency the bank shop
    /// opens; otherwise the price is kept and the item's cutscene, confirmation and report follow.
    virtual void Buy(const Price& price);
    /// The player's answer to the confirmation.
    virtual void OnChoise(PopupCallbackType type);
    /// Pays the kept price and, when that works, marks the item bought, grants the gift pack and saves.
    virtual void Complete();
    virtual void Cancel() {}
    /// The bought button of the item's card.
    virtual void BoughtAction() {}

    /// The object that pictures the item; the card shows a copy of it. Empty when it is missing.
    virtual Ref<SceneObject> GetIconPrefab() const;
    /// The gift pack granted on purchase; null when there is none.
    virtual Asset<BasePack> GetPack() const;

    virtual std::string LocalizedShopItemDescription() const { return {}; }
    virtual std::string LocalizedBoughtText() const { return {}; }

    /// The price of the purchase under way.
    const Price& ChosenPrice() const { return m_Price; }

    std::string key;
    std::vector<Price> prices;
    std::string giftPackName;
    /// The status before any save.
    Shop::Status serializedStatus = Shop::Status::locked;
    std::string cutsceneObjectName;
    /// The live status.
    Shop::Status status = Shop::Status::locked;
    std::string iconPrefabPath;
    std::string iconPrefabBundleName;
    std::vector<Asset<ConditionNode>> conditions;

protected:
    /// Pays the kept price and when that works marks the item bought and grants the gift pack, then saves;
    /// false, with nothing changed, when the player no longer has the price.
    bool Pay();
    /// The text of the item's description.
    std::string DescriptionText() const;

    Price m_Price;
};
