/*
 * Runs a wavy beam on the clock of its base: `Advance` grows and wiggles it, and once that returns
 * false each frame shrinks it.
 */
#include "match3/specials/effects/beams/SmoothLightning.h"

#include "core/RandFuncs.h"
#include "engine/reflect/Describe.h"
#include "match3/board/Constants.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

ENGINE_TYPE(SmoothLightning, WavyLine);

Ref<SmoothLightning> SmoothLightning::Create(Ref<SceneObject> start, Ref<SceneObject> end)
{
    isCreate = true;
    // The length goes through a static because `OnCreate` takes no arguments, so it must be set
    // before the spawn.
    startToEnddistance = glm::distance(start->WorldPosition(), end->WorldPosition());
    const auto beam =
        BoardEffects::Spawn(Constants::SMOOTH_LIGHTNING, start->WorldPosition())->GetComponent<SmoothLightning>();
    beam->start = start;
    beam->end = end;
    return beam;
}

void SmoothLightning::OnCreate()
{
    Prepare(startToEnddistance, RandFuncs::RndRange);
}

void SmoothLightning::Update()
{
    if (!Advance(isCreate))
        Stretch(-1);
}

} // namespace Match3Engine
