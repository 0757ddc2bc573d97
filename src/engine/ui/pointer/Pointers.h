#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// Turns touches into pointer events for the UI and, behind it, for the colliders of cameras with a
/// `ColliderRaycaster`. It runs each frame right after input, and does nothing while no finger is down.
class Pointers {
public:
    /// While off, nothing receives events; presses under way end without a click.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// The topmost UI object at a screen point that catches pointers; empty if there is none.
    static Ref<SceneObject> UiObjectAt(Vec2 screenPoint);
    static bool IsOverUi(Vec2 screenPoint);
    /// The same for the mouse or first finger.
    static bool IsOverUi();
    /// The object that a tap at a screen point would press; empty if there is none.
    static Ref<SceneObject> PressTargetAt(Vec2 screenPoint);

    /// The control that was pressed last.
    static Ref<SceneObject> Selected();
    static void Select(Ref<SceneObject> object);
};

} // namespace engine
