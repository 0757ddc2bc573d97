#pragma once

#include "core/Basics.h"
#include "engine/animation/Gradient.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

/// The base of bolts that are drawn by the trails of a particle system, one at a time, from their start outward.
class ParticleBolt : public Component {
public:
    using Callback = std::function<void(Ref<ParticleBolt>)>;

    bool IsAlive() const { return alive; }
    void Clear();

    void OnCreate() override;

    /// Its handlers stay for later bolts.
    Event<Ref<ParticleBolt>> onCleared;

protected:
    /// False, with an error in the log, while the last bolt lives.
    bool Begin(Callback onDone);
    /// Uncovers the trails in `forwardTime` and clears them after `lifeTime`; `onFrame` is told the bolt's age.
    Routine Reveal(float forwardTime, float lifeTime, std::function<void(float)> onFrame = {});

    Ref<engine::ParticleSystem> particleSystemRef;
    /// The moving edge of the trails: opaque behind it, clear a little way ahead.
    std::array<engine::Gradient::AlphaKey, 2> forwardingAlphaKeys{{{1, 0}, {0, 0.1f}}};
    /// Carries those keys, over the colours of the template's trails, to the trails.
    engine::Gradient forwardingColorGradient;

private:
    bool alive = false;
};

} // namespace Match3Engine
