#pragma once

#include "match3/board/background/BoardOutline.h"

namespace engine {
class Material;
class MeshRenderer;
struct Mesh;
} // namespace engine

namespace Match3Engine {

/// Draws the board's floor, and a frame along its outline that is pieced together from one atlas.
class SlotRenderer : public Component {
public:
    using KitSide = BoardOutline::KitSide;
    using Rect = engine::Rect;

    static void Describe(TypeBuilder<SlotRenderer>& type);

    /// Centres itself for a board of `x` by `y` cells and draws those listed.
    void Rebuild(std::vector<BoardOutline::int2> cells, float x, float y);
    void Rebuild();
    void Clear();

    float BorderSize(KitSide side) const;
    // The corner lookups throw for a straight side, `BorderRect` for any other.
    Rect OuterCornerRect(KitSide side) const;
    Rect OuterCornerRectX(KitSide side) const;
    Rect InnerCornerRect(KitSide side) const;
    Rect BorderRect(KitSide side) const;

    std::shared_ptr<engine::Mesh> mesh;
    Asset<engine::Material> material;
    bool rewriteMaterial = false;
    Vec3 pos{0};
    /// The distance between cells; all other lengths are in cells.
    float offset = 1;
    std::vector<BoardOutline::int2> slots;
    /// How far the outline is pulled into the cells.
    float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    /// The thickness of the frame.
    float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;
    // In the atlas: outer corners, outer corners where two cells touch, inner corners, edges.
    Rect oTL, oTR, oBL, oBR;
    Rect oTLx, oTRx, oBLx, oBRx;
    Rect iTL, iTR, iBL, iBR;
    Rect BL, BR, BB, BT;

private:
    struct Piece {
        int sortID;
        Rect area;
        Rect atlas;
    };

    Ref<engine::MeshRenderer> meshRenderer() const;
    void ClearMesh();
    std::vector<Piece> FramePieces(const BoardOutline& outline) const;
    Piece CornerPiece(const BoardOutline& outline, BoardOutline::Border border) const;
    Piece EdgePiece(const BoardOutline& outline, const BoardOutline::Border& border) const;
    int AddVertex(Vec2 position, Vec2 atlas);
};

} // namespace Match3Engine
