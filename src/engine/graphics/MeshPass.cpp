/*
 * Cuts and colours a mesh's triangles on the processor and writes them to the draw list as pixels
 * with atlas coordinates. The constructor settles sprite, tint and effects once; each drawing
 * method then calls `Run` with its own look, blend and shading, so several passes can go over one
 * mesh. `Run` takes a triangle through `Load`, `Trim`, the shading and `Emit`. Scratch polygons
 * are static to spare allocations, so passes must not run on two threads at once or inside one
 * another.
 */
#include "engine/graphics/MeshPass.h"

namespace engine {
namespace {

using Corner = MeshPass::Corner;
using Polygon = MeshPass::Polygon;

/// A triangle that would repeat its sprite more often is a mistake, and is skipped rather than stalling the frame.
constexpr float MaxRepeats = 16384;
// The share that height has in the streak's position; at 0 the streak would stand upright.
constexpr float StreakSlant = 0.25f;
// In widths of the picture, like the ring's radius.
constexpr float RingHalfWidth = 0.18f;

/// Keeps the part of a convex polygon where `distance`, which must be linear, is not negative.
template <class Distance>
void Keep(Polygon& polygon, Distance distance)
{
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return distance(corner) >= 0; }))
        return;
    // Keeps its memory between calls; the swap at the end hands the result over without a copy.
    static Polygon kept;
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        const float fromA = distance(a);
        const float fromB = distance(b);
        if (fromA >= 0)
            kept.push_back(a);
        // Strictly below zero, so a corner exactly on the line is kept once and not doubled by a
        // cut. Distances of 3 and -1 cut at t = 0.75.
        if (fromA * fromB < 0) {
            const float t = fromA / (fromA - fromB);
            kept.push_back({Mix(a.position, b.position, t), Mix(a.uv, b.uv, t), Mix(a.place, b.place, t),
                            Mix(a.color, b.color, t)});
        }
    }
    polygon.swap(kept);
}

void KeepWithin(Polygon& polygon, Vec2 Corner::* coordinates, Vec2 min, Vec2 max)
{
    // Four straight cuts, each of which can add one corner, so a triangle may end with up to
    // seven.
    for (int axis = 0; axis < 2; ++axis) {
        Keep(polygon, [&](const Corner& corner) { return (corner.*coordinates)[axis] - min[axis]; });
        Keep(polygon, [&](const Corner& corner) { return max[axis] - (corner.*coordinates)[axis]; });
    }
}

float DoubleArea(const Polygon& triangle, Vec2 Corner::* coordinates)
{
    const Vec2 a = triangle[1].*coordinates - triangle[0].*coordinates;
    const Vec2 b = triangle[2].*coordinates - triangle[0].*coordinates;
    return std::abs(a.x * b.y - a.y * b.x);
}

void Whiten(Corner& corner, float strength)
{
    corner.color = Color::White().WithAlpha(corner.color.a * strength);
}

} // namespace

MeshPass::MeshPass(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Brush& wanted)
    : list(list), mesh(mesh), toPixels(list.WorldToPixels() * toWorld), brush(wanted), bounds(mesh.Bounds())
{
    if (brush.material)
        ReadMaterial(*brush.material);
    // Only now, because a material's sprite goes before plain white.
    if (!brush.sprite)
        brush.sprite = Sprite::White().get();
}

void MeshPass::ReadMaterial(const Material& material)
{
    if (!brush.sprite)
        brush.sprite = material.sprite.get();
    if (material.blend != Blend::Normal)
        brush.blend = material.blend;
    brush.grey |= material.grey;
    // Values above 1 are clamped here, since `Brighten` adds that part in a pass of its own; 0.6
    // dims the colour to 60 percent.
    const float dimming = Clamp01(material.Float("_Lighter", 1));
    brush.tint = brush.tint * material.color * Color{dimming, dimming, dimming, 1};
    // The second uv are looked up by vertex index, so they are used only when there is one for
    // each vertex.
    if (mesh.secondUv.size() == mesh.vertices.size())
        secondSprite = material.secondSprite.get();

    tiling = material.tiling;
    offset = material.offset + Vec2(material.Float("_XOffset"), -material.Float("_YOffset"));
    // An offset pushes uv out of 0..1, so the sprite has to repeat to fill the gap.
    brush.repeat |= material.repeat || tiling != Vec2(1) || offset != Vec2(0);
    // With "_YOffset" the sprite slides instead: `Trim` cuts what leaves 0..1 vertically, so that
    // it does not come in again at the other end.
    lifted = material.Has("_YOffset");

    // In the order of `FillDirection`, whose value is the index.
    static const Vec2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    filled = material.Float("_Filled", 1) * material.Float("_Progress", 1);
    fillDirection = directions[static_cast<std::size_t>(material.fill) % std::size(directions)];
    if (material.Float("_Flip") < 0)
        fillDirection = -fillDirection;
}

void MeshPass::Draw()
{
    Run({brush.grey ? SpriteLook::Colors::Grey : SpriteLook::Colors::Own}, brush.blend, [&](Polygon& polygon) {
        if (!brush.grey)
            return;
        for (Corner& corner : polygon) {
            Color& color = corner.color;
            // The look concerns the sprite alone, so the tint must lose its colour as well; pure
            // red becomes 0.3.
            color.r = color.g = color.b = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
        }
    });
}

void MeshPass::DrawShape(float cutoff)
{
    // Coarse steps, so that an animated cutoff does not fill the atlas.
    const int level = std::clamp(RoundToInt(cutoff * 64) * 4, 1, 255);
    Run({.cutoff = static_cast<std::uint8_t>(cutoff > 0 ? level : 0)}, Blend::Normal);
}

void MeshPass::Brighten(float amount)
{
    Run({brush.grey ? SpriteLook::Colors::Grey : SpriteLook::Colors::Own}, Blend::Additive, [&](Polygon& polygon) {
        for (Corner& corner : polygon)
            corner.color.a *= amount;
    });
}

void MeshPass::Streak(float location, float halfWidth, float power)
{
    if (halfWidth <= 0)
        return;
    // At 0 and at 1 the streak has just left the mesh.
    const float middle = Mix(-halfWidth, 1 + halfWidth, location);
    // Each half is a pass of its own, so that an edge runs along the middle. The strength falls
    // evenly from there to the rim, and blending between corners then gives it exactly.
    for (const float side : {-1.f, 1.f}) {
        const auto distance = [&](const Corner& corner) {
            return side * (Mix(corner.place.x, 1 - corner.place.y, StreakSlant) - middle) / halfWidth;
        };
        Run({SpriteLook::Colors::White}, Blend::Additive, [&](Polygon& polygon) {
            // Cuts the mesh to distances from 0 at the middle to 1 at the rim.
            Keep(polygon, distance);
            Keep(polygon, [&](const Corner& corner) { return 1 - distance(corner); });
            for (Corner& corner : polygon)
                Whiten(corner, power * (1 - distance(corner)));
        });
    }
}

void MeshPass::Ring(Vec2 center, float radius, float power)
{
    const Vec2 screen = list.PixelSize();
    Run({SpriteLook::Colors::White}, Blend::Additive, [&](Polygon& polygon) {
        for (Corner& corner : polygon) {
            // The centre is a share of the picture, but both axes are divided by its width, which
            // keeps the ring round. At radius 0.3, a corner 0.39 away gets half the power.
            const float distance = glm::distance(corner.position, center * screen) / screen.x;
            Whiten(corner, power * Clamp01(1 - std::abs(distance - radius) / RingHalfWidth));
        }
    });
}

void MeshPass::Run(SpriteLook look, Blend blend, const Shading& shading)
{
    static Polygon polygon;
    // Sprites are painted only once one of their triangles turns out to be visible.
    std::optional<AtlasRegion> regions[2];
    for (std::size_t triangle = 0; triangle + 2 < mesh.triangles.size(); triangle += 3) {
        Load(triangle, polygon);
        // Trimming comes before shading, so that colours are worked out for the corners that
        // remain.
        Trim(polygon);
        if (shading)
            shading(polygon);
        if (polygon.size() < 3 || std::ranges::none_of(polygon, [](const Corner& c) { return c.color.a > 0; }))
            continue;

        const bool second = UsesSecondSprite(triangle);
        auto& region = regions[second];
        // One region serves all triangles of the same sprite in this pass, so its scale has to
        // suit the largest of them.
        if (!region)
            region = (second ? secondSprite : brush.sprite)->Image().Region(NeededScale(second), look);
        if (brush.repeat && !second)
            EmitRepeating(polygon, *region, blend);
        else
            Emit(polygon, *region, blend);
    }
}

bool MeshPass::UsesSecondSprite(std::size_t triangle) const
{
    // The first vertex decides for the whole triangle.
    return secondSprite && mesh.secondUv.at(mesh.triangles[triangle]).x >= 0;
}

void MeshPass::Load(std::size_t triangle, Polygon& polygon) const
{
    const bool second = UsesSecondSprite(triangle);
    // The lower bound avoids a division by zero for a mesh that is flat along one axis.
    const Vec2 extent = glm::max(bounds.Size(), Vec2(PositionTolerance));
    polygon.clear();
    for (const int index : std::span(mesh.triangles).subspan(triangle, 3)) {
        const Vertex& vertex = mesh.vertices.at(index);
        // `place` is the share of the mesh's own bounds, which fills and streaks go by whatever
        // the uv are.
        polygon.push_back({Vec2(toPixels * Vec4(vertex.position, 1)),
                           second ? mesh.secondUv[index] : vertex.uv * tiling + offset,
                           (Vec2(vertex.position) - bounds.Min()) / extent, vertex.color * brush.tint});
    }
}

float MeshPass::NeededScale(bool second) const
{
    const Sprite& sprite = second ? *secondSprite : *brush.sprite;
    Polygon corners;
    float largest = 0;
    for (std::size_t triangle = 0; triangle + 2 < mesh.triangles.size(); triangle += 3) {
        if (UsesSecondSprite(triangle) != second)
            continue;
        Load(triangle, corners);
        // Triangles are measured untrimmed, so a moving clip does not change the scale. A 10 by 10
        // sprite over 40 by 40 pixels has an area ratio of 16 and thus a scale of 4. Triangles
        // whose uv span no area, such as a disc's, are left out.
        const float spriteArea = DoubleArea(corners, &Corner::uv) * sprite.Size().x * sprite.Size().y;
        if (spriteArea > 1e-3f)
            largest = std::max(largest, DoubleArea(corners, &Corner::position) / spriteArea);
        // The first piece of a nine-sliced sprite is a corner; the stretched pieces need no more detail than that.
        if (largest > 0 && sprite.HasBorder())
            break;
    }
    return std::sqrt(largest);
}

void MeshPass::Trim(Polygon& polygon) const
{
    KeepWithin(polygon, &Corner::position, list.clips.back().Min(), list.clips.back().Max());
    // Filled to 0.25 upwards, this keeps the corners whose `place.y` is at most 0.25.
    if (filled < 1)
        Keep(polygon,
             [&](const Corner& corner) { return filled - 0.5f - glm::dot(corner.place - 0.5f, fillDirection); });
    if (lifted) {
        Keep(polygon, [](const Corner& corner) { return corner.uv.y; });
        Keep(polygon, [](const Corner& corner) { return 1 - corner.uv.y; });
    }
}

void MeshPass::EmitRepeating(const Polygon& polygon, const AtlasRegion& region, Blend blend)
{
    Vec2 min = polygon.front().uv;
    Vec2 max = min;
    for (const Corner& corner : polygon) {
        min = glm::min(min, corner.uv);
        max = glm::max(max, corner.uv);
    }
    const Vec2 first = glm::floor(min);
    // For uv from 0.5 to 2.5 this starts at 0 and counts 3 copies. At least one remains where all
    // uv lie on the same whole number.
    const Vec2 count = glm::max(glm::ceil(max) - first, Vec2(1));
    // Negated, so that uv that are not numbers are turned away too.
    if (!(count.x * count.y <= MaxRepeats))
        return;

    static Polygon piece;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Each copy starts from the whole polygon, is shifted into 0..1 and cut there. Copies
            // that the polygon misses are left with too few corners, and `Emit` drops them.
            piece = polygon;
            for (Corner& corner : piece)
                corner.uv -= first + Vec2(column, row);
            KeepWithin(piece, &Corner::uv, Vec2(0), Vec2(1));
            Emit(piece, region, blend);
        }
    }
}

void MeshPass::Emit(const Polygon& polygon, const AtlasRegion& region, Blend blend)
{
    if (polygon.size() < 3)
        return;
    // `BatchFor` dereferences the page, so it must still be alive here.
    auto& points = list.BatchFor(region.page.lock(), blend);
    // A fan around the first corner, which covers the polygon because the cuts keep it convex;
    // five corners give three triangles.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        // Clamping keeps uv within the sprite's own region, so that rounding in the cuts cannot
        // reach a neighbour on the page.
        for (const Corner* corner : {&polygon[0], &polygon[i - 1], &polygon[i]})
            points.push_back({{corner->position.x, list.PixelSize().y - corner->position.y},
                              Pixel::From(corner->color),
                              region.origin + glm::clamp(corner->uv, 0.f, 1.f) * region.span});
    }
}

} // namespace engine
