/*
 * Links a toggle, the stored choice and the particle trigger that makes the snow. OnEnable goes
 * from the store to the snow and the toggle, OnPress(bool) from the player to the snow and the
 * store. They look the trigger up through FindTrigger, which keeps what it found for later calls.
 */
#include "events/special/UISnowTrigger.h"

#include "engine/data/KeyValueStore.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "match3/specials/effects/particles/ParticleTrigger.h"
#include "town/map/CameraController.h"

using namespace engine;
using Match3Engine::ParticleTrigger;

ENGINE_TYPE(UISnowTrigger, Component);

void UISnowTrigger::Describe(TypeBuilder<UISnowTrigger>& type)
{
    ENGINE_FIELDS(type, setOnEnable);
    // OnPress is overloaded, so the cast picks the bool version to register.
    type.Method("OnPress", static_cast<void (UISnowTrigger::*)(bool)>(&UISnowTrigger::OnPress));
}

Ref<ParticleTrigger> UISnowTrigger::FindTrigger()
{
    // The town's camera is not tagged as the main one, so that a level on top finds its own.
    if (!trigger && CameraController::HasInstance())
        trigger = CameraController::Instance()->Owner()->GetComponentInChildren<ParticleTrigger>();
    if (!trigger)
        if (const Ref<Camera> camera = Camera::Main())
            trigger = camera->Owner()->GetComponentInChildren<ParticleTrigger>();
    return trigger;
}

void UISnowTrigger::OnEnable()
{
    const Ref<ParticleTrigger> snow = FindTrigger();
    // With no stored key the snow stays as it is, rather than being switched off by a default.
    if (!snow || !setOnEnable || !KeyValueStore::HasKey(key))
        return;
    const bool on = KeyValueStore::GetInt(key) == 1;
    snow->Trigger(on);
    // The switch shows the snow as it is, without storing anything again.
    if (const Ref<Toggle> toggle = GetComponent<Toggle>())
        toggle->SetOnSilently(on);
}

void UISnowTrigger::OnPress(bool state)
{
    if (const Ref<ParticleTrigger> snow = FindTrigger())
        snow->Trigger(state);
    // Stored even when no trigger was found, so that the choice is there for a later OnEnable.
    KeyValueStore::SetInt(key, state ? 1 : 0);
    KeyValueStore::Save();
}

void UISnowTrigger::OnPress()
{
    if (const Ref<ParticleTrigger> snow = FindTrigger())
        snow->Trigger();
}
