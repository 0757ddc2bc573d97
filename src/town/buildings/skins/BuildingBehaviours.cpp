/*
 * Gives building objects their small effects, driven by the engine's enable and disable calls and
 * by taps. The bounce guards itself with an end time, so its tweens do not overlap, and returns to
 * a remembered scale. The snow is not owned by the building: it belongs to the main camera and is
 * only switched on and off from here.
 */
#include "town/buildings/skins/BuildingBehaviours.h"

#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

ENGINE_TYPE(BuildingParticles, Component);
ENGINE_TYPE(BuildingAnimation, Component);
ENGINE_TYPE(DefaultBuildingTweenAnimation, BuildingAnimation);
ENGINE_TYPE(SnowBuilding, Component);

void BuildingParticles::Describe(TypeBuilder<BuildingParticles>& type)
{
    ENGINE_FIELDS(type, particles);
}

void BuildingParticles::OnEnable()
{
    for (const Ref<engine::ParticleSystem>& system : particles)
        if (system)
            system->Play();
}

void BuildingAnimation::Describe(TypeBuilder<BuildingAnimation>& type)
{
    ENGINE_METHODS(type, AnimateClick);
}

void DefaultBuildingTweenAnimation::Describe(TypeBuilder<DefaultBuildingTweenAnimation>& type)
{
    ENGINE_FIELDS(type, animRoot, animDuration, minScale);
}

void DefaultBuildingTweenAnimation::OnStart()
{
    _transform = Owner();
    // Read before the first bounce, while the part still has its resting scale. If animRoot is set
    // later, AnimateClick reads it instead.
    if (animRoot)
        _restScale = animRoot->LocalScale();
}

void DefaultBuildingTweenAnimation::AnimateClick()
{
    const double now = engine::Time::Now();
    if (now <= _endAnimTime || !animRoot)
        return;
    // Covers both halves of the bounce: at 0.15 s each, a tap at 10 s blocks further taps up to
    // and including 10.3 s.
    _endAnimTime = now + 2 * animDuration;
    // The part springs back to its own scale: a building scaled as a whole would otherwise pass that scale on to
    // the part and shrink with every tap.
    if (!_restScale)
        _restScale = animRoot->LocalScale();
    const Vec3 scale = *_restScale;
    // Only the height changes: with minScale 0.94 a resting y of 2 goes down to 1.88 and back to
    // 2, while x and z hold.
    engine::Tweens::NewSequence(animRoot)
        .Append(engine::Tweens::Scale(animRoot, Vec3(scale.x, scale.y * minScale, scale.z), animDuration))
        .Append(engine::Tweens::Scale(animRoot, scale, animDuration));
}

void SnowBuilding::Describe(TypeBuilder<SnowBuilding>& type)
{
    ENGINE_FIELDS(type, trigger);
}

void SnowBuilding::OnEnable()
{
    // Looked up again on each enable, since the main camera may have changed. Inactive objects are
    // included because OnDisable leaves the snow switched off, and a plain search would miss it.
    // Without a main camera the earlier trigger stays in use.
    if (const auto camera = engine::Camera::Main())
        trigger = camera->Owner()->GetComponentInChildren<engine::ParticleSystem>(engine::Inactive::Include);
    if (trigger)
        trigger->Owner()->SetActive(true);
}

void SnowBuilding::OnDisable()
{
    if (trigger)
        trigger->Owner()->SetActive(false);
}
