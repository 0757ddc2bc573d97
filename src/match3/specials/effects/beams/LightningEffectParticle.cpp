/*
 * Emits a jagged lightning bolt as one particle ribbon. Emit claims the bolt through Begin, copies
 * the look into the trail settings, lets Joints lay out the particles and hands them to the
 * particle system. Reveal, from the base class, then uncovers the ribbon, calls back each frame to
 * set its width, and clears it at the end.
 */
#include "match3/specials/effects/beams/LightningEffectParticle.h"

#include "engine/base/Noise.h"
#include "engine/data/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(LightningEffectParticle, Component);

void LightningParams::Describe(TypeBuilder<LightningParams>& type)
{
    ENGINE_FIELDS(type, lifeTime, majorNoiseDensity, majorNoiseFrequency, majorNoiseRange, forwardSpeed, maxDriftSpeed,
                  widthMultiplierRange, widthOverTrail, widthOverLifeTime, colorOverLifeTime, colorOverTrail);
}

void LightningEffectParticle::Describe(TypeBuilder<LightningEffectParticle>& type)
{
    ENGINE_FIELDS(type, cameraDirection);
}

void LightningEffectParticle::OnCreate()
{
    constexpr size_t FirstBufferSize = 100;
    // The base call comes first because it finds the particle system used on the next line.
    ParticleBolt::OnCreate();
    particleSystemRef->size = 1;
    particleBuffer.resize(FirstBufferSize);
}

void LightningEffectParticle::Emit(Vec3 startPos, Vec3 endPos, const LightningParams& parameter, Callback onDone)
{
    // Leaving before any setting is touched keeps the running bolt intact; the refused call's
    // onDone is never called.
    if (!Begin(std::move(onDone)))
        return;
    particleSystemRef->lifetime = parameter.lifeTime;
    particleSystemRef->trails.widthOverTrail = parameter.widthOverTrail;
    particleSystemRef->trails.colorOverLife = parameter.colorOverLifeTime;
    const size_t count = Joints(startPos, endPos, parameter);
    particleSystemRef->SetParticles(std::span(particleBuffer).first(count));
    // A bolt 20 long at speed 100 is uncovered in 0.2 seconds. The callback copies the curve and
    // the lifetime because it runs on later frames, when the caller's parameter may no longer
    // exist.
    StartRoutine(Reveal(glm::distance(startPos, endPos) / parameter.forwardSpeed, parameter.lifeTime,
                        [this, width = parameter.widthOverLifeTime, lifeTime = parameter.lifeTime](float age) {
                            particleSystemRef->trails.width = width.Evaluate(InverseLerp(0, lifeTime, age));
                        }));
}

size_t LightningEffectParticle::Joints(Vec3 startPos, Vec3 endPos, const LightningParams& parameter)
{
    // The ribbon joins the particles by age, so each is a trifle older than the next.
    constexpr float AgeStep = 0.0001f;
    const float length = glm::distance(startPos, endPos);
    // A length of 3.1 at density 5 gives 15 pieces and 16 joints. At least one piece is kept, so
    // the division for t holds even when both places coincide.
    const int pieces = std::max(1, static_cast<int>(length * parameter.majorNoiseDensity));
    const auto count = static_cast<size_t>(pieces) + 1;
    // For 250 joints the buffer goes from 100 to 200 to 400. It never shrinks, which is why Emit
    // passes on only the first count entries; the max lets an empty buffer grow.
    while (particleBuffer.size() < count)
        particleBuffer.resize(std::max<size_t>(1, particleBuffer.size() * 2));
    const Vec3 along = Normalized(endPos - startPos);
    // At right angles to both the view and the bolt, so that sideways shifts show on screen.
    const Vec3 side = Normalized(glm::cross(Normalized(cameraDirection), along));
    // The seed picks another row of the noise, giving bolts of equal length different shapes.
    const float seed = Random::Range(0.f, 100.f);

    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        // Taking off a half lets joints stray to either side: noise 0.8 with a range of 0.5 shifts
        // one by 0.15. Jitter and drift are centred likewise.
        const float noise = PerlinNoise(length * t * parameter.majorNoiseFrequency, seed) - 0.5f;
        const float jitter = Random::Value() - 0.5f;
        const float drift = Random::Value() - 0.5f;
        // All joints have the same time left, so the extra lifetime counts as age: with 15 pieces
        // the first gets 0.0016 more and the last 0.0001.
        particleBuffer[i] = ParticleParams{
            .position = Mix(startPos, endPos, t) + side * noise * parameter.majorNoiseRange.x +
                        along * jitter * parameter.majorNoiseRange.y,
            .velocity = side * drift * parameter.maxDriftSpeed,
            .size = Vec2(Random::Range(parameter.widthMultiplierRange.x, parameter.widthMultiplierRange.y)),
            .color = BoardEffects::InEightBits(parameter.colorOverTrail.Evaluate(t)),
            .lifetime = parameter.lifeTime + static_cast<float>(pieces + 1 - i) * AgeStep,
            .remainingLifetime = parameter.lifeTime};
    }
    return count;
}

} // namespace Match3Engine
