#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

/// One particle made by hand. What is left empty comes from the system's settings. Position and velocity are in the
/// world when the system is in world space, otherwise local.
struct ParticleParams {
    static void Describe(TypeBuilder<ParticleParams>& type);

    std::optional<Vec3> position = {};
    std::optional<Vec3> velocity = {};
    /// Width and height.
    std::optional<Vec2> size = {};
    /// Euler angles in degrees.
    std::optional<Vec3> rotation = {};
    std::optional<float> spin = {};
    std::optional<Color> color = {};
    std::optional<float> lifetime = {};
    /// Less than the lifetime for a particle that starts part of the way through its life.
    std::optional<float> remainingLifetime = {};
};

} // namespace engine
