/*
 * Applies the chosen sorting layer and order to the particle system when the effect starts.
 */
#include "match3/specials/effects/particles/ParticleEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleEffect, ParticleEffectBase);

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type)
{
    ENGINE_FIELDS(type, sortingLayer, sortingOrder);
}

void ParticleEffect::OnStart()
{
    // This must come first, because it is what finds `ps`.
    ParticleEffectBase::OnStart();
    ps->SetSorting(sortingLayer, sortingOrder);
}

} // namespace Match3Engine
