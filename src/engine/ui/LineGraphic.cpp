/*
 * Draws a ribbon along a chain of points, resampled at even distances so that the gradient runs
 * evenly over the length.
 */
#include "engine/ui/LineGraphic.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(LineGraphic, Graphic);

void LineGraphic::Describe(TypeBuilder<LineGraphic>& type)
{
    ENGINE_FIELDS(type, points, width, gradient);
}

std::vector<Vec2> LineGraphic::EvaluatePoints(int count) const
{
    // Starting with copies of the first point covers a missing second point and a count of 1, for
    // which the loop below never divides by `count - 1`.
    std::vector<Vec2> spread(std::max(count, 0), points.empty() ? Vec2(0) : points.front());
    if (points.size() < 2)
        return spread;
    std::vector<float> reached{0};
    for (size_t i = 1; i < points.size(); ++i)
        reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));

    // Distances only grow, so the segment's end never moves back. Points (0, 0), (30, 0), (30, 10)
    // are reached at 0, 30 and 40; a count of 5 samples every 10 units.
    size_t end = 1;
    for (int i = 1; i < count; ++i) {
        const float distance = reached.back() * i / (count - 1);
        while (end + 1 < points.size() && reached[end] < distance)
            ++end;
        spread[i] = Mix(points[end - 1], points[end], InverseLerp(reached[end - 1], reached[end], distance));
    }
    return spread;
}

void LineGraphic::BuildMesh(Mesh& mesh)
{
    // Colours are set at vertices, so even a straight line needs many to show its gradient.
    constexpr int samples = 64;
    std::vector<Vec3> path;
    for (const Vec2& point : EvaluatePoints(samples))
        path.emplace_back(point, 0);
    mesh.AddRibbon(path, [this](float) { return width; }, [this](float share) { return gradient.Evaluate(share); });
}

} // namespace engine
