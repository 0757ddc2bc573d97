/*
 * Counts two clocks in Update, one for the pause between bursts and one for the whole run, and
 * disables itself once the run is over.
 */
#include "match3/specials/effects/particles/ParticleSystemEmmiter.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleSystemEmmiter, Component);

void ParticleSystemEmmiter::Describe(TypeBuilder<ParticleSystemEmmiter>& type)
{
    ENGINE_REQUIRED(type, system);
    ENGINE_FIELDS(type, emisionCount, duration, emitPause, OnEmit, OnEnd);
    ENGINE_METHODS(type, Reset);
}

void ParticleSystemEmmiter::Reset()
{
    SetEnabled(true);
    m_Duration = m_EmitPause = 0;
}

void ParticleSystemEmmiter::Update()
{
    // At most one burst comes per update, and time beyond the pause is dropped: with a pause of
    // 0.1 and frames of 0.04, bursts are 0.12 apart.
    if (m_EmitPause >= emitPause) {
        Emit();
        m_EmitPause = 0;
    }
    m_EmitPause += engine::Time::Delta();
    m_Duration += engine::Time::Delta();
    if (m_Duration > duration)
        SetEnabled(false);
}

void ParticleSystemEmmiter::Emit()
{
    system->Emit(emisionCount);
    OnEmit.Raise();
    // Booked for each burst, not once per run, and only if someone is listening when the burst
    // goes out.
    if (!OnEnd.IsEmpty())
        CallLater(system->lifetime.max, [this] { OnEnd.Raise(); });
}

} // namespace Match3Engine
