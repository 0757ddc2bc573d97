/*
 * Samples quadratic and cubic Bezier curves by their Bernstein weights and can draw the result for
 * debugging. The GetPath functions spread the parameter evenly over the points and leave each
 * point to CalculateBezierPoint.
 */
#include "match3/specials/effects/flights/SimpleBezierPath.h"

#include "engine/graphics/LineRenderer.h"

namespace Match3Engine::SimpleBezierPath {

namespace {

float ParameterAt(size_t index, size_t count)
{
    // Five points get 0, 0.25, 0.5, 0.75 and 1. A lone point gets 0, the start of the curve, which
    // avoids a division by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

} // namespace

void CalculateBezierPoint(float r, Vec3 p0, Vec3 p1, Vec3 p2, Vec3& point)
{
    const float u = 1 - r;
    // The old z is read back, so `point` must be initialised by the caller. At r = 0.5 the weights
    // are 0.25, 0.5 and 0.25.
    point = {Vec2(u * u * p0 + 2 * r * u * p1 + r * r * p2), point.z};
}

void CalculateBezierPoint(float r, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3& point)
{
    const float u = 1 - r;
    // At r = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    point = {Vec2(u * u * u * p0 + 3 * r * u * u * p1 + 3 * r * r * u * p2 + r * r * r * p3), point.z};
}

void GetPath(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> points)
{
    for (size_t i = 0; i < points.size(); ++i)
        CalculateBezierPoint(ParameterAt(i, points.size()), p0, p1, p2, points[i]);
}

void GetPath(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> points)
{
    for (size_t i = 0; i < points.size(); ++i)
        CalculateBezierPoint(ParameterAt(i, points.size()), p0, p1, p2, p3, points[i]);
}

std::vector<Vec3> GetPath(Vec3 p0, Vec3 p1, Vec3 p2, int count)
{
    // `count` must not be negative; zero gives an empty path.
    std::vector<Vec3> points(count, Vec3(0));
    GetPath(p0, p1, p2, points);
    return points;
}

void DebugDrawPath(std::span<const Vec3> points)
{
    const auto drawing = SceneObject::Create("DebugPath");
    // Comparing i + 1 keeps an empty span from wrapping below zero, and fewer than two points draw
    // nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto piece = drawing->AddComponent<engine::LineRenderer>();
        const Color color = i % 2 == 0 ? Color{1, 0, 0} : Color{0, 1, 0};
        piece->points = {points[i], points[i + 1]};
        piece->SetColors(color, color);
        piece->SetSortingLayer("ParticlesOnUI");
    }
    engine::Destroy(drawing);
}

} // namespace Match3Engine::SimpleBezierPath
