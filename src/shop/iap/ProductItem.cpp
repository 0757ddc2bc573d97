/*
 * Gives price and currency as text from the store's record alone: without one both are empty, and
 * the local dollar price never stands in.
 */
#include "shop/iap/ProductItem.h"

#include "engine/reflect/Describe.h"

#include <fmt/format.h>

void StoreProductData::Describe(engine::TypeBuilder<StoreProductData>& type)
{
    ENGINE_FIELDS(type, ProductKey, GpKey, IosKey, ProductType, Price);
}

std::string ProductItem::GetPrice() const
{
    return _mobileProductData ? fmt::format("{:.2f}", _mobileProductData->localizedPrice) : "";
}

std::string ProductItem::GetCurrency() const
{
    return _mobileProductData ? _mobileProductData->isoCurrencyCode : "";
}
