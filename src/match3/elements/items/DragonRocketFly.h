/*
 * Declares a flight effect to be used in order: Initialize for the colour, FlyTo for the trip,
 * SmokeDuration for the time to keep the object afterwards.
 */
#pragma once

#include "match3/specials/effects/flights/FlyAnimation.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A dragon rocket in flight.
class DragonRocketFly : public FlyAnimation {
public:
    static void Describe(TypeBuilder<DragonRocketFly>& type);

    void Initialize(int color);
    float FlyTo(Vec3 target, Vec3 scale, float timeScale) override;
    void Hide();
    /// The seconds that its smoke lingers.
    float SmokeDuration() const;

private:
    Vec3 SecondControlPoint(Vec3 target) const;

    float _flySpeed = 10;
    // Limits in seconds for the path alone; the launch clip is added on top.
    float _durationTresholdMin = 1;
    float _durationTresholdMax = 3;
    int _waypointCount = 10;
    Ref<engine::SpriteRenderer> _bodyRenderer;
    Ref<engine::ParticleSystem> _fireParticles, _smokeParticles;
    Ref<engine::ClipPlayer> _animationController;
    // Markers whose world positions shape the curve.
    Ref<SceneObject> forwardPoint, upPoint, downPoint;
};

} // namespace Match3Engine
