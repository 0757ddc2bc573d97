/*
 * Draws an image as a frame around a hole and lets pointers through that hole. Mesh and hit test
 * share `HoleWithinRectangle`, so what is seen and what is hit agree.
 */
#include "engine/ui/CutOutImage.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(CutOutImage, Image);

void CutOutImage::Describe(TypeBuilder<CutOutImage>& type)
{
    ENGINE_FIELDS(type, hole);
}

bool CutOutImage::IsHit(Vec3 worldPoint) const
{
    return Image::IsHit(worldPoint) && !HoleWithinRectangle().Contains(Rectangle().WorldToLocal(worldPoint));
}

void CutOutImage::BuildMesh(Mesh& mesh)
{
    const Rect& outer = Rectangle().LocalRect();
    if (outer.width <= 0 || outer.height <= 0)
        return;
    const Rect inner = HoleWithinRectangle();
    // Four cuts along each axis make a grid of nine cells, of which the middle one is the hole.
    // Where the hole touches an edge, the cells there have no width or height.
    const Vec2 cuts[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    const auto uvOf = [&](Vec2 point) { return (point - outer.Min()) / outer.Size(); };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Vec2 min(cuts[column].x, cuts[row].y);
            const Vec2 max(cuts[column + 1].x, cuts[row + 1].y);
            if (column != 1 || row != 1)
                mesh.AddQuad(Rect::FromCorners(min, max), Rect::FromCorners(uvOf(min), uvOf(max)));
        }
    }
}

Rect CutOutImage::HoleWithinRectangle() const
{
    const Rect& outer = Rectangle().LocalRect();
    const auto within = [&](Vec2 point) { return glm::clamp(point, outer.Min(), outer.Max()); };
    // Sorting the corners allows negative sizes: x 80 with width -30 spans 50 to 80. Clamping
    // shrinks a hole that lies outside to nothing.
    return Rect::FromCorners(within(glm::min(hole.Min(), hole.Max())), within(glm::max(hole.Min(), hole.Max())));
}

} // namespace engine
