/*
 * Builds one mesh from a BoardOutline: a quad for each cell, then corner and edge quads around
 * them. Rebuild clears the mesh, adds the outline's points as the first vertices, appends four
 * more for each frame piece and sorts the quads before it writes triangles. Each vertex carries
 * two texture coordinates, one that advances by one per cell and one for the frame's atlas.
 */
#include "match3/board/background/SlotRenderer.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {
namespace {

using namespace Dravik::GameCore::Utils;
using engine::Rect;
using KitSide = BoardOutline::KitSide;

constexpr float BoardLift = 0.82f;
constexpr int SortingOrder = 1;
/// As an atlas coordinate, it shows the floor instead.
constexpr Vec2 Floor{-1, 0};

Vec2 Direction(KitSide side)
{
    return {X(side), Y(side)};
}

/// `rects` go anticlockwise from the top right.
Rect ByCorner(KitSide side, const std::array<Rect, 4>& rects)
{
    // A straight side shares its halved value with a slanted one, so without this check it would
    // silently get that corner's rectangle.
    if (std::ranges::find(slantedSides, side) == slantedSides.end())
        throw engine::Error("The side is straight");
    return rects[static_cast<size_t>(side) / 2];
}

} // namespace

ENGINE_TYPE(SlotRenderer, Component);

void SlotRenderer::Describe(TypeBuilder<SlotRenderer>& type)
{
    ENGINE_FIELDS(type, material, rewriteMaterial, pos, offset, offsetLeft, offsetRight, offsetTop, offsetBottom);
    ENGINE_FIELDS(type, sizeLeft, sizeRight, sizeTop, sizeBottom);
    ENGINE_FIELDS(type, oTL, oTR, oBL, oBR, oTLx, oTRx, oBLx, oBRx, iTL, iTR, iBL, iBR, BL, BR, BB, BT);
}

void SlotRenderer::Rebuild(std::vector<BoardOutline::int2> cells, float x, float y)
{
    slots = std::move(cells);
    // Cell (0, 0) has its lower left corner at the local origin, so half the board is taken off: 8
    // by 8 cells put the origin at (-4, -3.18).
    SetWorldPosition({-x / 2, -y / 2 + BoardLift, 0});
    Rebuild();
}

void SlotRenderer::Rebuild()
{
    ClearMesh();
    const BoardOutline outline(slots, offset, {offsetRight, offsetTop, offsetLeft, offsetBottom});

    std::vector<BoardOutline::Face> faces;
    // These go in first, so that a point's index is also its vertex index and the cells' faces can
    // be used unchanged.
    for (Vec2 point : outline.points)
        AddVertex(point, Floor);
    for (const BoardOutline::Cell& cell : outline.cells)
        faces.push_back(cell.face);
    for (const Piece& piece : FramePieces(outline)) {
        const auto corner = [&](Vec2 share) {
            return AddVertex(piece.area.Min() + piece.area.Size() * share,
                             piece.atlas.Min() + piece.atlas.Size() * share);
        };
        faces.push_back({piece.sortID, corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})});
    }

    // The sort must be stable: faces with equal sortID keep the order in which they were added, so
    // a cell's floor is drawn first, then its corners, then its edges.
    std::ranges::stable_sort(faces, {}, &BoardOutline::Face::sortID);
    for (const BoardOutline::Face& face : faces)
        for (const auto& triangle : {face.triangleA(), face.triangleB()})
            mesh->AddTriangle(triangle[0], triangle[1], triangle[2]);
    if (rewriteMaterial)
        meshRenderer()->SetMaterial(material);
    meshRenderer()->SetSorting("Default", SortingOrder);
}

void SlotRenderer::Clear()
{
    // Without this, the next plain Rebuild would bring the old cells back.
    slots.clear();
    ClearMesh();
}

float SlotRenderer::BorderSize(KitSide side) const
{
    return BoardOutline::Sides{sizeRight, sizeTop, sizeLeft, sizeBottom}.Of(side);
}

Rect SlotRenderer::OuterCornerRect(KitSide side) const
{
    return ByCorner(side, {oBR, oBL, oTL, oTR});
}

Rect SlotRenderer::OuterCornerRectX(KitSide side) const
{
    return ByCorner(side, {oTRx, oTLx, oBLx, oBRx});
}

Rect SlotRenderer::InnerCornerRect(KitSide side) const
{
    return ByCorner(side, {iTL, iTR, iBR, iBL});
}

Rect SlotRenderer::BorderRect(KitSide side) const
{
    if (!IsStraight(side))
        throw engine::Error("The side is not straight");
    return std::array{BR, BT, BL, BB}.at(static_cast<size_t>(side) / 2);
}

Ref<engine::MeshRenderer> SlotRenderer::meshRenderer() const
{
    return GetComponent<engine::MeshRenderer>();
}

void SlotRenderer::ClearMesh()
{
    if (!mesh)
        mesh = std::make_shared<engine::Mesh>(Name() + "_SRMesh");
    mesh->Clear();
    meshRenderer()->mesh = mesh;
}

std::vector<SlotRenderer::Piece> SlotRenderer::FramePieces(const BoardOutline& outline) const
{
    std::vector<Piece> pieces;
    // A corner needs thickness on both of its sides, since a zero on either would leave it no
    // area.
    for (KitSide corner : slantedSides)
        for (const BoardOutline::Border& border : outline.borders)
            if (border.side == corner && BorderSize(Horizontal(corner)) != 0 && BorderSize(Vertical(corner)) != 0)
                pieces.push_back(CornerPiece(outline, border));
    for (KitSide side : straightSides)
        for (const BoardOutline::Border& border : outline.borders)
            if (border.side == side && BorderSize(side) != 0)
                pieces.push_back(EdgePiece(outline, border));
    return pieces;
}

SlotRenderer::Piece SlotRenderer::CornerPiece(const BoardOutline& outline, BoardOutline::Border border) const
{
    const KitSide side = border.side;
    const Vec2 point = outline.points[border.cell.face.GetPoint(side)];
    // The piece grows outward at concave corners too. From (1, 1) to the top right, with offset 1,
    // sizeRight 0.2 and sizeTop 0.3, the tip is (1.2, 1.3).
    const Vec2 tip = point + Direction(side) * offset * Vec2(BorderSize(Horizontal(side)), BorderSize(Vertical(side)));
    Rect atlas = InnerCornerRect(side);
    if (border.outer)
        atlas = border.cell.nearX.contains(side) ? OuterCornerRectX(side) : OuterCornerRect(side);
    return {border.cell.face.sortID, Rect::FromCorners(glm::min(point, tip), glm::max(point, tip)), atlas};
}

SlotRenderer::Piece SlotRenderer::EdgePiece(const BoardOutline& outline, const BoardOutline::Border& border) const
{
    const KitSide side = border.side;
    const auto [first, second] = border.cell.face.GetBorder(side);
    const Vec2 a = outline.points[first], b = outline.points[second];
    const Vec2 along = glm::abs(Direction(RotateSide(side, 2)));
    const Vec2 thickness = Direction(side) * offset * BorderSize(side);
    // For a top side from (0, 1) to (1, 1), offset 1 and sizeTop 0.2, half is (0.5, 0.1) and
    // centre is (0.5, 1.1), so the strip covers (0, 1) to (1, 1.2).
    const Vec2 half = (glm::abs(a - b) * along + glm::abs(thickness)) / 2.f;
    const Vec2 centre = (a + b + thickness) / 2.f;
    Vec2 min = centre - half, max = centre + half;

    // At a concave end the strip stops short of the inner corner piece.
    for (int turn : {-1, 1}) {
        if (!border.cell.near.contains(RotateSide(side, turn)))
            continue;
        // The corner piece is as wide as the frame on the facing side: a top strip with a concave
        // right end gives up sizeLeft, so with 0.2 it stops at 0.8 instead of 1.
        const KitSide end = RotateSide(side, 2 * turn);
        (X(end) + Y(end) > 0 ? max : min) -= Direction(end) * offset * BorderSize(MirrorSide(end));
    }
    return {border.cell.face.sortID, Rect::FromCorners(min, max), BorderRect(MirrorSide(side))};
}

int SlotRenderer::AddVertex(Vec2 position, Vec2 atlas)
{
    // Both lists must grow together, since a vertex and its atlas coordinate share one index.
    mesh->vertices.push_back({Vec3(position, 0), position / offset, {}});
    mesh->secondUv.push_back(atlas);
    return static_cast<int>(mesh->vertices.size()) - 1;
}

} // namespace Match3Engine
