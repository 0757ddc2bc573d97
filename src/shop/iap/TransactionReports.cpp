/*
 * Sends the start and the end of a purchase to the back office. The two reports belong together
 * through an internal id looked up by product key, so Start has to run before Result for the same
 * product.
 */
#include "shop/iap/TransactionReports.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "engine/base/Log.h"
#include "shop/iap/IAPInternal.h"
#include "shop/iap/IAPProduct.h"

namespace TransactionReports {

void Start(const IAPProduct& product)
{
    const std::string id = IAPInternal().GenerateInternalId(product.Key);
    AppBackofficeAnalyticsController::SendTransaction(product.Key, product.GetPrice(), product.GetCurrency(), id);
}

// The id is only looked up here; generating one would part the result from its start.
void Result(const IAPProduct* product, int status, const std::string& externalId)
{
    if (!product) {
        engine::LogError("AddTxnResultEvent: iapProduct null");
        return;
    }
    AppBackofficeAnalyticsController::TransactionResult(product->Key, product->GetPrice(), product->GetCurrency(),
                                                        IAPInternal().GetInternalId(product->Key), status, externalId);
}

} // namespace TransactionReports
