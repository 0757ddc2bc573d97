/*
 * Redraws a Bezier curve and a round mark on it at every update, so that moving the points shows
 * at once. PointAt evaluates the curve for both drawings, which go through the path helper's debug
 * lines.
 */
#include "match3/specials/effects/flights/SimpleBezierPathPreview.h"

#include "engine/reflect/Describe.h"
#include "match3/specials/effects/flights/SimpleBezierPath.h"

namespace Match3Engine {

ENGINE_TYPE(SimpleBezierPathPreview, Component);

void SimpleBezierPathPreview::Describe(TypeBuilder<SimpleBezierPathPreview>& type)
{
    ENGINE_FIELDS(type, point1, point2, point3, range);
}

// Reads the first two points unchecked, so Update must make sure that they are set. The result
// lies at depth 0.
Vec3 SimpleBezierPathPreview::PointAt(float r) const
{
    Vec3 point(0);
    if (point3)
        SimpleBezierPath::CalculateBezierPoint(r, WorldPosition(), point1->WorldPosition(), point2->WorldPosition(),
                                               point3->WorldPosition(), point);
    else
        SimpleBezierPath::CalculateBezierPoint(r, WorldPosition(), point1->WorldPosition(), point2->WorldPosition(),
                                               point);
    return point;
}

void SimpleBezierPathPreview::Update()
{
    constexpr int PointCount = 20;
    constexpr float MarkRadius = 0.3f;
    if (!point1 || !point2)
        return;

    std::vector<Vec3> path, mark;
    for (int i = 0; i < PointCount; ++i) {
        const float r = static_cast<float>(i) / (PointCount - 1);
        path.push_back(PointAt(r));
        // Walks a circle around the marked point in steps of 360 / 19, about 19 degrees. The last
        // point falls on the first and closes it.
        mark.push_back(PointAt(range) + engine::RotationZ(360 * r) * Vec3(MarkRadius, 0, 0));
    }
    SimpleBezierPath::DebugDrawPath(path);
    SimpleBezierPath::DebugDrawPath(mark);
}

} // namespace Match3Engine
