#pragma once

#include "core/Pending.h"
#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "shop/ads/PlayType.h"

/// Where the advertisements come from.
ENGINE_ENUM(AdvertisementSource, TesselAds, IronSource, Admob);

/// The advertisements' source and the waits between them.
class AdvertisementSettings : public engine::Resource {
public:
    AdvertisementSource Source() const { return AdvertisementSource::IronSource; }
    /// Seconds between two advertisements of that place.
    int GetCooldownTime(PlayType) const
    {
        Pending();
        return 0;
    }
};
