#pragma once

#include "match3/specials/effects/beams/ParticleBolt.h"

namespace Match3Engine {

/// The straight beam from a rainbow to a chip that it takes.
class RainbowLightEffectParticle : public ParticleBolt {
public:
    struct LightningParams {
        static void Describe(TypeBuilder<LightningParams>& type);
        static LightningParams Default() { return {}; }

        float lifeTime = 2;
        float length = 8;
        Ref<SceneObject> from, to;
        /// In cells a second.
        float forwardSpeed = 100;
    };

    void Emit(Vec3 startPos, Vec3 endPos, const LightningParams& parameter, Callback onDone = {});
};

} // namespace Match3Engine
