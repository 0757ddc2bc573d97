#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// Starts a particle system, and later lets it run out and removes it.
class ParticleTool : public Component {
public:
    static void Describe(TypeBuilder<ParticleTool>& type);

    void PlayPS();
    Routine StopPS(float delay);

    Ref<engine::ParticleSystem> ps;
};

} // namespace Match3Engine
