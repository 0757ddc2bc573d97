#pragma once

#include <string>

class IAPProduct;

/// What the back office hears of a purchase: its start under a new transaction id of the game, and how it ended.
namespace TransactionReports {

/// How a purchase ended.
constexpr int Confirmed = 1, Refused = 2, Cancelled = 3, Delivered = 4, OtherFailure = 5;

void Start(const IAPProduct& product);
/// Without a product it only logs.
void Result(const IAPProduct* product, int status, const std::string& externalId);

} // namespace TransactionReports
