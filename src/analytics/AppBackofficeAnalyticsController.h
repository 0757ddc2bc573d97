#pragma once

#include "analytics/AnalyticsConstants.h"

struct TrackLevelData;

/// Where the game tells the back office of sessions and of the economy. The back office takes none of it at present.
struct AppBackofficeAnalyticsController {
    // What happened to a product.
    static constexpr int Recovered = 1;
    static constexpr int Bought = 3;
    static constexpr int Used = 6;
    static constexpr int Rewarded = 8;
    // Where it happened, outside levels.
    static constexpr int InTown = 4;
    static constexpr int OnFacebook = 8;
    static constexpr int ByTimer = 12;

    static inline bool LogEnable = false;

    static void Connect() {}
    static void Disconnect() {}
    static void Login() {}
    static void Registration() {}
    static void UserProfile(const std::string& /*socialId*/, int /*socialTypeId*/) {}
    static void ProgressStart(int /*progressType*/, const TrackLevelData&) {}
    static void ProductMovements(int /*productId*/, const std::string& /*productName*/, int /*movementSourceTypeId*/,
                                 int /*productActionId*/, int /*amount*/, int /*priceCoins*/,
                                 const std::string& /*offerId*/, const std::string& /*movementSourceId*/)
    {
    }
    /// A purchase begun in the store, with its price text, currency and the game's own transaction id.
    static void SendTransaction(const std::string& /*productKey*/, const std::string& /*price*/,
                                const std::string& /*currency*/, const std::string& /*internalTxnId*/)
    {
    }
    /// How a purchase ended: 1 confirmed, 2 refused, 3 cancelled, 4 delivered, 5 failed otherwise.
    static void TransactionResult(const std::string& /*productKey*/, const std::string& /*price*/,
                                  const std::string& /*currency*/, const std::string& /*internalTxnId*/, int /*status*/,
                                  const std::string& /*externalTxnId*/)
    {
    }
    /// A movement that belongs to no offer.
    static void ProductMovements(const AnalyticsConstants::Product& product, int sourceType, int action, int amount,
                                 int price, const std::string& source)
    {
        ProductMovements(product.id, product.name, sourceType, action, amount, price, "", source);
    }
};
