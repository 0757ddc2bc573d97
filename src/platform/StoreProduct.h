#pragma once

#include "engine/base/Enum.h"

#include <string>

namespace platform {

/// How the store sells a product.
ENGINE_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

/// What the store tells of one product of its catalogue, in the player's own currency. A delivered purchase carries
/// its receipt and transaction id as well.
struct StoreProduct {
    /// The store's own id of the product.
    std::string storeId;
    StoreProductType type = StoreProductType::Consumable;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    /// The game's id of the product, which the catalogue was set up with.
    std::string id;
    std::string localizedTitle;
    /// Empty unless this is a delivered purchase.
    std::string receipt;
    std::string transactionId;
};

} // namespace platform
