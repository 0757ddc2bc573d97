#pragma once

#include <memory>
#include <string>

class IAPProduct;
class RewardsList;

/// An offer that the store sells: what the purchase side needs to make a store product of it.
class ISpecialOfferProduct {
public:
    virtual ~ISpecialOfferProduct() = default;
    virtual std::string GetProductKey() const = 0;
    /// The key its purchases are recorded under.
    virtual std::string GetHistoryKey() const = 0;
    virtual std::shared_ptr<RewardsList> GetRewardList() const = 0;
    virtual float GetUSDPrice() const = 0;
    /// The product's id in the phone stores.
    virtual std::string GetMobileStoreKey() const = 0;
    virtual int GetOfferVersion() const = 0;
    /// The store's product, once the purchase controller has made it.
    virtual std::shared_ptr<IAPProduct> GetIAPProduct() const = 0;
    /// The full-price product the offer stands in for.
    virtual std::string GetPreviousProductKey() const = 0;
};
