#pragma once

#include "match3/specials/effects/pool/PooledEffect.h"

namespace Match3Engine {

/// A pooled effect that returns to the session's pool after its particle system's duration.
class AutoPushParticleEffect : public PooledEffect {
public:
    using Memento = KindMemento<AutoPushParticleEffect>;

    std::shared_ptr<Match3Engine::Memento::IMemento> GetState() override;
    void OnPoolEnter() override;
    void OnPoolExit() override;
    void OnStart() override { ScheduleReturn(); }

private:
    void ScheduleReturn();
};

} // namespace Match3Engine
