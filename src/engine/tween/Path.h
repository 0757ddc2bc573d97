#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

/// A line through waypoints, straight or smooth, that is walked at an even speed.
class Path {
public:
    /// `resolution` is the number of pieces in which each smooth stretch is measured. Needs at least one waypoint.
    Path(std::vector<Vec3> waypoints, PathType type, int resolution);

    /// The point after `fraction` of the length, limited to 0..1.
    Vec3 PointAt(float fraction) const;

private:
    /// `place` counts waypoints: 1.5 lies between the second and the third.
    Vec3 PointAtPlace(float place) const;

    std::vector<Vec3> points;
    PathType type;
    int piecesPerStretch;
    /// The distance from the start to each piece's beginning, then the whole length.
    std::vector<float> distances;
};

} // namespace engine
