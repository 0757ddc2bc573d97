#pragma once

#include "core/Basics.h"
#include "engine/particles/ParticleParams.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// Emits single particles in a timed pattern, over and over while it is enabled.
class ParticleSequence : public Component {
public:
    struct EmitParams {
        static void Describe(TypeBuilder<EmitParams>& type);

        Vec3 position{0};
        Color color;
        engine::ParticleParams param;
    };
    struct SequencePart {
        static void Describe(TypeBuilder<SequencePart>& type);

        /// The wait before it.
        float delay = 0;
        std::vector<EmitParams> emitParams;
    };

    static void Describe(TypeBuilder<ParticleSequence>& type);

    void OnEnable() override { StartRoutine(EmitPattern()); }
    void OnDisable() override { StopAllRoutines(); }

    Ref<engine::ParticleSystem> particleSystem;
    std::vector<SequencePart> sequence;

private:
    Routine EmitPattern();
};

} // namespace Match3Engine
