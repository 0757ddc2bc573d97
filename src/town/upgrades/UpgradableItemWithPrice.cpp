/*
 * Registers the counter and its prices as fields for reflection.
 */
#include "town/upgrades/UpgradableItemWithPrice.h"

#include "engine/reflect/Describe.h"

void UpgradableItemWithPrice::Describe(TypeBuilder<UpgradableItemWithPrice>& type)
{
    ENGINE_FIELDS(type, upgrade, prices);
}
