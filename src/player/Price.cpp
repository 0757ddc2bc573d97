/*
 * Describes a price for reflection and takes its icon from the wallet's currency list, null where
 * that lacks the currency.
 */
#include "player/Price.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "player/CurrencySettings.h"

void Price::Describe(TypeBuilder<Price>& type)
{
    ENGINE_FIELDS(type, currencyType, value);
}

Asset<engine::Sprite> Price::GetIcon() const
{
    return ResourceManager::GetCurrencySettings()->Find(currencyType).sprite;
}
