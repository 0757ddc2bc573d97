#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// One finger from its press to its release, and the objects that it is dealing with.
class Gesture {
public:
    explicit Gesture(int fingerId) { pointer.fingerId = fingerId; }

    int FingerId() const { return pointer.fingerId; }

    /// `target` is the topmost object at the position.
    void Press(Vec2 position, Ref<SceneObject> target);
    void Move(Vec2 position, Ref<SceneObject> target);
    void Release(Vec2 position, Ref<SceneObject> target);
    /// Ends it without a click.
    void Cancel() { Release(pointer.position, {}); }

private:
    void Hover(Ref<SceneObject> object);
    void TryToBeginDrag();

    PointerEvent pointer;
    /// What the press landed on.
    Ref<SceneObject> origin;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> hovered;
};

} // namespace engine
