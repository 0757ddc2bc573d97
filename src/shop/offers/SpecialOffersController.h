#pragma once

#include "core/Pending.h"

/// Where an offer may be shown.
enum class OfferLocation { NoLives = 8 };

/// The special offers that are open to the player.
class SpecialOffersController {
public:
    void UpdateTimedOffers() { Pending(); }
    void ShowRandomSpecialOffer(OfferLocation) { Pending(); }
    /// Refreshes the offers' notices in the town.
    void UpdateMapNotifications() { Pending(); }
};
