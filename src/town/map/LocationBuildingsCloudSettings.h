#pragma once

#include "core/Basics.h"
#include "town/buildings/LocationItem.h"

/// Which buildings show a cloud over them, in which state, with which icon.
class LocationBuildingsCloudSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<LocationBuildingsCloudSettings>& type);

    /// Items without an icon make no cloud.
    std::vector<LocationItem> items;
};
