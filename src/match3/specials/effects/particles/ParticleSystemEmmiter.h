#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// Emits a burst after every pause, for a limited time.
class ParticleSystemEmmiter : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystemEmmiter>& type);

    /// Runs again, beginning with a pause.
    void Reset();

    void OnStart() override { m_EmitPause = emitPause; }
    void Update() override;

    Ref<engine::ParticleSystem> system;
    int emisionCount = 1;
    float duration = 2;
    float emitPause = 0.1f;
    Event<> OnEmit;
    /// When the particles of a burst have run out.
    Event<> OnEnd;

private:
    void Emit();

    float m_Duration = 0;
    float m_EmitPause = 0;
};

} // namespace Match3Engine
