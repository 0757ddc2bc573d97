#pragma once

#include "player/Price.h"
#include "town/upgrades/UpgradableItem.h"

/// An upgradable item and what its steps cost.
struct UpgradableItemWithPrice {
    static void Describe(TypeBuilder<UpgradableItemWithPrice>& type);

    UpgradableItem upgrade;
    std::vector<Price> prices;
};
