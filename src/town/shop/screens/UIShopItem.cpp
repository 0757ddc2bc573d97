/*
 * Draws one shop card from its item. Setting the item or its place on the page leads to Redraw,
 * which hides all three faces, shows the one for the item's status and then fills in the price
 * buttons or the bought button. The card holds a copy of the status, so a change on the item shows
 * only after the next redraw. Presses go straight to the item, while a tap on the card goes to the
 * container for the description.
 */
#include "town/shop/screens/UIShopItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "town/shop/screens/UIShopItemContainer.h"
#include "town/shop/screens/UIShopStatus.h"
#include "ui/widgets/UIPrice.h"

ENGINE_TYPE(UIShopItem, Component);

void UIShopItem::Describe(TypeBuilder<UIShopItem>& type)
{
    ENGINE_REQUIRED(type, lockedStatus, unlockedStatus, boughtStatus, boughtButton, boughtButtonText, sideUnlocked,
                    sideLocked, middleUnlocked, middleLocked);
    ENGINE_FIELDS(type, parentContainer, prices, status, num);
    ENGINE_METHODS(type, OnChoise);
}

void UIShopItem::OnChoise()
{
    if (_origin && parentContainer)
        parentContainer->OnChoise(_origin->key, Ref(this));
}

void UIShopItem::SetBackAndUpdate(int number)
{
    num = number;
    Redraw();
}

void UIShopItem::Redraw()
{
    // All faces go off first, so the face of an earlier status cannot stay visible beside the new
    // one; a card without an item shows none.
    for (const auto& face : {lockedStatus, unlockedStatus, boughtStatus})
        face->Disable();
    if (!_origin)
        return;
    status = _origin->status;
    const Ref<UIShopStatus> face = FaceOf(status);
    // The face must be shown before its background is set only in the sense that both use the same
    // status, copied just above.
    face->SetStatus(status, _origin->GetIconPrefab());
    SetBack(*face);
    if (status == Shop::Status::unlocked)
        SetPrices();
    else if (status == Shop::Status::bought)
        SetBoughtButton();
}

Ref<UIShopStatus> UIShopItem::FaceOf(Shop::Status shown) const
{
    switch (shown) {
    case Shop::Status::locked: return lockedStatus;
    case Shop::Status::bought: return boughtStatus;
    default: return unlockedStatus;
    }
}

void UIShopItem::SetBack(UIShopStatus& face) const
{
    // With three cards to a page, number 0 is the left side, 1 the middle and 2 the right side.
    const bool last = num + 1 == PAGE_SIZE;
    const bool side = num == 0 || last;
    const bool bought = status == Shop::Status::bought;
    // Only a bought item gets the "unlocked" sprites; one that can be bought shares the "locked"
    // sprites with a locked one.
    face.back->SetSprite(side ? (bought ? sideUnlocked : sideLocked) : (bought ? middleUnlocked : middleLocked));
    // The last card reuses the side sprite, flipped by the scale of -1. The other cards set the
    // scale back to 1, since a reused card may have been last before.
    face.back->Owner()->SetLocalScale(last ? Vec3(-1, 1, 1) : Vec3(1));
}

void UIShopItem::SetPrices()
{
    for (size_t i = 0; i < prices.size(); ++i) {
        const Ref<UIPrice> button = prices[i];
        // An item with one price on a card with three buttons hides the second and third. Prices
        // beyond the number of buttons are not shown.
        if (_origin->prices.size() < i + 1) {
            button->Owner()->SetActive(false);
            continue;
        }
        // Redraw runs repeatedly on the same buttons; without clearing, one press would call Buy
        // once for each earlier drawing.
        button->button->onClick.Clear();
        button->Owner()->SetActive(true);
        button->Refresh(_origin->prices[i]);
        // The handler holds its own copy of the price, so a press buys at the price the button was
        // drawn with.
        button->button->onClick.Add(this, [item = _origin, price = _origin->prices[i]] { item->Buy(price); });
    }
}

void UIShopItem::SetBoughtButton()
{
    boughtButtonText->SetText(_origin->LocalizedBoughtText());
    boughtButton->onClick.Clear();
    boughtButton->onClick.Add(this, [item = _origin] { item->BoughtAction(); });
}
