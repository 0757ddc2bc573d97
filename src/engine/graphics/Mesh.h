#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Sprite;

/// A corner of a triangle. `uv` runs from (0, 0) at the sprite's bottom-left to (1, 1) at its top-right.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// Coloured, textured triangles. Both faces show, in the order of `triangles`.
struct Mesh {
    static constexpr Rect WholeSprite{0, 0, 1, 1};

    std::string name;
    std::vector<Vertex> vertices;
    /// Three vertex indices to a triangle.
    std::vector<int> triangles;
    /// Empty, or one per vertex: where x is not negative, the material's `secondSprite` shows instead of the first.
    std::vector<Vec2> secondUv;

    void Clear();
    void AddTriangle(int a, int b, int c);
    /// Adds four vertices: bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Rect& rect, const Rect& uv = WholeSprite, Color color = {});
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Adds nine quads, column by column from the left and upwards in each. One pixel of the sprite's border
    /// measures `unitsPerPixel`; borders shrink where the rectangle is too small for them.
    void AddSliced(const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color color = {},
                   bool withCenter = true);
    /// Adds a band along `points` in the x-y plane, with u running from 0 to 1 along it. `widthAt` and `colorAt`
    /// are given the share of the length.
    void AddRibbon(std::span<const Vec3> points, const std::function<float(float)>& widthAt,
                   const std::function<Color(float)>& colorAt);

    Rect Bounds() const;
};

float PathLength(std::span<const Vec3> points);
/// The axis-aligned box around a transformed rectangle.
Rect BoxAround(const Rect& rect, const Mat4& matrix);

} // namespace engine
