#pragma once

#include "core/Basics.h"
#include "quests/fue/journal/UIFUEObjectJournal.h"

class ShopItem;

/// Opens the decoration shop in the journal and buys its first item.
class UIFUEObjectOpenShop : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectOpenShop>& type);

    void OnJournalAction();
    void OnShopAction();
    void OnShopItemAction();

private:
    Asset<ShopItem> item;
};
