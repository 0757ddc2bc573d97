#pragma once

#include "town/buildings/CustomizeInteract.h"

class BuildingAnimation;
class BuildingGameObject;
class BuildingInteractModifier;

namespace engine {
class ParticleSystem;
}

/// How a building on the map answers the player: a tap bounces it, puffs an effect, passes the tap to the building's
/// state and may send a town character over; a long press on a customizable building opens its customization.
class BuildingInteract : public CustomizeInteract {
public:
    static void Describe(TypeBuilder<BuildingInteract>& type);

    void OnStart() override;
    void OnClick(const engine::PointerEvent& eventData) override;
    /// Ignored while a cutscene runs and without a building.
    void OnPress(const engine::PointerEvent& eventData, float pressDuration) override;
    void OnBreakPress(const engine::PointerEvent& eventData) override;
    void StartCustomize() override;

    Ref<BuildingGameObject> targetBuilding;
    /// The bounce of a tap; optional.
    Ref<BuildingAnimation> buildingAnimation;
    /// The character scene that a tap starts; optional.
    Ref<BuildingInteractModifier> modifier;
    /// The effect that a tap spawns; optional. At most one starts in the effect's duration.
    Ref<engine::ParticleSystem> goEffect;
    /// Where, in the world, and turned how.
    Vec3 particlesAnchor{0};
    Vec3 particlesRotation{0};

private:
    void SpawnEffect();
    Routine EffectRoutine(Ref<SceneObject> copy, float seconds);

    bool delayCreate = true;
    Ref<SceneObject> clone;
    float destroyTime = 0;
};

/// A building whose tap also raises an event of the scene.
class EventBuildingInteract : public BuildingInteract {
public:
    static void Describe(TypeBuilder<EventBuildingInteract>& type);

    void OnClick(const engine::PointerEvent& eventData) override;

    Event<> m_event;
};
