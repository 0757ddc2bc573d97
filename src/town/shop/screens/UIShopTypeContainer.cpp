/*
 * Fills the shop's row of tabs, one for each pack type in the controller, and shows the items of
 * the chosen tab. UpdateContainer makes the missing tabs, then chooses the first one or, on later
 * calls, the last chosen one again. Either way OnChoiseShopType does the work: it remembers the
 * choice, marks the tab, has the controller check for unlocks and refills the strip and the
 * description.
 */
#include "town/shop/screens/UIShopTypeContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "town/shop/ShopController.h"
#include "town/shop/screens/UIScrollRectShop.h"
#include "town/shop/screens/UIShopItemContainer.h"

ENGINE_TYPE(UIShopTypeContainer, Component);

void UIShopTypeContainer::Describe(TypeBuilder<UIShopTypeContainer>& type)
{
    DescribeContainer(type);
    ENGINE_REQUIRED(type, itemContainer, shopItemsPanel, description, descriptionText, dots);
    ENGINE_FIELDS(type, lastChosen);
}

void UIShopTypeContainer::Init()
{
    UIContainerWithPool::Init();
    // Runs at each update, but the strip makes its pools only the first time.
    shopItemsPanel->Init();
}

void UIShopTypeContainer::OnEnable()
{
    dots->SetActive(true);
}

void UIShopTypeContainer::OnDisable()
{
    dots->SetActive(false);
}

void UIShopTypeContainer::UpdateContainer()
{
    Init();
    // -1 means that no tab has been chosen yet, so the strip is emptied until one is.
    if (lastChosen == -1)
        shopItemsPanel->ClearContainers();
    const auto shop = ShopController::Instance();
    if (!shop)
        return;
    for (const auto& [packType, items] : shop->ShopItemsByType()) {
        const ShopType model{packType};
        const Ref<UIShopTypeObject> tab = Contains(model) ? GetByOrigin(model) : Add(model);
        tab->parentContainer = Ref(this);
    }
    if (lastChosen == -1) {
        // Without tabs there is no first one, and the strip stays empty.
        if (const auto [key, first] = FirstOrDefault(); first)
            OnChoiseShopType(first->Origin().shopType, first);
    } else if (last) {
        // Choosing the same tab again refills the strip, so statuses changed since the last update
        // reach the cards.
        OnChoiseShopType(static_cast<ShopPackType>(lastChosen), last);
    }
}

void UIShopTypeContainer::OnChoiseShopType(ShopPackType type, Ref<UIShopTypeObject> tab)
{
    lastChosen = static_cast<int>(type);
    last = tab;
    // Each tab is told, not just the new one, so that the previous choice loses its mark.
    Foreach([&](Ref<UIShopTypeObject> each) { each->SetChosen(each == tab); });
    shopItemsPanel->Owner()->SetActive(true);
    const auto shop = ShopController::Instance();
    // The unlock check has to come before the cards are made, as they draw the status they find
    // then.
    const auto* items = shop ? shop->GetAndCheckShopItems(type) : nullptr;
    // A type without items still goes through CreateContainers, which clears the previous tab's
    // cards.
    shopItemsPanel->CreateContainers(items ? *items : ShopController::Items());
    description->SetActive(true);
    descriptionText->SetText(ShopType{type}.LocalizedShopTypeDescription());
}
