#pragma once

#include "core/MonoSingleton.h"

/// Shows rewarded videos, interstitials and the bottom banner.
class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    /// Empty without an advertisement source.
    std::string getAdvertiserId() const;

    /// Cleared to have the placements built from the save again.
    bool isFilled = false;
};
