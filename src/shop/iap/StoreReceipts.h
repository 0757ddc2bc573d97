#pragma once

#include <string>

/// A Google Play receipt as the store hands it over: "Store", "TransactionID" and "Payload", whose "json" holds the
/// order. Reading a receipt that is not one throws.
struct GoogleReceipt {
    explicit GoogleReceipt(const std::string& receipt);

    /// A purchase made with a tester's account carries no order id.
    bool IsTestPurchase() const { return OrderId.empty(); }

    std::string Payload;
    std::string JSON;
    std::string Signature;
    std::string TransactionId;
    std::string OrderId;
};

/// An App Store receipt: its payload and transaction id.
struct AppStoreReceipt {
    explicit AppStoreReceipt(const std::string& receipt);

    std::string Payload;
    std::string TransactionId;
};
