/*
 * Copies the tints of one chip colour onto the stripes by their index, and the first tint onto the
 * stars.
 */
#include "match3/specials/splash/RayStrippedSettings.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/ChildRayColor.h"

namespace Match3Engine {

ENGINE_TYPE(RayStrippedSettings, Component);

void RayStrippedSettings::Describe(TypeBuilder<RayStrippedSettings>& type)
{
    ENGINE_REQUIRED(type, ChildRays, PsStar);
    ENGINE_FIELDS(type, ChildRaySr, ChildRaySr2);
}

void RayStrippedSettings::InitColor(int color) const
{
    color = std::max(color, 0);
    if (color >= std::ssize(ChildRays))
        return;
    const ChildRayColor& tints = *ChildRays[color];
    // The index starts again at 0 for the second half, so stripes at the same place in both halves
    // match. A missing tint leaves the stripe's colour alone.
    for (const auto* stripes : {&ChildRaySr, &ChildRaySr2})
        for (int i = 0; const Ref<engine::SpriteRenderer>& stripe : *stripes)
            stripe->color = tints.ColorOf(i++).value_or(stripe->color);
    PsStar->color = tints.ColorOf(0).value_or(PsStar->color);
}

} // namespace Match3Engine
