/*
 * Turns a press held on a town object into a drag or the opening of its customization. Each press
 * update compares the pointer's step and the held time with their limits, and once either is
 * passed, the shared flag stops these checks until the press breaks. Without an icons container
 * the arrow calls do nothing.
 */
#include "town/buildings/CustomizeInteract.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/icons/UIBuildingIconsContainer.h"

#include <glm/geometric.hpp>

ENGINE_TYPE(CustomizeInteract, InteractableObject3D);

void CustomizeInteract::Describe(TypeBuilder<CustomizeInteract>& type)
{
    ENGINE_FIELDS(type, arrowIconAttachPoint);
}

void CustomizeInteract::ShowArrow()
{
    if (const auto icons = BuildingGameObject::IconsContainer())
        icons->ShowPressArrow(Ref<CustomizeInteract>(this));
}

void CustomizeInteract::HideArrow()
{
    if (const auto icons = BuildingGameObject::IconsContainer())
        icons->HidePressArrow(Ref<CustomizeInteract>(this));
}

void CustomizeInteract::OnPress(const engine::PointerEvent& eventData, float pressDuration)
{
    if (!dragging) {
        // The press keeps the event of its start, so the finger's way is measured here, from frame to frame.
        const Vec2 pointer = engine::Input::MousePosition();
        // The first update has no earlier place, so it counts as no movement. A step of (6, 8) is
        // exactly 10 and still a press.
        const Vec2 delta = _lastPointer ? pointer - *_lastPointer : Vec2(0);
        _lastPointer = pointer;
        if (glm::length(delta) > DragDistance) {
            HideArrow();
            dragging = true;
            return;
        }
        // The longer delay is tested first: 0.5 seconds shows the arrow, 1.2 opens. The flag is
        // set before the opening, so one press opens once.
        if (pressDuration > CustomizeDelay) {
            HideArrow();
            dragging = true;
            StartCustomize();
        } else if (pressDuration > ArrowDelay) {
            ShowArrow();
        }
    }
    InteractableObject3D::OnPress(eventData, pressDuration);
}

void CustomizeInteract::OnBreakPress(const engine::PointerEvent& eventData)
{
    dragging = false;
    // Otherwise the next press would measure its first step from where this one ended.
    _lastPointer.reset();
    InteractableObject3D::OnBreakPress(eventData);
    HideArrow();
}
