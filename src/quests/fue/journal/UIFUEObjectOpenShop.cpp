/*
 * Leads from the journal button to the shop tab and then to buying one item. The first tap picks
 * and unlocks the front item, and the last tap buys that pick. Without a shop, or with an empty
 * item list, the stages still advance but nothing is bought.
 */
#include "quests/fue/journal/UIFUEObjectOpenShop.h"

#include "engine/reflect/Describe.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "town/shop/ShopController.h"
#include "town/shop/ShopItem.h"

ENGINE_TYPE(UIFUEObjectOpenShop, UIFUEObjectJournal);

void UIFUEObjectOpenShop::Describe(TypeBuilder<UIFUEObjectOpenShop>& type)
{
    ENGINE_METHODS(type, OnJournalAction, OnShopAction, OnShopItemAction);
}

void UIFUEObjectOpenShop::OnJournalAction()
{
    const Ref<ShopController> shop = ShopController::Instance();
    if (shop) {
        shop->isAvailable = true;
        if (!shop->shopItems.empty()) {
            item = shop->shopItems.front();
            shop->UnlockShopItem(item->key);
        }
    }
    TakeJournal();
    // Stage 0 is hidden at once, and stage 1 waits for the journal to be fully open.
    OpenJournalThenStage(1);
}

void UIFUEObjectOpenShop::OnShopAction()
{
    SwitchStage(2);
    if (_journalWindow)
        _journalWindow->OpenShopTab(true);
}

void UIFUEObjectOpenShop::OnShopItemAction()
{
    // Seen before the tutorial's close saves it, so that a game ended after it does not offer it again.
    if (const Ref<ShopController> shop = ShopController::Instance())
        shop->isShopFUEWatched = true;
    Complete();
    ReleaseJournal();
    // The first listed price is the one used.
    if (item && !item->prices.empty())
        item->Buy(item->prices.front());
}
