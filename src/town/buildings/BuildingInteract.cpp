/*
 * Turns a tap on a building into its reactions, in a fixed order: the base class's handling, the
 * particle effect, the click animation, the building's own answer and the modifier's scene. The
 * effect, animation, building and modifier are each optional, and a missing one does not stop the
 * rest. Effects are limited by a flag that a timed routine sets again.
 */
#include "town/buildings/BuildingInteract.h"

#include "cutscenes/ActionManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/BuildingInteractModifier.h"
#include "town/buildings/skins/BuildingBehaviours.h"

ENGINE_TYPE(BuildingInteract, CustomizeInteract);
ENGINE_TYPE(EventBuildingInteract, BuildingInteract);

void BuildingInteract::Describe(TypeBuilder<BuildingInteract>& type)
{
    ENGINE_FIELDS(type, targetBuilding, buildingAnimation, modifier, goEffect, particlesAnchor, particlesRotation);
}

void BuildingInteract::OnStart()
{
    delayCreate = true;
}

void BuildingInteract::OnClick(const engine::PointerEvent& eventData)
{
    CustomizeInteract::OnClick(eventData);
    SpawnEffect();
    if (buildingAnimation)
        buildingAnimation->AnimateClick();
    if (targetBuilding)
        if (const auto building = targetBuilding->Parent())
            building->OnBuildingClick();
    if (modifier)
        modifier->StartInteract();
}

void BuildingInteract::SpawnEffect()
{
    // delayCreate is true while a new effect may start; it is cleared below and set again by
    // EffectRoutine.
    if (!delayCreate || !goEffect)
        return;
    const Ref<engine::ParticleSystem> copy =
        engine::Instantiate(goEffect, particlesAnchor, engine::RotationFromEuler(particlesRotation));
    clone = copy->Owner();
    // Activated explicitly, so the copy shows even if the effect it was made from is kept
    // inactive.
    clone->SetActive(true);
    copy->Play();
    destroyTime = copy->duration;
    delayCreate = false;
    // The routine gets its own reference to the copy, because the clone field is overwritten by
    // the next spawn.
    StartRoutine(EffectRoutine(clone, destroyTime));
}

engine::Routine BuildingInteract::EffectRoutine(Ref<SceneObject> copy, float seconds)
{
    // The next tap may spawn another once this one has played; each copy lives twice its duration.
    co_await engine::Seconds(seconds);
    // For an effect of 2 seconds, a new one may start after 2 seconds and this copy goes after 4.
    engine::Destroy(copy, seconds);
    delayCreate = true;
}

void BuildingInteract::OnPress(const engine::PointerEvent& eventData, float pressDuration)
{
    if (ActionManager::IsRunning() || !targetBuilding)
        return;
    CustomizeInteract::OnPress(eventData, pressDuration);
}

void BuildingInteract::OnBreakPress(const engine::PointerEvent& eventData)
{
    CustomizeInteract::OnBreakPress(eventData);
}

void BuildingInteract::StartCustomize()
{
    if (!targetBuilding)
        return;
    if (const auto building = targetBuilding->Parent())
        building->StartBuildingCustomize();
}

void EventBuildingInteract::Describe(TypeBuilder<EventBuildingInteract>& type)
{
    ENGINE_FIELDS(type, m_event);
}

void EventBuildingInteract::OnClick(const engine::PointerEvent& eventData)
{
    // The event is raised last, after all the reactions to the tap have been started.
    BuildingInteract::OnClick(eventData);
    m_event.Raise();
}
