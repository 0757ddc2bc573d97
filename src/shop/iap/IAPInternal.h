#pragma once

#include <string>

/// The purchase's own transaction id, one per product key, kept in the settings store across restarts.
class IAPInternal {
public:
    static constexpr char KeyPrefix[] = "txn.";

    std::string GetStoreId() const { return "gp"; }
    /// A fresh id for a purchase attempt: store, product key, player and the time in milliseconds.
    std::string GenerateInternalId(const std::string& productKey) const;
    /// The id of the product's latest attempt, made when there is none.
    std::string GetInternalId(const std::string& productKey) const;
};
