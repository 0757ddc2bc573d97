/*
 * Measures a path once and then finds points on it by distance travelled. The constructor samples
 * PointAtPlace at even steps and adds up the lengths; PointAt searches that table and turns a
 * distance back into a place between waypoints. Inside one piece the place is interpolated
 * linearly, so more pieces make the speed on a smooth path more even.
 */
#include "engine/tween/Path.h"

namespace engine {

Path::Path(std::vector<Vec3> waypoints, PathType type, int resolution)
    : points(std::move(waypoints)), type(type), piecesPerStretch(type == PathType::Linear ? 1 : std::max(resolution, 1))
{
    const auto repeats = std::ranges::unique(points, SamePosition);
    points.erase(repeats.begin(), repeats.end());

    distances.push_back(0);
    // Throws for an empty list, before anything counts on a first point.
    Vec3 previous = points.at(0);
    const int pieces = static_cast<int>(points.size() - 1) * piecesPerStretch;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec3 point = PointAtPlace(static_cast<float>(piece) / static_cast<float>(piecesPerStretch));
        distances.push_back(distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Path::PointAt(float fraction) const
{
    const float distance = std::max(fraction, 0.f) * distances.back();
    const auto next = std::ranges::upper_bound(distances, distance);
    // Also catches a single waypoint, whose whole length is 0; PointAtPlace needs two.
    if (next == distances.end())
        return points.back();
    // With distances 0, 1 and 3, a distance of 2 gives piece 1 + 0.5 = 1.5.
    const float piece = static_cast<float>(next - distances.begin() - 1) + InverseLerp(next[-1], *next, distance);
    return PointAtPlace(piece / static_cast<float>(piecesPerStretch));
}

Vec3 Path::PointAtPlace(float place) const
{
    // The final place, such as 2 for three points, counts as the end of the last stretch, with t =
    // 1.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    const float t = place - static_cast<float>(index);
    const Vec3 from = points[index];
    const Vec3 to = points[index + 1];
    if (type == PathType::Linear)
        return Mix(from, to, t);

    // Beyond its ends the path is thought to go straight on.
    const Vec3 before = index > 0 ? points[index - 1] : 2.f * from - to;
    const Vec3 after = index + 2 < points.size() ? points[index + 2] : 2.f * to - from;
    const Vec3 bend = ((to - before) * (1 - t) - (after - from) * t) * (t * (1 - t) / 2);
    return Mix(from, to, t * t * (3 - 2 * t)) + bend;
}

} // namespace engine
