/*
 * Passes a chip colour to a shared colour table, which paints the sprite and supplies the tint for
 * the particle systems.
 */
#include "match3/specials/effects/particles/ParticleSystemColorSettings.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/ChildRayColor.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleSystemColorSettings, Component);

void ParticleSystemColorSettings::Describe(TypeBuilder<ParticleSystemColorSettings>& type)
{
    ENGINE_FIELDS(type, Sr, sprites, PSs);
    ENGINE_REQUIRED(type, arryColor);
}

void ParticleSystemColorSettings::InitSrColor(int color)
{
    // `Sr` is dereferenced here, so it must be set before this call.
    arryColor->Paint(*Sr, sprites, color);
}

void ParticleSystemColorSettings::InitPSColor(int color)
{
    // Where the table has no entry for the colour, each system is given back the colour it already
    // has.
    for (const auto& system : PSs)
        system->color = arryColor->ColorOf(color).value_or(system->color);
}

} // namespace Match3Engine
