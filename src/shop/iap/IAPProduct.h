#pragma once

#include "platform/StoreProduct.h"
#include "player/rewards/RewardsList.h"
#include "server/records/FeatureRecords.h"

#include <memory>
#include <optional>
#include <string>

class ISpecialOfferProduct;

namespace engine {
class Json;
}

/// Something the player buys for real money: a pack of the bank or the purchase behind a special offer.
class IAPProduct {
public:
    /// A bank product from an element of the product data's "ProductsData".
    explicit IAPProduct(const engine::Json& productJSON);
    /// The purchase behind a special offer; it shares the offer's reward list.
    explicit IAPProduct(const ISpecialOfferProduct& offer);
    virtual ~IAPProduct() = default;

    /// Whether it can be offered and bought.
    virtual bool IsProductInitialized() const { return true; }
    virtual std::string GetPrice() const;
    virtual std::string GetCurrency() const { return "USD"; }

    /// The amount of the first coins reward, or 0.
    int GetTotalCoinsValue() const;

    ValidationResult validationResult = ValidationResult::Success;
    std::string Key;
    std::string HistoryKey;
    std::shared_ptr<::RewardsList> RewardsList = std::make_shared<::RewardsList>();
    float PriceUSD = 0;
    int OfferVersion = 0;
    bool IsOfferProduct = false;
    std::string PreviousKey;
};

/// A product of the phone stores, known to each under its own id.
class IAPMobileProduct : public IAPProduct {
public:
    explicit IAPMobileProduct(const engine::Json& productJSON);
    explicit IAPMobileProduct(const ISpecialOfferProduct& offer);

    bool IsProductInitialized() const override { return MobileProductData.has_value(); }
    std::string GetPrice() const override;
    std::string GetCurrency() const override;

    std::string GPKey;
    std::string IOSKey;
    platform::StoreProductType ProductType = platform::StoreProductType::Consumable;
    /// What the store reported once it started, when it sells the product.
    std::optional<platform::StoreProduct> MobileProductData;
};

/// A product sold through the social network's payments, by its page name.
class FBProduct : public IAPProduct {
public:
    static constexpr char NotUsedOnThisPlatform[] = "NOT_USED_ON_THIS_PLATFORM";

    explicit FBProduct(const engine::Json& productJSON);
    explicit FBProduct(const ISpecialOfferProduct& offer);

    bool IsProductInitialized() const override
    {
        return FBKey != NotUsedOnThisPlatform && IAPProduct::IsProductInitialized();
    }

    std::string FBKey;
};
