#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// The base of the flights that carry a projectile to a place.
class FlyAnimation : public Component {
public:
    /// Starts the flight and returns the seconds until the arrival.
    virtual float FlyTo(Vec3 pos, Vec3 scale = Vec3(1), float timeScale = 1) = 0;
};

} // namespace Match3Engine
