#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

class Json;
class ReadContext;
template <class T>
struct Codec;

/// Indexes a `Vec2`.
enum Axis { AxisX = 0, AxisY = 1 };

/// One of the nine points of a rectangle.
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The point as a share of the size, from the bottom-left corner.
inline Vec2 PointOf(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// Space inside the edges of a rectangle. In JSON: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const
    {
        return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
    bool operator==(const Padding&) const = default;
};

template <>
struct Codec<Padding> {
    static void Read(Padding& padding, const Json& json, ReadContext& context);
    static Json Write(const Padding& padding);
};

} // namespace engine
