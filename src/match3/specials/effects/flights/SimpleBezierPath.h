#pragma once

#include "core/Basics.h"

#include <span>

/// Planar Bezier curves, sampled as waypoints for flights. The z of a point is left as it is.

namespace Match3Engine::SimpleBezierPath {

void CalculateBezierPoint(float r, Vec3 p0, Vec3 p1, Vec3 p2, Vec3& point);
void CalculateBezierPoint(float r, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3& point);

/// Fills `points` at even steps of the parameter, both ends included.
void GetPath(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> points);
void GetPath(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> points);
/// `count` new points of the quadratic curve, at depth 0.
std::vector<Vec3> GetPath(Vec3 p0, Vec3 p1, Vec3 p2, int count);

/// Shows the points for one frame, as a line of red and green pieces.
void DebugDrawPath(std::span<const Vec3> points);

} // namespace Match3Engine::SimpleBezierPath
