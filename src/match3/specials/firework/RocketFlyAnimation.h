#pragma once

#include "engine/tween/Curve.h"
#include "match3/specials/effects/flights/FlyAnimation.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// One rocket of a firework: it curves to its cell and bursts there.
class RocketFlyAnimation : public FlyAnimation {
public:
    static void Describe(TypeBuilder<RocketFlyAnimation>& type);

    /// Call it once `rocketColorId` is set.
    void Initialize();
    /// Returns the seconds until the cell should be hit, which is a little after the arrival.
    float FlyTo(Vec3 pos, Vec3 scale = Vec3(1), float timeScale = 1) override;

    /// Keeps its nose ahead.
    void LateUpdate() override;

    int rocketColorId = 0;

private:
    void Explode();
    void HideBody();

    float FlySpeed = 10;
    engine::Curve FlyCurveX, FlyCurveY;
    Ref<engine::ParticleSystem> ExplosionParticle;
    Ref<engine::SpriteRenderer> rocketBodySr, rocketLeadSr;
    /// By colour.
    std::vector<Asset<engine::Sprite>> rocketBodys, rocketLeads;
    Ref<SceneObject> body, lead;
    Vec3 lastPosition{0};
};

} // namespace Match3Engine
