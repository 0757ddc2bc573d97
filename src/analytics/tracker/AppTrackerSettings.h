#pragma once

#include "engine/assets/Assets.h"

namespace AppTracker {

class TrackerEvent;

/// The milestone tracker's configuration: its events in the order they are evaluated, and the attribution tokens of
/// the store's products.
class AppTrackerSettings : public engine::Resource {
public:
    /// One product of the store: the end of its store id, after the game's prefix, and its attribution token.
    struct PurchaseToken {
        static void Describe(engine::TypeBuilder<PurchaseToken>& type);
        std::string idEnd;
        std::string token;
    };

    static void Describe(engine::TypeBuilder<AppTrackerSettings>& type);

    /// The token of the product with that full store id; empty for none.
    std::string FindPurchaseToken(const std::string& storeId) const;

    /// Logs every attribution report.
    bool logEnabled = false;
    std::vector<engine::Asset<TrackerEvent>> events;
    /// The start of the store ids of the game's products.
    std::string storePrefix;
    std::vector<PurchaseToken> purchaseTokens;
};

} // namespace AppTracker
