#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// An aid for laying out a flight: it shows the curve from its own position through its points, and a mark on it.
class SimpleBezierPathPreview : public Component {
public:
    static void Describe(TypeBuilder<SimpleBezierPathPreview>& type);

    void Update() override;

private:
    Vec3 PointAt(float r) const;

    /// Without the third, the curve is quadratic.
    Ref<SceneObject> point1, point2, point3;
    /// The curve's parameter at the mark.
    float range = 0;
};

} // namespace Match3Engine
