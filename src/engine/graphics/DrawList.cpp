/*
 * Turns meshes, clips and masks into an ordered list of commands whose points are already in
 * pixels. Without a material a mesh takes one plain `MeshPass`; with one, highlights or a hole may
 * add further passes, and their triangles come in through `BatchFor`. Clips and open masks are
 * stacks, to be closed in reverse order. A mask's commands stand as `BeginMask`, its shapes,
 * `BeginMasked`, the masked content and `EndMasked`, and `PopMask` relies on that order.
 */
#include "engine/graphics/DrawList.h"

#include "engine/base/Log.h"
#include "engine/graphics/MeshPass.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Kind = DrawList::Command::Kind;

constexpr float DefaultShineWidth = 0.12f;
constexpr float DefaultShinePower = 0.5f;
/// A shine that runs by itself rests for as long as it sweeps.
constexpr float ShineCycle = 2;

Rect Intersection(const Rect& a, const Rect& b)
{
    // The lower corner also bounds the upper one, so rectangles that do not meet give an empty one
    // instead of a negative size: 0..10 with 20..30 gives 20..20.
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// A disc with a soft edge one unit wide.
Mesh Disc(Vec2 center, float radius)
{
    constexpr int Sides = 96;
    const auto rim = [&](int side, float distance, float alpha) {
        const float angle = glm::radians(360.f) * side / Sides;
        return Vertex{Vec3(center + Vec2(std::cos(angle), std::sin(angle)) * distance, 0), Vec2(0), {1, 1, 1, alpha}};
    };
    Mesh disc;
    for (int side = 0; side < Sides && radius > 0; ++side) {
        // Naming the centre twice makes the quad a single wedge, as its second triangle has no
        // area. The quad after it is the soft edge.
        disc.AddQuad(rim(side, 0, 1), rim(side, radius, 1), rim(side + 1, radius, 1), rim(side, 0, 1));
        disc.AddQuad(rim(side, radius, 1), rim(side, radius + 1, 0), rim(side + 1, radius + 1, 0),
                     rim(side + 1, radius, 1));
    }
    return disc;
}

/// The world-space shape that a material's "_Mask..." values describe.
Mesh HoleShape(const Material& material)
{
    const auto pair = [&](const std::string& name, float fallback) {
        return Vec2(material.Float(name + "X", fallback), material.Float(name + "Y", fallback));
    };
    const Vec2 size = pair("_MaskSize", 1) * pair("_MaskScale", 1);
    // A size of 4 by 2 around centre 0 with a pivot of 0.5 reaches from (-2, -1) to (2, 1).
    const Vec2 corner = pair("_MaskCenter", 0) - pair("_MaskPivot", 0.5f) * size;
    const Rect rect = Rect::FromCorners(corner, corner + size);
    const Vec2 slice = pair("_MaskSlice", 0);

    Mesh shape;
    if (material.sprite && material.sprite->HasBorder() && slice != Vec2(0)) {
        const SpriteBorder& border = material.sprite->border;
        shape.AddSliced(rect, *material.sprite,
                        std::max(slice.x, slice.y) / std::max({border.left, border.bottom, 1.f}));
    } else {
        shape.AddQuad(rect);
    }
    if (material.Float("_FlipXY") != 0) {
        for (Vertex& vertex : shape.vertices)
            std::swap(vertex.uv.x, vertex.uv.y);
    }
    return shape;
}

} // namespace

DrawList::DrawList(Vec2 pixelSize) : pixelSize(pixelSize), clips{Rect::FromCorners(Vec2(0), pixelSize)} {}

float DrawList::PixelsPerUnit(const Mat4& toWorld) const
{
    const Mat4 toPixels = worldToPixels * toWorld;
    // The first two columns are one local unit along x and along y, in pixels. The longer counts:
    // a unit stretched to 200 by 300 pixels gives 300.
    return std::max(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1])));
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, const Brush& given)
{
    Brush brush = given;
    // Opacity goes in here and not in the passes, so that mask shapes, which bypass this method,
    // keep their full strength while the content fades.
    brush.tint.a *= opacity;
    if (!brush.material)
        MeshPass(*this, mesh, toWorld, brush).Draw();
    else if (brush.material->Has("_CircleRadius") || brush.material->Has("_MaskSizeX"))
        AddThroughHole(mesh, toWorld, brush);
    else
        AddWithHighlights(mesh, toWorld, brush);
}

void DrawList::Add(const Rect& rect, const Mat4& toWorld, const Brush& brush)
{
    quad.Clear();
    quad.AddQuad(rect);
    Add(quad, toWorld, brush);
}

void DrawList::Add(const Sprite& sprite, const Mat4& toWorld, Color tint, Blend blend)
{
    Add(sprite.Bounds(), toWorld, {.sprite = &sprite, .tint = tint, .blend = blend});
}

void DrawList::AddWithHighlights(const Mesh& mesh, const Mat4& toWorld, const Brush& brush)
{
    const Material& material = *brush.material;
    MeshPass pass(*this, mesh, toWorld, brush);
    pass.Draw();
    // Only the part above 1 is added on top; a value below 1 has already dimmed the tint in
    // `ReadMaterial`.
    if (const float lighter = material.Float("_Lighter", 1); lighter > 1)
        pass.Brighten(lighter - 1);

    // At speed 0.5 the location runs from 0 to 2 in four seconds: the streak crosses in the first
    // two, and from 1 on the range check below leaves it out.
    const float speed = material.Float("_ShineSpeed");
    const float location = speed > 0 ? static_cast<float>(std::fmod(Time::UnscaledNow() * speed, ShineCycle))
                                     : material.Float("_ShineLocation");
    if (location > 0 && location < 1)
        pass.Streak(location, material.Float("_ShineWidth", DefaultShineWidth),
                    material.Float("_Power", DefaultShinePower));
    if (const Vec4 ring = material.Vector("_CircleShineParams"); ring.z > 0)
        pass.Ring(Vec2(ring), ring.z, ring.w > 0 ? ring.w : DefaultShinePower);
}

void DrawList::AddThroughHole(const Mesh& mesh, const Mat4& toWorld, const Brush& brush)
{
    const Material& material = *brush.material;
    const Mesh shape = material.Has("_MaskSizeX") ? HoleShape(material) : Mesh{};
    const Vec2 center(material.Float("_CircleCenterX"), material.Float("_CircleCenterY"));

    BeginMask();
    AddMaskShape(shape, Mat4(1), material.sprite.get(), 0, material.Float("_MaskOpacity", 1));
    // The circle is given in pixels, the mask shape in world units. The matrix must be back before
    // the cover is drawn, or the mesh would land in the wrong place.
    const Mat4 view = std::exchange(worldToPixels, Mat4(1));
    AddMaskShape(Disc(center, material.Float("_CircleRadius")), Mat4(1), nullptr);
    worldToPixels = view;
    ApplyMask(MaskSide::Outside);

    // The material's sprite is the hole here, so it must not stand in for a missing sprite.
    Brush cover = brush;
    cover.sprite = brush.sprite ? brush.sprite : Sprite::White().get();
    AddWithHighlights(mesh, toWorld, cover);
    PopMask();

    // Drawn after `PopMask`, or the mask would cut the glow out of the very hole it fills. Its
    // brush has no material, so `Add` does not come back here.
    const Color glow = Color::White().WithAlpha(material.Float("_MaskAdditive"));
    Add(shape, Mat4(1), {.sprite = material.sprite.get(), .tint = glow, .blend = Blend::Additive});
}

void DrawList::PushClip(const Rect& rect, const Mat4& toWorld)
{
    PushPixelClip(BoxAround(rect, worldToPixels * toWorld));
}

void DrawList::PushPixelClip(const Rect& rect)
{
    // Each entry lies within the one below it, so the last alone tells what is visible.
    clips.push_back(Intersection(clips.back(), rect));
}

void DrawList::PopClip()
{
    // The first clip is the whole picture and must stay, since trimming and masks read the last
    // entry unchecked.
    if (clips.size() <= 1)
        throw Error("PopClip without PushClip");
    clips.pop_back();
}

void DrawList::PushMask(const Mesh& shape, const Mat4& toWorld, const Sprite* sprite, MaskSide side, float cutoff)
{
    BeginMask();
    AddMaskShape(shape, toWorld, sprite, cutoff);
    ApplyMask(side);
}

void DrawList::BeginMask()
{
    // An index survives the growth of `commands`, a pointer would not.
    openMasks.push_back(commands.size());
    commands.push_back({.kind = Kind::BeginMask});
}

void DrawList::AddMaskShape(const Mesh& shape, const Mat4& toWorld, const Sprite* sprite, float cutoff, float opacity)
{
    MeshPass(*this, shape, toWorld, {.sprite = sprite, .tint = {1, 1, 1, opacity}}).DrawShape(cutoff);
}

void DrawList::ApplyMask(MaskSide side)
{
    const auto steps = std::span(commands).subspan(openMasks.at(openMasks.size() - 1));
    Rect visible = clips.back();
    // Inside a mask nothing shows beyond its shapes, so their box narrows the clip. Outside, all
    // beyond the shapes stays visible and the current clip remains.
    if (side == MaskSide::Inside) {
        Vec2 min = pixelSize;
        Vec2 max(0);
        for (const Command& step : steps) {
            for (const Point& point : step.points) {
                // Points count y from the top, clips from the bottom: in a picture 100 high, 30
                // becomes 70.
                const Vec2 position(point.position.x, pixelSize.y - point.position.y);
                min = glm::min(min, position);
                max = glm::max(max, position);
            }
        }
        visible = Rect::FromCorners(min, max);
    }
    // Pushed even when it changes nothing, because `PopMask` takes one clip away.
    PushPixelClip(visible);

    Command& begin = steps.front();
    begin.area = Rect::FromCorners(glm::floor(clips.back().Min()), glm::ceil(clips.back().Max()));
    begin.side = side;
    commands.push_back({.kind = Kind::BeginMasked, .area = begin.area, .side = side});
}

void DrawList::PopMask()
{
    const std::size_t first = openMasks.at(openMasks.size() - 1);
    openMasks.pop_back();
    PopClip();
    // If nothing was drawn since `ApplyMask`, the shapes go as well. An outer mask that held only
    // this one then ends in its own `BeginMasked` again and vanishes the same way.
    const bool masksNothing = commands.back().kind == Kind::BeginMasked;
    if (masksNothing)
        commands.resize(first);
    else
        commands.push_back({.kind = Kind::EndMasked, .area = commands[first].area, .side = commands[first].side});
}

void DrawList::CloseAll()
{
    while (!openMasks.empty()) {
        // A mask that failed among its shapes has no side and no clip yet; applying it gives
        // `PopMask` a clip to remove.
        if (commands[openMasks.back()].side == MaskSide::None)
            ApplyMask(MaskSide::Inside);
        PopMask();
    }
    clips.resize(1);
}

bool DrawList::JoinsPrevious(const std::vector<Command>& commands, std::size_t index)
{
    return index > 0 && index < commands.size() && commands[index].kind == Kind::Triangles &&
           commands[index - 1].kind == Kind::Triangles && commands[index].page == commands[index - 1].page;
}

int DrawList::DrawCalls() const
{
    // Ending a mask takes two calls: one to multiply the layer and one to lay it down.
    int calls = 0;
    // A mask with one batch of shapes and one of content counts 6: begin, shapes, begin masked,
    // content, and two for the end.
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (!JoinsPrevious(commands, index))
            calls += commands[index].kind == Kind::EndMasked ? 2 : 1;
    }
    return calls;
}

std::vector<DrawList::Point>& DrawList::BatchFor(const std::shared_ptr<AtlasPage>& page, Blend blend)
{
    page->recentlyUsed = true;
    // Mask steps have no page, so triangles never merge across one. The returned reference holds
    // only until another command is added.
    if (commands.empty() || commands.back().page != page || commands.back().blend != blend)
        commands.push_back({.page = page, .blend = blend});
    return commands.back().points;
}

} // namespace engine
