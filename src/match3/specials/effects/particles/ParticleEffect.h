#pragma once

#include "match3/specials/effects/particles/ParticleEffectBase.h"

namespace Match3Engine {

/// A one-off effect that also sets where it is drawn.
class ParticleEffect : public ParticleEffectBase {
public:
    static void Describe(TypeBuilder<ParticleEffect>& type);

    void OnStart() override;

    std::string sortingLayer = "Particles";
    int sortingOrder = 0;
};

} // namespace Match3Engine
