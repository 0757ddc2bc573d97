#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Positions closer than this count as the same.
inline constexpr float PositionTolerance = 1e-5f;

/// A colour with straight alpha; channels run from 0 to 1. Assets write it as "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle, from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

/// Interpolates without limiting `t`.
template <class T>
T Mix(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

inline Color Mix(const Color& from, const Color& to, float t)
{
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

/// Interpolates with `t` limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return Mix(from, to, Clamp01(t));
}

inline float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rounds to the nearest integer, halves to the even one.
inline int RoundToInt(float value)
{
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value)
{
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value)
{
    return static_cast<int>(std::ceil(value));
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length)
{
    return value - std::floor(value / length) * length;
}

inline bool SamePosition(Vec3 a, Vec3 b)
{
    return glm::distance(a, b) < PositionTolerance;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(V vector)
{
    const float length = glm::length(vector);
    return length > PositionTolerance ? vector / length : V(0);
}

inline float MoveTowards(float from, float to, float maxStep)
{
    return from + std::clamp(to - from, -maxStep, maxStep);
}

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

/// The unsigned angle between two directions, in degrees.
template <class V>
float AngleBetween(V a, V b)
{
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

/// A turn about the view axis, anticlockwise in degrees.
inline Quat RotationZ(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

/// A turn about z, then x, then y, in degrees.
inline Quat RotationFromEuler(Vec3 degrees)
{
    return glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

/// The inverse of `RotationFromEuler`; each angle lies in [0, 360).
inline Vec3 EulerOf(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    const Vec3 radians(std::asin(std::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]),
                       std::atan2(m[0][1], m[1][1]));
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

} // namespace engine
