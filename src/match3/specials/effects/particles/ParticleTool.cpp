/*
 * Gives a particle system a plain start and a delayed stop that also removes the object.
 */
#include "match3/specials/effects/particles/ParticleTool.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleTool, Component);

void ParticleTool::Describe(TypeBuilder<ParticleTool>& type)
{
    ENGINE_REQUIRED(type, ps);
    ENGINE_METHODS(type, PlayPS, StopPS);
}

void ParticleTool::PlayPS()
{
    ps->Play();
}

Routine ParticleTool::StopPS(float delay)
{
    constexpr float RunOutTime = 2;
    co_await engine::Seconds(delay);
    ps->Stop();
    // The object outlives the stop by two seconds, so a delay of 1 removes it after about 3.
    engine::Destroy(Owner(), RunOutTime);
}

} // namespace Match3Engine
