/*
 * Finds a particle's place and velocity at any age from its birth values and the settings alone,
 * so ages can be asked for in any order.
 */
#include "engine/particles/Particle.h"

#include <glm/gtc/constants.hpp>

#include "engine/particles/ParticleSettings.h"

namespace engine {

namespace {

/// Below this the formulas for drag lose their precision, and the drag cannot be seen anyway.
constexpr float LeastDrag = 0.01f;
constexpr float SwaysPerSecond = 0.6f;

} // namespace

Vec3 Particle::PositionAt(float age, const ParticleSettings& settings) const
{
    const bool dragged = settings.drag >= LeastDrag;
    // Speed dies away as e^(-drag * age) and this is its integral: with drag 1 and age 1 a
    // particle covers 0.632 of its undragged path.
    const float coast = dragged ? -std::expm1(-settings.drag * age) / settings.drag : age;
    const float fall = dragged ? (age - coast) / settings.drag : age * age / 2;
    const auto swayAt = [&](float time) { return std::sin((phase + time * SwaysPerSecond) * glm::two_pi<float>()); };
    // Taking away the sway at birth keeps the particle at `position` at age 0.
    const float sideways = settings.sway * (swayAt(age) - swayAt(0)) / 2;
    return position + velocity * coast + Vec3(sideways, -settings.gravity * fall, 0) * unit;
}

Vec3 Particle::VelocityAt(float age, const ParticleSettings& settings) const
{
    constexpr float Moment = 0.01f;
    return (PositionAt(age + Moment, settings) - PositionAt(age, settings)) / Moment;
}

} // namespace engine
