/*
 * Draws the beam as a single stretched particle and leaves its timing to the base class. `Emit`
 * asks `Begin` for the bolt, turns the object toward the target, sets the particle, then starts
 * `Reveal`.
 */
#include "match3/specials/effects/beams/RainbowLightEffectParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

ENGINE_TYPE(RainbowLightEffectParticle, Component);

void RainbowLightEffectParticle::LightningParams::Describe(TypeBuilder<LightningParams>& type)
{
    ENGINE_FIELDS(type, lifeTime, length, from, to, forwardSpeed);
}

void RainbowLightEffectParticle::Emit(Vec3 startPos, Vec3 endPos, const LightningParams& parameter, Callback onDone)
{
    constexpr float Width = 1.5f;
    if (!Begin(std::move(onDone)))
        return;
    const float distance = glm::distance(startPos, endPos);
    BoardEffects::PointUpAlong(*Owner(), endPos - WorldPosition());
    particleSystemRef->lifetime = parameter.lifeTime;
    const engine::ParticleParams beam{.position = Vec3(0), .size = Vec2(Width, distance)};
    particleSystemRef->SetParticles({&beam, 1});
    // The time to uncover grows with the distance: 10 cells at a speed of 100 take 0.1 seconds.
    StartRoutine(Reveal(distance / parameter.forwardSpeed, parameter.lifeTime));
}

} // namespace Match3Engine
