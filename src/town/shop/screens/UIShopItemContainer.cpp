/*
 * Keeps the shop's cards and matches them to a list of items. Each filling hides all cards, then
 * finds or adds a card for each item, shows it, moves it to the end and tells it its place on the
 * page. Cards left over from other lists stay hidden, ready for their items to return. A tapped
 * card reports back here, and its item's text goes to the shared description line.
 */
#include "town/shop/screens/UIShopItemContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/shop/ShopController.h"

ENGINE_TYPE(UIShopItemContainer, Component);

void UIShopItemContainer::Describe(TypeBuilder<UIShopItemContainer>& type)
{
    DescribeContainer(type);
    ENGINE_FIELDS(type, pageSize, descriptionText, rectTransform);
}

void UIShopItemContainer::UpdateContainer(const std::vector<Asset<ShopItem>>& items)
{
    UpdateContainer();
    const int perPage = std::max(pageSize, 1);
    for (size_t i = 0; i < items.size(); ++i) {
        // The item must not be null, because GetKey reads its key; ShopController leaves empty
        // entries out of its lists.
        const Asset<ShopItem>& item = items[i];
        const Ref<UIShopItem> card = Contains(item) ? GetByOrigin(item) : Add(item);
        card->Owner()->SetActive(true);
        // The band shows the cards in the items' order.
        card->Owner()->SetAsLastSibling();
        card->parentContainer = Ref(this);
        // The place starts again on each page: with 3 cards to a page, item 4 gets 4 % 3 = 1, the
        // middle. This comes after the origin is set, so the card redraws with the right
        // background.
        card->SetBackAndUpdate(static_cast<int>(i) % perPage);
    }
}

void UIShopItemContainer::UpdateContainer(ShopPackType type)
{
    const auto shop = ShopController::Instance();
    const auto* items = shop ? shop->GetShopItems(type) : nullptr;
    if (items)
        UpdateContainer(*items);
    else
        UpdateContainer();
}

void UIShopItemContainer::UpdateContainer()
{
    // Inactive children are included, so cards already hidden are simply switched off again.
    for (const Ref<UIShopItem>& card : elementsRoot->GetComponentsInChildren<UIShopItem>(engine::Inactive::Include))
        card->Owner()->SetActive(false);
}

void UIShopItemContainer::OnChoise(const std::string& /*key*/, Ref<UIShopItem> card)
{
    // A card without an item leaves the last description standing.
    if (descriptionText && card && card->Origin())
        descriptionText->SetText(card->Origin()->LocalizedShopItemDescription());
}
