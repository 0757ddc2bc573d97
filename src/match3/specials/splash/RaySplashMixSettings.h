#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
}

namespace Match3Engine {

class ChildRayColor;

/// Tints the glow of a splash for its colour, at rest or in a combo.
class RaySplashMixSettings : public Component {
public:
    static void Describe(TypeBuilder<RaySplashMixSettings>& type);

    /// A colour beyond the tables changes nothing.
    void InitColor(int color, bool isSplashIdle) const;

    /// By chip colour.
    std::vector<Asset<ChildRayColor>> ChildRays;
    Ref<engine::ParticleSystem> PsArt, PsGlow;
};

} // namespace Match3Engine
