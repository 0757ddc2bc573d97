#pragma once

#include <limits>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleParams.h"

namespace engine {

/// The schedule and the particles of one system. Time only moves a clock; the particles that fell due are made by
/// `CatchUp`, each from its own random numbers, so it does not matter how often that is called.
class ParticleEmitter {
public:
    /// `settings` must outlive the emitter.
    explicit ParticleEmitter(const ParticleSettings& settings) : settings(settings) {}

    void Advance(float seconds) { clock += seconds; }
    /// Says where the emitter is now, from its own space to that of the particles. It is taken to have moved there
    /// evenly since the last `CatchUp`.
    void MoveTo(const Mat4& matrix) { placement = matrix; }
    /// Makes the particles that are due and still alive, and forgets the dead ones.
    void CatchUp();

    /// Begins the first round; living particles stay.
    void Start();
    void Stop() { stopTime = std::min(stopTime, clock); }
    void Clear();
    /// Lets the particles that fell due since the last `CatchUp` go unborn.
    void SkipDue() { madeUntil = clock; }
    void Emit(const ParticleParams& params);

    bool IsEmitting() const { return clock < EmissionEnd(); }
    /// Emitting, or a particle may still live. The answer is the same whether or not anything was drawn.
    bool IsAlive() const { return IsEmitting() || clock < AliveUntil(); }

    const std::vector<Particle>& Particles() const { return particles; }
    float AgeOf(const Particle& particle) const { return static_cast<float>(clock - particle.birth); }

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    double EmissionEnd() const;
    double AliveUntil() const;
    void MakeStream(double from, double until);
    void MakeBursts(double from, double until);
    void MakeBurst(double time, int count, uint32_t series);
    /// `series` and `index` name the particle among all of this run.
    Particle Make(double birth, uint32_t series, uint32_t index) const;

    const ParticleSettings& settings;
    std::vector<Particle> particles;
    Mat4 placement{1};
    std::optional<Vec3> lastPosition;
    double clock = 0;
    double firstRound = 0;
    double stopTime = -Never;
    double madeUntil = 0;
    /// When the last of the hand-made particles and of earlier runs dies.
    double othersAliveUntil = 0;
    bool clearedAfterEnd = false;
    uint32_t seed = 0;
    uint32_t madeByHand = 0;
};

} // namespace engine
