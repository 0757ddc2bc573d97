#pragma once

#include "core/Basics.h"
#include "town/buildings/Building.h"

namespace engine {
class Sprite;
}

/// What the map clouds show over a building in one state: an icon, placed with an offset.
struct LocationItem {
    static void Describe(TypeBuilder<LocationItem>& type);

    /// A building's name.
    std::string buildingKey;
    Building::State state = Building::State::Default;
    Asset<engine::Sprite> icon;
    Vec3 offset{};
};
