/*
 * Rebuilds the board's background mesh from lists of cells and checks where its frame pieces land.
 * A piece is recognised by its atlas rectangle: the test marks one rectangle, rebuilds, and
 * collects the quads whose second texture coordinate points to it. Positions are in cells, with
 * the cell (0, 0) filling the square from 0 to 1. The frame is 0.25 wide, a value that floats hold
 * exactly. The background scaler is checked at the end against its camera.
 */
#include "match3/board/background/SlotRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "match3/board/background/BackgroundScaler.h"
#include "support/EngineTest.h"

using engine::Rect;
using Match3Engine::SlotRenderer;
using testing::Contains;
using testing::ElementsAre;

class SlotRendererTest : public EngineTest {
protected:
    /// Marks an atlas rectangle, so that `PiecesOf` finds where it is used.
    static constexpr Rect Marked{0.5f, 0.5f, 0.1f, 0.1f};

    std::vector<Rect> PiecesOf(Rect& atlas, std::vector<Dravik::GameCore::int2> cells)
    {
        atlas = Marked;
        board->Rebuild(std::move(cells), 2, 2);
        // Cleared again so that the next call, which may mark another piece, doesn't find this one
        // too.
        atlas = {};
        std::vector<Rect> pieces;
        const auto& vertices = board->mesh->vertices;
        // The marked minimum occurs at the first vertex of a quad, and the opposite corner is
        // three further on, so i + 3 stays inside the mesh.
        for (size_t i = 0; i < vertices.size(); ++i)
            if (board->mesh->secondUv[i] == Marked.Min())
                pieces.push_back(Rect::FromCorners(Vec2(vertices[i].position), Vec2(vertices[i + 3].position)));
        return pieces;
    }

    const Ref<SlotRenderer> board = Build(R"({"MeshRenderer": {},
        "SlotRenderer": {"sizeLeft": 0.25, "sizeRight": 0.25, "sizeTop": 0.25, "sizeBottom": 0.25}})")
                                        ->GetComponent<SlotRenderer>();
};

TEST_F(SlotRendererTest, FramesOneCell)
{
    EXPECT_THAT(PiecesOf(board->oBR, {{0, 0}}), ElementsAre(Rect{1, 1, 0.25, 0.25}));
    EXPECT_THAT(PiecesOf(board->BR, {{0, 0}}), ElementsAre(Rect{-0.25, 0, 0.25, 1}));
    // Nine quads, for the cell, four edges and four corners: 9 x 4 vertices and 9 x 6 indices.
    EXPECT_EQ(board->mesh->vertices.size(), 36u);
    EXPECT_EQ(board->mesh->triangles.size(), 54u);
}

TEST_F(SlotRendererTest, EdgesStopAtInnerCorners)
{
    // Both layouts leave (0, 1) empty between (0, 0) and (1, 1), so its inner corner is the same.
    for (const auto& cells : {std::vector<Dravik::GameCore::int2>{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}}}) {
        EXPECT_THAT(PiecesOf(board->iTR, cells), ElementsAre(Rect{0.75, 1, 0.25, 0.25}));
        // The corner piece covers 0.75 to 1, so the edge above (0, 0) is cut from 1 to 0.75. The
        // edge beside (1, 1) starts at 1.25 for the same reason.
        EXPECT_THAT(PiecesOf(board->BB, cells), Contains(Rect{0, 1, 0.75, 0.25}));
        EXPECT_THAT(PiecesOf(board->BR, cells), Contains(Rect{0.75, 1.25, 0.25, 0.75}));
    }
    EXPECT_THAT(PiecesOf(board->iBL, {{0, 0}, {1, 1}}), ElementsAre(Rect{1, 0.75, 0.25, 0.25}));
}

TEST_F(SlotRendererTest, AnInsetSplitsCellsThatTouchAtACorner)
{
    // The right side of a cell moves in from 1 to 0.875, so the two cells no longer meet and get
    // outer corners instead of a shared inner one.
    board->offsetRight = 0.125f;
    EXPECT_THAT(PiecesOf(board->oTRx, {{0, 0}, {1, 1}}), ElementsAre(Rect{0.875, 1, 0.25, 0.25}));
    EXPECT_THAT(PiecesOf(board->oTL, {{0, 0}, {1, 1}}), Contains(Rect{0.75, 0.75, 0.25, 0.25}));
    EXPECT_THAT(PiecesOf(board->iTR, {{0, 0}, {1, 1}}), ElementsAre());
}

TEST_F(SlotRendererTest, CentresTheBoardAndCountsTextureInCells)
{
    std::vector<Dravik::GameCore::int2> cells{{2, 3}};
    board->offset = 2;
    board->Rebuild(cells, 9, 11);
    // Half of the width 9 is 4.5. Vertically the board sits at -4.68, which is 0.82 higher than
    // half of 11 would put it.
    EXPECT_TRUE(engine::SamePosition(board->WorldPosition(), {-4.5f, -4.68f, 0}));
    const auto& corner = board->mesh->vertices.front();
    // Positions are multiplied by the offset, (2, 3) x 2 = (4, 6), while the texture coordinate
    // stays in cells.
    EXPECT_EQ(Vec2(corner.position), Vec2(4, 6));
    EXPECT_EQ(corner.uv, Vec2(2, 3));
    EXPECT_EQ(board->mesh->secondUv.front(), Vec2(-1, 0));

    board->Clear();
    EXPECT_TRUE(board->slots.empty());
    EXPECT_TRUE(board->mesh->vertices.empty());
    // A cell listed twice is refused.
    EXPECT_THROW(board->Rebuild({{0, 0}, {0, 0}}, 1, 1), engine::Error);
}

using BackgroundScalerTest = EngineTest;

TEST_F(BackgroundScalerTest, GrowsWithTheCamera)
{
    const auto view = Build(R"({"Camera": {"orthographicSize": 6}, "children": {
        "Backdrop": {"BackgroundScaler": {"targetCamera": "/"}}}})");
    RunFrames(1);
    // Size 6 gives 1.2, which is 6 / 5. Size 4 would give 0.8 by that rule, but the scale stays at
    // 1.
    EXPECT_TRUE(engine::SamePosition(view->Child(0)->LocalScale(), Vec3(1.2f)));
    view->GetComponent<engine::Camera>()->orthographicSize = 4;
    RunFrames(1);
    EXPECT_TRUE(engine::SamePosition(view->Child(0)->LocalScale(), Vec3(1)));
}
