#pragma once

#include "match3/board/support/KitUtils.h"

#include <set>

namespace Match3Engine {

/// The shape of a set of cells: their quads on shared corner points, and the sides that lie on its outline.
class BoardOutline {
public:
    using KitSide = Dravik::GameCore::Side;
    using int2 = Dravik::GameCore::int2;
    /// A length for each straight side.
    struct Sides {
        float Of(KitSide side) const;

        float right = 0, top = 0, left = 0, bottom = 0;
    };

    /// A quad, as indices of points.
    struct Face {
        int& GetPoint(KitSide corner);
        std::array<int, 2> GetBorder(KitSide side) const;
        /// The quad's two triangles, drawn in this order.
        std::array<int, 3> triangleA() const { return {br, bl, tl}; }
        std::array<int, 3> triangleB() const { return {tl, tr, br}; }

        /// Orders the drawing: rows from the top, each from the left.
        int sortID = 0;
        int bl = 0, br = 0, tl = 0, tr = 0;
    };

    struct Cell {
        int2 coord;
        Face face;
        /// Where a neighbour is connected, and where one that only touched a corner was split off.
        std::set<KitSide> near, nearX;
    };

    /// A straight side gets an edge piece, a diagonal one a corner piece.
    struct Border {
        Cell cell;
        KitSide side;
        /// The corner is convex.
        bool outer;
    };

    /// `insets` pull the outline into the cells. Throws when a cell is listed twice.
    BoardOutline(const std::vector<int2>& coords, float pitch, Sides insets);

    std::vector<Vec2> points;
    std::vector<Cell> cells;
    std::vector<Border> borders;

private:
    void AddCells(const std::vector<int2>& coords, float pitch);
    void SplitCornerContacts();
    void FindBorders();
    void AddPinchCorners();
    void Inset(KitSide side, float distance);
};

} // namespace Match3Engine
