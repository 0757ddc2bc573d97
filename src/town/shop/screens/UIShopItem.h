#pragma once

#include "town/shop/ShopItem.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

class UIPrice;
class UIShopItemContainer;
class UIShopStatus;

/// A card of the shop's strip: the item's picture on the face of its status, with a button for each price while it
/// can be bought and a "bought" button once it is. The cards of a page join into one band: the first and the last
/// have rounded sides, the last one mirrored.
class UIShopItem : public UIObject<Asset<ShopItem>> {
public:
    static void Describe(TypeBuilder<UIShopItem>& type);

    static constexpr int PAGE_SIZE = 3;

    /// A tap on the card: the description line tells of the item.
    void OnChoise();
    /// The card's place on its page, from 0; redraws it.
    void SetBackAndUpdate(int number);

    Ref<UIShopItemContainer> parentContainer;
    std::vector<Ref<UIPrice>> prices;
    Shop::Status status = Shop::Status::unlocked;
    Ref<UIShopStatus> lockedStatus;
    Ref<UIShopStatus> unlockedStatus;
    Ref<UIShopStatus> boughtStatus;
    Ref<engine::Button> boughtButton;
    Ref<engine::Text> boughtButtonText;
    Asset<engine::Sprite> sideUnlocked;
    Asset<engine::Sprite> sideLocked;
    Asset<engine::Sprite> middleUnlocked;
    Asset<engine::Sprite> middleLocked;
    int num = 0;

protected:
    void OnOriginSet() override { Redraw(); }

private:
    void Redraw();
    Ref<UIShopStatus> FaceOf(Shop::Status shown) const;
    void SetBack(UIShopStatus& face) const;
    void SetPrices();
    void SetBoughtButton();
};
