#pragma once

#include "engine/animation/Gradient.h"
#include "engine/tween/Curve.h"
#include "match3/specials/effects/beams/ParticleBolt.h"

namespace engine {
struct ParticleParams;
}

namespace Match3Engine {

/// The shape and the course of a bolt of `LightningEffectParticle`.
struct LightningParams {
    static void Describe(TypeBuilder<LightningParams>& type);
    static LightningParams Default() { return {}; }

    float lifeTime = 2;
    /// Joints for each unit of length.
    float majorNoiseDensity = 5;
    float majorNoiseFrequency = 3;
    /// How far the joints stray sideways, and along the bolt.
    Vec2 majorNoiseRange{0.5f, 0.1f};
    float forwardSpeed = 100;
    float maxDriftSpeed = 0.05f;
    /// The least and the greatest width of a joint.
    Vec2 widthMultiplierRange{0.3f, 0.6f};
    engine::Curve widthOverTrail = engine::Curve::Constant(1);
    engine::Curve widthOverLifeTime = engine::Curve::Constant(1);
    engine::Gradient colorOverLifeTime, colorOverTrail;
};

/// A jagged bolt between two places: a ribbon through a row of particles that noise has pushed aside.
class LightningEffectParticle : public ParticleBolt {
public:
    static void Describe(TypeBuilder<LightningEffectParticle>& type);

    void Emit(Vec3 startPos, Vec3 endPos, const LightningParams& parameter, Callback onDone = {});

    void OnCreate() override;

    Vec3 cameraDirection{0, 0, 1};

private:
    /// Fills the start of `particleBuffer`, and says how many it filled.
    size_t Joints(Vec3 startPos, Vec3 endPos, const LightningParams& parameter);

    /// Handed to the particle system; it doubles whenever a bolt needs more.
    std::vector<engine::ParticleParams> particleBuffer;
};

} // namespace Match3Engine
