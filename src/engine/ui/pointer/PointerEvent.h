#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What a finger or the mouse is doing. Positions are screen pixels from the bottom-left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// The way travelled since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel; positive y is away from the user.
    Vec2 wheel{0};
    /// From the start of a drag until after its end was told.
    bool dragging = false;
    /// The topmost object under the pointer.
    Ref<SceneObject> target;
};

// A component receives pointer events by also deriving from these interfaces. An event goes to the object that was hit
// or else to its nearest ancestor with an enabled handler of that kind, and there to all such handlers.

/// Receives presses. A release tells up, then click if it is still over the object, then the end of a drag. When
/// another object starts a drag, the press ends there with an up and no click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Receives the drags that start on it.
class DragHandler {
public:
    /// False leaves a drag that sets off this way to an ancestor, as a list does inside a pager.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Is told when a pressed pointer comes over it and when it leaves or lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// Receives the mouse wheel.
class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// Can be the selected object: it becomes that when pressed, until a press lands elsewhere.
class SelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectHandler() = default;
};

} // namespace engine
