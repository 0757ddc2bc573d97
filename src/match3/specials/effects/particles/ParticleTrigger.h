#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// Switches the emission of some particle systems.
class ParticleTrigger : public Component {
public:
    static void Describe(TypeBuilder<ParticleTrigger>& type);

    void Trigger(bool state);
    void Trigger() { Trigger(!m_state); }

    std::vector<Ref<engine::ParticleSystem>> particleSystems;

private:
    bool m_state = true;
};

} // namespace Match3Engine
