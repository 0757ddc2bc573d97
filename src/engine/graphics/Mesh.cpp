/*
 * Builds coloured triangles from rectangles, nine-sliced sprites and bands along a path, and
 * measures paths and boxes. Shapes are appended: their triangles are numbered from the count of
 * vertices already there, so one mesh can hold many pieces. The order of adding is the order of
 * drawing, and `MeshPass` also counts on a sliced sprite's first quad being a corner.
 */
#include "engine/graphics/Mesh.h"

#include "engine/graphics/Sprite.h"

#include <array>

namespace engine {
namespace {

/// How much wider than the band a sharp bend's joint may get.
constexpr float MaxMitre = 2;

/// The four cuts along one axis of a nine-sliced rectangle.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

Cuts CutAxis(float start, float length, float lowBorder, float highBorder, float spriteLength, float unitsPerPixel)
{
    // Both borders shrink together where they would overlap: borders of 4 and 4 at 1 unit per
    // pixel cut a length of 10 at 0, 4, 6, 10, but a length of 4 at 0, 2, 2, 4. The scale takes
    // the sign of the length, so that a negative one is cut in its own direction.
    const float scale =
        std::copysign(std::min(unitsPerPixel, std::abs(length) / std::max(lowBorder + highBorder, 1e-6f)), length);
    return {{start, start + lowBorder * scale, start + length - highBorder * scale, start + length},
            {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1}};
}

/// The offset from a point of a band of width 2 to its left edge.
Vec3 SideAt(std::span<const Vec3> points, std::size_t index)
{
    const Vec2 before = Normalized(Vec2(points[index] - points[index > 0 ? index - 1 : 0]));
    const Vec2 after = Normalized(Vec2(points[std::min(index + 1, points.size() - 1)] - points[index]));
    const Vec2 along = Normalized(before + after);
    // Dividing by the cosine of half the bend keeps the band's width through a joint: a right
    // angle lengthens the offset to about 1.41. From a bend of 120 degrees on, the limit holds it
    // at 2.
    const float cosine = std::max({glm::dot(along, before), glm::dot(along, after), 1 / MaxMitre});
    return Vec3(-along.y, along.x, 0) / cosine;
}

} // namespace

void Mesh::Clear()
{
    vertices.clear();
    triangles.clear();
    secondUv.clear();
}

void Mesh::AddTriangle(int a, int b, int c)
{
    triangles.insert(triangles.end(), {a, b, c});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{Vec3(rect.Min() + rect.Size() * Vec2(x, y), 0), uv.Min() + uv.Size() * Vec2(x, y), color};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddSliced(const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color color, bool withCenter)
{
    const SpriteBorder& border = sprite.border;
    const Cuts x = CutAxis(rect.x, rect.width, border.left, border.right, sprite.Size().x, unitsPerPixel);
    const Cuts y = CutAxis(rect.y, rect.height, border.bottom, border.top, sprite.Size().y, unitsPerPixel);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !withCenter)
                continue;
            AddQuad(
                Rect::FromCorners({x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}),
                Rect::FromCorners({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}), color);
        }
    }
}

void Mesh::AddRibbon(std::span<const Vec3> points, const std::function<float(float)>& widthAt,
                     const std::function<Color(float)>& colorAt)
{
    const float length = PathLength(points);
    // The shares below divide by the length, so a path without any adds nothing.
    if (length <= 0)
        return;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int first = static_cast<int>(vertices.size());
        if (i > 0) {
            travelled += glm::distance(points[i - 1], points[i]);
            // `first - 2` and `first - 1` are the edge vertices of the previous point; `first` and
            // `first + 1` are only pushed further down.
            AddTriangle(first - 2, first - 1, first + 1);
            AddTriangle(first + 1, first, first - 2);
        }
        const float share = travelled / length;
        // `SideAt` measures for a width of 2, hence the half.
        const Vec3 side = SideAt(points, i) * (widthAt(share) / 2);
        const Color color = colorAt(share);
        vertices.push_back({points[i] - side, {share, 0}, color});
        vertices.push_back({points[i] + side, {share, 1}, color});
    }
}

Rect Mesh::Bounds() const
{
    if (vertices.empty())
        return {};
    Vec2 min(vertices.front().position);
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

float PathLength(std::span<const Vec3> points)
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

Rect BoxAround(const Rect& rect, const Mat4& matrix)
{
    const Vec2 center(matrix * Vec4(rect.Center(), 0, 1));
    // Each axis of the box sums what both edges cover on it: a 4 by 2 rectangle turned by 90
    // degrees gives a half size of (1, 2).
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.f;
    return Rect::FromCorners(center - half, center + half);
}

} // namespace engine
