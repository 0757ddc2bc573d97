#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A flat touch area that point queries find while it is enabled: a box, or a circle when it has a radius.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    /// The collider under a world point with the least z, the oldest among equals; empty if there is none.
    static Ref<Collider2D> At(Vec2 point, int layerMask = -1);

    bool Contains(Vec2 worldPoint) const;

    Vec2 offset{0};
    Vec2 size{1};
    float radius = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
