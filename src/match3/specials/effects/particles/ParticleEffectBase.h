#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// A one-off effect that destroys its object once its last particle has gone.
class ParticleEffectBase : public Component {
public:
    static void Describe(TypeBuilder<ParticleEffectBase>& type);

    void OnStart() override;

    Ref<engine::ParticleSystem> ps;
    bool killAfterLifetime = true;
};

} // namespace Match3Engine
