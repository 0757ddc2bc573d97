/*
 * Looks up one tint by chip colour and by state, entry 5 at rest and 6 otherwise, and puts it on
 * the particle systems.
 */
#include "match3/specials/splash/RaySplashMixSettings.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/ChildRayColor.h"

namespace Match3Engine {

ENGINE_TYPE(RaySplashMixSettings, Component);

void RaySplashMixSettings::Describe(TypeBuilder<RaySplashMixSettings>& type)
{
    ENGINE_REQUIRED(type, ChildRays, PsArt);
    ENGINE_FIELDS(type, PsGlow);
}

void RaySplashMixSettings::InitColor(int color, bool isSplashIdle) const
{
    constexpr int IdleEntry = 5, ActiveEntry = 6;
    if (color < 0 || color >= std::ssize(ChildRays))
        return;
    const std::optional<Color> tint = ChildRays[color]->ColorOf(isSplashIdle ? IdleEntry : ActiveEntry);
    // PsGlow is not among the required fields and may be null. Without a tint both systems keep
    // their colour.
    for (const Ref<engine::ParticleSystem>& system : {PsArt, PsGlow})
        if (system && tint)
            system->color = *tint;
}

} // namespace Match3Engine
