#pragma once

#include "core/Pending.h"

#include <memory>
#include <string>
#include <vector>

/// Where an offer may be shown.
enum class OfferLocation { NoLives = 8, OutOfMove = 14 };

/// An offer that the store sells.
class ISpecialOfferProduct {
public:
    virtual ~ISpecialOfferProduct() = default;
    /// The store's product.
    virtual std::string GetIAPProduct() const = 0;
};

/// The special offers that are open to the player.
class SpecialOffersController {
public:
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
