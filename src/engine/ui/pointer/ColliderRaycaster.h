#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// On a camera: sends pointer events to the box colliders that it shows, wherever no UI is in the way.
class ColliderRaycaster : public Component {
public:
    static void Describe(TypeBuilder<ColliderRaycaster>& type);

    /// The nearest object with a collider at a screen point; empty if there is none.
    Ref<SceneObject> ObjectAt(Vec2 screenPoint) const;

    int layerMask = -1;
};

} // namespace engine
