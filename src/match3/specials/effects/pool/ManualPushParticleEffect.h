#pragma once

#include "match3/specials/effects/pool/PooledEffect.h"

namespace Match3Engine {

/// A pooled effect that stays out until its user pushes it back.
class ManualPushParticleEffect : public PooledEffect {
public:
    using Memento = KindMemento<ManualPushParticleEffect>;

    std::shared_ptr<Match3Engine::Memento::IMemento> GetState() override;
};

} // namespace Match3Engine
