#pragma once

#include "core/Pending.h"

#include <memory>
#include <string>
#include <vector>

/// Where an offer may be shown.
enum class OfferLocation { NoLives = 8, OutOfMove = 14 };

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
    /// The store's product.
    virtual std::string GetIAPProduct() const = 0;
    /// The full-price product the offer stands in for.
    virtual std::string GetPreviousProductKey() const = 0;
};

/// The special offers that are open to the player. It asks for the offer list at once, and starts the store once the
/// list has answered, well or not, so that the offers' products are in the store's catalogue.
class SpecialOffersController {
public:
    SpecialOffersController();
    void OnGotSpecialOffers(bool success, const std::string& text);

    /// Every store product of every offer, without asking whether it is open.
    std::vector<std::shared_ptr<ISpecialOfferProduct>> GetSpecialOffersProducts()
    {
        Pending();
        return {};
    }
    /// The offer popup and the sale icons of the town.
    void UpdateSpecialOfferNotificationOnDefaultLocation() { Pending(); }
    /// Refreshes the offers that are tabs of the bank.
    void UpdateBankOffers() { Pending(); }

    /// The window of the offer popup shown last.
    std::string currentOfferPopupNameId;

    void UpdateTimedOffers() { Pending(); }
    void ShowRandomSpecialOffer(OfferLocation) { Pending(); }
    /// While there are no offers, no place shows one.
    std::vector<std::shared_ptr<ISpecialOfferProduct>> GetProductsByLocation(OfferLocation)
    {
        Pending();
        return {};
    }
    /// Refreshes the offers' notices in the town.
    void UpdateMapNotifications() { Pending(); }
};
