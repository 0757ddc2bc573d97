/*
 * Plays a pooled particle effect and returns it to the pool by itself when its duration is over.
 * Leaving the pool starts the particles and books the return; entering it cancels whatever is
 * still booked.
 */
#include "match3/specials/effects/pool/AutoPushParticleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/pool/PoolManager.h"

namespace Match3Engine {

ENGINE_TYPE(AutoPushParticleEffect, PooledEffect);

std::shared_ptr<Memento::IMemento> AutoPushParticleEffect::GetState()
{
    return std::make_shared<Memento>(WorldPosition(), Owner()->WorldRotation());
}

void AutoPushParticleEffect::OnPoolEnter()
{
    // A return still pending would otherwise push an effect that is already in the pool.
    CancelCalls();
    particles->Stop();
    PooledEffect::OnPoolEnter();
}

void AutoPushParticleEffect::OnPoolExit()
{
    PooledEffect::OnPoolExit();
    if (!particles->IsPlaying())
        particles->Play();
    ScheduleReturn();
}

void AutoPushParticleEffect::ScheduleReturn()
{
    // Keeps a single return pending, however often this is called.
    CancelCalls();
    CallLater(particles->duration, [this] {
        // The session or its pool may be gone by the time the call comes, and then the effect is
        // destroyed instead.
        if (SessionAssistant::main && SessionAssistant::main->Pool())
            SessionAssistant::main->Pool()->Push(Name(), this);
        else
            Destroy();
    });
}

} // namespace Match3Engine
