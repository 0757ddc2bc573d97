/*
 * Builds the mesh of a sprite or plain rectangle in one of several modes, and reports the sprite's
 * size to the layout. `ShownMode` settles the mode from the setting and the sprite shown, and both
 * `Measure` and `BuildMesh` rely on it. Sliced and tiled images cover the whole rectangle, while
 * simple and filled ones may first be fitted to the sprite's proportions.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Describe.h"

namespace engine {

namespace {

constexpr float ReferencePixelsPerUnit = 100;
/// Tiles grow rather than exceed this number along one side.
constexpr float MaxTilesPerSide = 100;

// `shares` are fractions of the rectangle, which lets `AddFilled` use them as texture coordinates
// too.
Rect PartOf(const Rect& rect, const Rect& shares)
{
    return Rect::FromCorners(rect.Min() + shares.Min() * rect.Size(), rect.Min() + shares.Max() * rect.Size());
}

/// The largest rectangle of the given proportions inside another, kept around the pivot.
Rect FitInside(const Rect& rect, Vec2 proportions, Vec2 pivot)
{
    // A 50 x 50 sprite in a 200 x 100 rectangle becomes 100 x 100. With the pivot in the middle,
    // the spare 100 units are split into 50 on each side.
    const Vec2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    const Vec2 min = rect.Min() + (rect.Size() - size) * pivot;
    return Rect::FromCorners(min, min + size);
}

void AddTiles(Mesh& mesh, const Rect& rect, Vec2 tile)
{
    // A tile 5 wide in a rectangle 1000 wide grows to 10, which makes 100 columns.
    tile = glm::max(tile, rect.Size() / MaxTilesPerSide);
    const glm::ivec2 count(glm::ceil(rect.Size() / tile));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 min = rect.Min() + tile * Vec2(column, row);
            // The last tile is cut off, not squeezed: width 250 with tiles of 100 gives a third
            // column 50 wide that shows half the texture.
            const Vec2 max = glm::min(min + tile, rect.Max());
            mesh.AddQuad(Rect::FromCorners(min, max), Rect::FromCorners(Vec2(0), (max - min) / tile));
        }
    }
}

/// A fan around the centre that follows the rectangle's edge from twelve o'clock.
void AddSweep(Mesh& mesh, const Rect& rect, float amount, bool clockwise)
{
    const auto addVertex = [&](Vec2 fromCenter) {
        const Vec2 uv = 0.5f + fromCenter / 2.f;
        mesh.vertices.push_back({Vec3(rect.Min() + uv * rect.Size(), 0), uv, {}});
    };
    // Steps of 45 degrees put a vertex on every corner that the sweep passes; larger ones could
    // cut corners off.
    constexpr int eighths = 8;
    addVertex(Vec2(0));
    for (int step = 0; step <= CeilToInt(amount * eighths); ++step) {
        // The last step stops at the amount itself: 0.3 gives the shares 0, 0.125, 0.25 and 0.3.
        const float angle = glm::radians(360 * std::min(amount, static_cast<float>(step) / eighths));
        const Vec2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the longer side moves the point from the circle out to the square: (0.71,
        // 0.71) becomes the corner (1, 1).
        addVertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        // Vertex 0 is the centre, so this step's vertex is `step + 1`. An amount of 0 adds no
        // triangle.
        if (step > 0)
            mesh.AddTriangle(0, step, step + 1);
    }
}

void AddFilled(Mesh& mesh, const Rect& rect, float amount, ImageFill direction)
{
    const auto addPart = [&](const Rect& shares) { mesh.AddQuad(PartOf(rect, shares), shares); };
    switch (direction) {
    case ImageFill::Right: return addPart({0, 0, amount, 1});
    // Grows from the right edge: 0.25 covers the shares from 0.75 to 1 and shows that part of the
    // sprite.
    case ImageFill::Left: return addPart({1 - amount, 0, amount, 1});
    case ImageFill::Up: return addPart({0, 0, 1, amount});
    case ImageFill::Down: return addPart({0, 1 - amount, 1, amount});
    case ImageFill::Clockwise: return AddSweep(mesh, rect, amount, true);
    case ImageFill::Anticlockwise: return AddSweep(mesh, rect, amount, false);
    }
}

} // namespace

ENGINE_TYPE(Image, Graphic);

void Image::Describe(TypeBuilder<Image>& type)
{
    // Registered with their setters, because one goes through `SetForLayout` and the other limits
    // its value.
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    ENGINE_FIELDS(type, mode, fillDirection, preserveAspect, fillCenter, borderScale);
    ENGINE_METHODS(type, SetNativeSize);
}

Vec2 Image::NativeSize() const
{
    // A sprite 200 pixels wide at 50 pixels per unit is 400 UI units wide.
    return sprite ? sprite->Size() * (ReferencePixelsPerUnit / sprite->pixelsPerUnit) : Vec2(0);
}

void Image::SetNativeSize()
{
    if (!sprite)
        return;
    // With both anchors in one place, the size delta is the whole size.
    Rectangle().SetAnchorMax(Rectangle().AnchorMin());
    Rectangle().SetSizeDelta(NativeSize());
}

void Image::SetFillAmount(float amount)
{
    // Not a number, as from 0 / 0, counts as empty.
    fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

SizeRequest Image::Measure(Axis axis)
{
    // A sliced or tiled image is a background that takes any size.
    const bool stretches = ShownMode() == ImageMode::Sliced || ShownMode() == ImageMode::Tiled;
    return {.preferred = stretches ? -1 : NativeSize()[axis]};
}

void Image::OnCreate()
{
    const RectTransform& rectangle = Rectangle();
    if (rectangle.SizeDelta() == Vec2(0) && rectangle.AnchorMin() == rectangle.AnchorMax())
        SetNativeSize();
}

ImageMode Image::ShownMode() const
{
    const Sprite* shown = ShownSprite();
    // Tested before the sprite, so that a plain colour can be filled as well.
    if (mode == ImageMode::Filled)
        return mode;
    // `BuildMesh` dereferences the sprite for sliced and tiled images, and relies on neither being
    // returned without one.
    if (!shown)
        return ImageMode::Simple;
    if (mode == ImageMode::Auto)
        return shown->HasBorder() ? ImageMode::Sliced : ImageMode::Simple;
    return mode;
}

void Image::BuildMesh(Mesh& mesh)
{
    const Rect& rect = Rectangle().LocalRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Sprite* shown = ShownSprite();
    const float unitsPerPixel = shown ? borderScale * ReferencePixelsPerUnit / shown->pixelsPerUnit : 1;
    const Rect fitted = shown && preserveAspect ? FitInside(rect, shown->Size(), Rectangle().Pivot()) : rect;
    switch (ShownMode()) {
    case ImageMode::Sliced: return mesh.AddSliced(rect, *shown, unitsPerPixel, {}, fillCenter);
    case ImageMode::Tiled: return AddTiles(mesh, rect, shown->Size() * unitsPerPixel);
    case ImageMode::Filled: return AddFilled(mesh, fitted, fillAmount, fillDirection);
    default: return mesh.AddQuad(fitted);
    }
}

} // namespace engine
