#pragma once

#include "core/MonoSingleton.h"

/// Shows rewarded videos, interstitials and the bottom banner.
class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    /// Empty without an advertisement source.
    std::string getAdvertiserId() const;
};
