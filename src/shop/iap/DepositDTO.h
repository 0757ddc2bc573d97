#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstdint>

/// The fields of a store receipt that the game server checks.
struct GooglePlayReceiptKELP {
    static void Describe(engine::TypeBuilder<GooglePlayReceiptKELP>& type);

    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
    bool acknowledged = false;
};

/// A purchase sent to the game server for its receipt check.
struct DepositDTO {
    static void Describe(engine::TypeBuilder<DepositDTO>& type);

    /// The player's highest level.
    int level = 0;
    /// "android" or "ios".
    std::string platform;
    GooglePlayReceiptKELP receipt;
    /// The product's coins, 0 for an unknown product.
    int gold = 0;
    std::string iso;
    float amount = 0;
};
