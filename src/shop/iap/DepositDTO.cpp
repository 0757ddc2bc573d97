/*
 * Registers the deposit's fields with the engine's reflection; the receipt is a described type of
 * its own, nested as one field.
 */
#include "shop/iap/DepositDTO.h"

#include "engine/reflect/Describe.h"

void GooglePlayReceiptKELP::Describe(engine::TypeBuilder<GooglePlayReceiptKELP>& type)
{
    ENGINE_FIELDS(type, orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken, acknowledged);
}

void DepositDTO::Describe(engine::TypeBuilder<DepositDTO>& type)
{
    ENGINE_FIELDS(type, level, platform, receipt, gold, iso, amount);
}
