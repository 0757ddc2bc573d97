/*
 * Finds the particle system on its own object at the start and, if asked to, times the removal of
 * that object.
 */
#include "match3/specials/effects/particles/ParticleEffectBase.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleEffectBase, Component);

void ParticleEffectBase::Describe(TypeBuilder<ParticleEffectBase>& type)
{
    ENGINE_FIELDS(type, killAfterLifetime);
}

void ParticleEffectBase::OnStart()
{
    ps = GetComponent<engine::ParticleSystem>();
    // A particle born at the very end still lives out its time: duration 2 and a longest lifetime
    // of 0.5 give 2.5 seconds.
    if (killAfterLifetime)
        engine::Destroy(Owner(), ps->duration + ps->lifetime.max);
}

} // namespace Match3Engine
