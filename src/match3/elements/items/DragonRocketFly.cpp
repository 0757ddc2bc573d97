/*
 * Flies the rocket's picture along a curve and tells the caller how long that takes. FlyTo starts
 * the launch clip and both particle systems, computes the path, and queues a sequence that ends in
 * Hide. The caller waits out the returned time and destroys the object itself, after
 * SmokeDuration.
 */
#include "match3/elements/items/DragonRocketFly.h"

#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/effects/flights/SimpleBezierPath.h"

using namespace engine;

namespace Match3Engine {

namespace {

/// A target further off the nose than this is reached in a loop.
constexpr float StraightAngle = 60;

} // namespace

ENGINE_TYPE(DragonRocketFly, Component);

void DragonRocketFly::Describe(TypeBuilder<DragonRocketFly>& type)
{
    ENGINE_FIELDS(type, _flySpeed, _durationTresholdMin, _durationTresholdMax, _waypointCount);
    ENGINE_REQUIRED(type, _bodyRenderer, _fireParticles, _smokeParticles, _animationController, forwardPoint, upPoint,
                    downPoint);
}

void DragonRocketFly::Initialize(int color)
{
    const auto art =
        ResourceManager::GetResource<DragonRocketResource>(Constants::PATH_TO_DRAGON_ROCKET_FLY_BUILD_SETTINGS);
    _bodyRenderer->sprite = ElementKit::ArtAt(art->sprites, color);
}

float DragonRocketFly::FlyTo(Vec3 target, Vec3 /*scale*/, float /*timeScale*/)
{
    const float launchDelay = _animationController->Play(Constants::DRAGON_ROCKET_ACTIVATE_ANIM);
    _fireParticles->Play();
    _smokeParticles->Play();

    std::vector<Vec3> waypoints(_waypointCount, Vec3(0));
    SimpleBezierPath::GetPath(WorldPosition(), forwardPoint->WorldPosition(), SecondControlPoint(target), target,
                              waypoints);
    // With the default speed of 10 and limits of 1 and 3, a distance of 5 takes 1 second instead
    // of 0.5, 20 takes 2, and 50 takes 3 instead of 5.
    const float seconds =
        std::clamp(glm::distance(WorldPosition(), target) / _flySpeed, _durationTresholdMin, _durationTresholdMax);
    // The duration covers the launch delay as well as the path: 0.5 and 2 seconds make 2.5. The
    // sound waits for the delay too.
    return Tweens::NewSequence(this)
        .AppendInterval(launchDelay)
        .AppendCallback([] { ElementKit::PlaySound(Constants::DRAGON_ROCKET_FLY_SOUND); })
        .Append(Tweens::FollowPath(Owner(), waypoints, seconds, {.lookAhead = 0.1f}).SetEase(Ease::InQuad))
        .OnComplete([this] { Hide(); })
        .Duration();
}

Vec3 DragonRocketFly::SecondControlPoint(Vec3 target) const
{
    const float angle =
        AnimationAssistant::AngleDir(Owner()->WorldRotation() * Vec3(1, 0, 0), target - WorldPosition());
    // At 45 degrees the curve keeps to forwardPoint; at 90 it bends by upPoint and at -90 by
    // downPoint.
    return (std::abs(angle) <= StraightAngle ? forwardPoint : angle > 0 ? upPoint : downPoint)->WorldPosition();
}

void DragonRocketFly::Hide()
{
    _bodyRenderer->SetEnabled(false);
    // The smoke is not stopped here, so it can outlast the body.
    _fireParticles->Stop();
}

float DragonRocketFly::SmokeDuration() const
{
    return _smokeParticles->duration;
}

} // namespace Match3Engine
