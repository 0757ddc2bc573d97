#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

struct ParticleSettings;

/// A particle as it was born. Its state at any age follows from a formula, so nothing is stepped from frame to frame.
struct Particle {
    Vec3 PositionAt(float age, const ParticleSettings& settings) const;
    Vec3 VelocityAt(float age, const ParticleSettings& settings) const;

    /// On the clock of its emitter.
    double birth = 0;
    float lifetime = 0;
    Vec3 position{0};
    Vec3 velocity{0};
    Vec2 size{1};
    Vec3 rotation{0};
    float spin = 0;
    Color color;
    /// The length of one unit of the settings in the particle's space.
    float unit = 1;
    /// Random fractions that keep particles out of step and choose the picture.
    float phase = 0;
    float picture = 0;
};

} // namespace engine
