#pragma once

#include "core/Basics.h"
#include "engine/particles/ParticleParams.h"

#include <array>

namespace engine {
class ParticleSystem;
}

/// Draws the round ground shadows of all town characters as the particles of one system, each following its
/// character, instead of an object per shadow.
class CharactersShadowController : public Component {
public:
    static constexpr int MAX_PARTICLES = 100;
    static constexpr float SHADOW_SIZE = 1.28f;

    /// One shadow: whose place it takes and how it looks.
    struct ParticleData {
        Ref<SceneObject> _transform;
        engine::ParticleParams _particle;

        bool operator==(const ParticleData& other) const;
    };

    static void Describe(TypeBuilder<CharactersShadowController>& type);

    /// The controller of the town; empty before it is created.
    static Ref<CharactersShadowController> instance;

    void AddParticle(const ParticleData& data);
    /// Takes out the first record equal to `data`.
    void RemoveParticle(const ParticleData& data);
    /// Puts every shadow under its character and hands the first hundred to the particle system.
    void SetData();
    const std::vector<ParticleData>& Targets() const { return targets; }

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override { SetData(); }

    Ref<engine::ParticleSystem> particleSystem;

private:
    std::array<engine::ParticleParams, MAX_PARTICLES> particles{};
    std::vector<ParticleData> targets;
    int targetsCount = 0;
};
