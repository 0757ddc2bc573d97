/*
 * Moves the rocket with one tween for each axis, so that two different curves bend its path.
 * Initialize picks the sprites, and FlyTo then starts the tweens and schedules the burst and the
 * hiding of the body. Meanwhile LateUpdate turns the body along its movement. Explode also
 * arranges the end of the whole object.
 */
#include "match3/specials/firework/RocketFlyAnimation.h"

#include "engine/data/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(RocketFlyAnimation, Component);

void RocketFlyAnimation::Describe(TypeBuilder<RocketFlyAnimation>& type)
{
    ENGINE_REQUIRED(type, ExplosionParticle, rocketBodySr, rocketLeadSr, rocketBodys, rocketLeads, body, lead);
    ENGINE_FIELDS(type, FlySpeed, FlyCurveX, FlyCurveY);
}

void RocketFlyAnimation::Initialize()
{
    if (rocketColorId < 0 || rocketColorId >= std::ssize(rocketBodys))
        return;
    rocketBodySr->sprite = rocketBodys[rocketColorId];
    // Only the size of rocketBodys was checked, so at() guards against a shorter list of leads.
    rocketLeadSr->sprite = rocketLeads.at(rocketColorId);
}

float RocketFlyAnimation::FlyTo(Vec3 pos, Vec3, float)
{
    constexpr float TurnTime = 0.1f, BurstLead = 0.3f, HitDelay = 0.3f;
    lastPosition = WorldPosition();
    // Five units at speed 10 take 0.5 seconds, shortened at random by up to 5 percent, so rockets
    // launched together do not move in step.
    const float time = glm::distance(WorldPosition(), pos) / FlySpeed * Random::Range(0.95f, 1.f);
    const float length = Tweens::NewSequence(Owner())
                             .Append(Tweens::MoveX(Owner(), pos.x, time).SetEase(FlyCurveX))
                             .Join(Tweens::MoveY(Owner(), pos.y, time).SetEase(FlyCurveY))
                             .Join(Tweens::PunchScale(Owner(), Vec3(0.5f), time, 1, 0.2f))
                             .Join(Tweens::Rotate(Owner(), Vec3(0, 0, 90), TurnTime).SetEase(Ease::Linear))
                             .Duration();
    // The burst starts before the arrival. For a length of 0.5 it comes at 0.2, the body vanishes
    // at 0.5, and the caller is told 0.8.
    CallLater(length - BurstLead, [this] { Explode(); });
    CallLater(length, [this] { HideBody(); });
    return length + HitDelay;
}

void RocketFlyAnimation::LateUpdate()
{
    // The exchange stores the new position while giving back the old one. FlyTo sets the first
    // value, so the flight's direction is not measured from the origin.
    BoardEffects::PointUpAlong(*body, WorldPosition() - std::exchange(lastPosition, WorldPosition()));
}

void RocketFlyAnimation::Explode()
{
    constexpr float FadeTime = 0.5f;
    ExplosionParticle->Owner()->SetActive(true);
    if (const auto picture = GetComponentInChildren<SpriteRenderer>())
        Tweens::Tint(picture, Color::White().WithAlpha(0), FadeTime);
    // A particle born at the very end of the emission can still live out its longest lifetime.
    Destroy(Owner(), ExplosionParticle->duration + ExplosionParticle->lifetime.max);
}

void RocketFlyAnimation::HideBody()
{
    body->SetActive(false);
    lead->SetActive(false);
}

} // namespace Match3Engine
