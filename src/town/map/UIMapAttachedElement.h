#pragma once

#include "core/Basics.h"

namespace engine {
class RectTransform;
}

class CameraController;

/// A window element that floats over a place on the town map: after every frame's updates it puts itself where its
/// target object, moved by an offset, shows on the screen, kept inside a border rectangle when it has one.
/// Its rectangle is anchored at the bottom-left corner of `parentRectTransform`.
class UIMapAttachedElement : public Component {
public:
    static void Describe(TypeBuilder<UIMapAttachedElement>& type);

    /// Without a target, the offset is the world point to follow.
    void SetTarget(Ref<SceneObject> target, Vec3 offset);
    Vec3 GetMapPosition() const;
    void UpdatePosition();

    virtual void UpdateState() { UpdatePosition(); }
    void LateUpdate() override { UpdateState(); }
    void OnStart() override;

    /// The canvas area in which it is placed.
    Ref<engine::RectTransform> parentRectTransform;
    /// The area that it must stay inside; optional.
    Ref<engine::RectTransform> bordersRectTransform;
    /// Its own visible rectangle, which the border keeps in.
    Ref<engine::RectTransform> elementRectTransform;

protected:
    bool _useBordersRect = false;
    Ref<CameraController> _cachedCameraController;
    Ref<SceneObject> _targetTransform;
    Vec3 _offset{0};
};
