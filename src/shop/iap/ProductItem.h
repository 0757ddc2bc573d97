#pragma once

#include "engine/reflect/TypeInfo.h"
#include "platform/StoreProduct.h"
#include "player/rewards/RewardsList.h"

#include <optional>

/// A product as written down locally, with its price in US dollars.
struct StoreProductData {
    static void Describe(engine::TypeBuilder<StoreProductData>& type);

    std::string ProductKey;
    std::string GpKey;
    std::string IosKey;
    platform::StoreProductType ProductType = platform::StoreProductType::Consumable;
    ::RewardsList RewardsList;
    float Price = 0;
};

/// A local product together with what the store tells of it.
class ProductItem {
public:
    explicit ProductItem(StoreProductData localProductData) : _localProductData(std::move(localProductData)) {}

    const StoreProductData& LocalProductData() const { return _localProductData; }
    const std::optional<platform::StoreProduct>& MobileProductData() const { return _mobileProductData; }
    void MobileProductData(platform::StoreProduct record) { _mobileProductData = std::move(record); }

    /// The store's price; empty until the store has told it.
    std::string GetPrice() const;
    std::string GetCurrency() const;

private:
    std::optional<platform::StoreProduct> _mobileProductData;
    StoreProductData _localProductData;
};
