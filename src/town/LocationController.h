#pragma once

#include "content/locations/LocationBundlesController.h"
#include "core/Pending.h"

class Building;

/// The town's locations and their buildings.
class LocationController {
public:
    /// Null for an unknown name.
    std::shared_ptr<Building> GetBuildingByName(const std::string& /*name*/) const
    {
        Pending();
        return {};
    }
    /// Loads the art of the story's location, once; later calls only hide the loading screen.
    void LoadLocationAssets() { Pending(); }
    /// The same for that location, each time.
    void LoadLocationAssets(int /*chapter*/) { Pending(); }
    std::string GetLoadingProgressString() const { return bundles->GetProgressString(); }

    const std::shared_ptr<LocationBundlesController> bundles = std::make_shared<LocationBundlesController>();
};
