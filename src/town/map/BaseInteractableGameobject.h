#pragma once

#include "core/Basics.h"
#include "town/map/IPointerEventsHandler.h"

#include <optional>

/// The base of town objects that the player taps or holds: buildings, businesses, characters. The engine brings the
/// pointer events to the object's collider through the town camera; this turns them into a tap, a hold that is told
/// every frame with its length, and the end of the hold.
class BaseInteractableGameobject : public Component, public IPointerEventsHandler {
public:
    static void Describe(TypeBuilder<BaseInteractableGameobject>& type);

    void OnPointerPress(const engine::PointerEvent& eventData) final;
    void OnPointerClick(const engine::PointerEvent& eventData) final;
    // Taking drags keeps a drag that starts on the object from going to what lies behind it.
    void OnBeginDrag(const engine::PointerEvent&) final {}
    void OnDrag(const engine::PointerEvent&) final {}
    void OnEndDrag(const engine::PointerEvent&) final {}
    void OnPointerDown(const engine::PointerEvent& eventData) final;
    void OnPointerUp(const engine::PointerEvent& eventData) final;
    void OnPointerEnter(const engine::PointerEvent&) final {}
    void OnPointerExit(const engine::PointerEvent&) final {}

    virtual void EnableInteract() = 0;
    virtual void DisableInteract() = 0;
    /// A short tap.
    virtual void OnClick(const engine::PointerEvent& /*eventData*/) {}
    /// A hold, every frame, with the seconds since it began.
    virtual void OnPress(const engine::PointerEvent& /*eventData*/, float /*pressDuration*/) {}
    /// The hold ended: the finger lifted, or the hold ran out.
    virtual void OnBreakPress(const engine::PointerEvent& /*eventData*/) {}

    /// A tap counts only if it comes sooner than this after the finger went down.
    float maxClickDuration = 0.5f;
    /// A hold ends by itself after this long.
    float maxPressDuration = 2;
    /// Whether the object reports holds at all.
    bool handlePressEvent = false;

private:
    static bool IsMultiTouch();
    Routine PressRoutine();

    double _lastPointerDownTime = 0;
    double _pressStartTime = 0;
    engine::PointerEvent _pressPointerData;
    /// The hold last started; kept after it ends.
    std::optional<RoutineHandle> pressRoutine;
};
