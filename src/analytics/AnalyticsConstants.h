#pragma once

#include "match3/level/Match3Type.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"

/// The numbers by which the back office knows the things that a player gains and spends.
struct AnalyticsConstants {
    struct Product {
        int id = 0;
        std::string name;

        bool operator==(const Product&) const = default;
    };

    /// The back office knows one business by an older name.
    static std::string GetBusinessName(const std::string& businessName);
    static Product LivesProduct() { return {2, "Lives"}; }
    static Product GetProductByCurrency(SoftCurrencyType type);
    static Product GetProductByBooster(BoosterType type) { return {static_cast<int>(type), engine::EnumName(type)}; }
    static int GetMovementSourceId(Match3Type type);
};
