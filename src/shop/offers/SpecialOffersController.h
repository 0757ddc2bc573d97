#pragma once

#include "core/Pending.h"

/// The special offers that are open to the player.
class SpecialOffersController {
public:
    void UpdateTimedOffers() { Pending(); }
};
