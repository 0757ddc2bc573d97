/*
 * Runs the life of one particle bolt at a time. Begin claims it and registers the callback, Reveal
 * moves the visible front along the trail, and Clear empties the system and tells the listeners.
 */
#include "match3/specials/effects/beams/ParticleBolt.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace Match3Engine {

using namespace engine;

void ParticleBolt::OnCreate()
{
    particleSystemRef = GetComponentInChildren<ParticleSystem>();
    // The colour keys are kept because Reveal replaces the whole trail gradient and changes only
    // its alpha.
    forwardingColorGradient.colorKeys = particleSystemRef->trails.colorOverTrail.colorKeys;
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
    // Released before the listeners are told, so one of them may begin the next bolt at once.
    alive = false;
    onCleared.Raise(this);
}

Routine ParticleBolt::Reveal(float forwardTime, float lifeTime, std::function<void(float)> onFrame)
{
    constexpr float FadeAhead = 0.2f;
    forwardingColorGradient.alphaKeys.assign(forwardingAlphaKeys.begin(), forwardingAlphaKeys.end());
    for (float age = 0; age <= lifeTime; age += Time::Delta()) {
        if (forwardTime > 0) {
            // The front stops at the end, so that a bolt crossed within a frame or two still shows whole.
            const float front = Clamp01(age / forwardTime);
            // Halfway through, the trail is opaque up to 0.5 and fades out by 0.7.
            forwardingAlphaKeys = {{{1, front}, {0, front + FadeAhead}}};
            forwardingColorGradient.alphaKeys.assign(forwardingAlphaKeys.begin(), forwardingAlphaKeys.end());
            particleSystemRef->trails.colorOverTrail = forwardingColorGradient;
        }
        if (onFrame)
            onFrame(age);
        co_await NextFrame();
    }
    Clear();
}

} // namespace Match3Engine
