/*
 * Plays the animal's cutscene by name and takes the bought text from the shop's localization
 * sheet.
 */
#include "town/shop/AnimalShopItem.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionManager.h"
#include "engine/reflect/Describe.h"
#include "quests/Quest.h"

ENGINE_TYPE(AnimalShopItem, ShopItem);

void AnimalShopItem::Describe(TypeBuilder<AnimalShopItem>& /*type*/) {}

void AnimalShopItem::ShowCutsene()
{
    // The actions are read before Start, which is given none itself and so depends on this call.
    ActionManager::ReadFromScriptableObject(cutsceneObjectName, std::make_shared<Quest>(), true);
    ActionManager::Start();
}

std::string AnimalShopItem::LocalizedBoughtText() const
{
    return Language::Get("Animals.Bought", KelpConstants::LOCALIZATION_SHEET_SHOP);
}
