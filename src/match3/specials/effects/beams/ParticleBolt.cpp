#include "match3/specials/effects/beams/ParticleBolt.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace Match3Engine {

using namespace engine;

void ParticleBolt::OnCreate()
{
    particleSystemRef = GetComponentInChildren<ParticleSystem>();
}

bool ParticleBolt::Begin(Callback onDone)
{
    if (std::exchange(alive, true)) {
        LogError("Can not emit lightning while it is alive.");
        return false;
    }
    onCleared.Add(std::move(onDone));
    return true;
}

void ParticleBolt::Clear()
{
    StopAllRoutines();
    particleSystemRef->Clear();
    alive = false;
    onCleared.Raise(this);
}

Routine ParticleBolt::Reveal(float forwardTime, float lifeTime, std::function<void(float)> onFrame)
{
    constexpr float FadeAhead = 0.2f;
    for (float age = 0; age <= lifeTime; age += Time::Delta()) {
        if (forwardTime > 0) {
            const float front = Clamp01(age / forwardTime);
            particleSystemRef->trails.colorOverTrail.alphaKeys = {{1, front}, {0, front + FadeAhead}};
        }
        if (onFrame)
            onFrame(age);
        co_await NextFrame();
    }
    Clear();
}

} // namespace Match3Engine
