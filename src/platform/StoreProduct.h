#pragma once

#include "engine/base/Enum.h"

#include <string>

namespace platform {

/// How the store sells a product.
ENGINE_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

/// What the store tells of one product of its catalogue, in the player's own currency.
struct StoreProduct {
    std::string storeId;
    StoreProductType type = StoreProductType::Consumable;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};

} // namespace platform
