#pragma once

#include "match3/board/Position.h"
#include "match3/board/Side.h"

#include <set>

namespace Match3Engine {

/// Remembers on which halves of a blast's rows and columns a block, wall or hole has stopped the jam.
class JamBarriers {
public:
    /// The centre's row or column, or one next to it.
    struct Line {
        bool horizontal;
        int offset;
        /// The names of its halves toward greater and smaller coordinates.
        Side greater, less;

        bool Holds(Position fromCentre) const { return (horizontal ? fromCentre.y : fromCentre.x) == offset; }
    };
    static constexpr Line Row{true, 0, Side::Right, Side::Left};
    static constexpr Line RowAbove{true, 1, Side::TopRight, Side::TopLeft};
    static constexpr Line RowBelow{true, -1, Side::BottomRight, Side::BottomLeft};
    static constexpr Line Column{false, 0, Side::Top, Side::Bottom};
    static constexpr Line ColumnRight{false, 1, Side::RightLineTop, Side::RightLineBottom};
    static constexpr Line ColumnLeft{false, -1, Side::LeftLineTop, Side::LeftLineBottom};

    explicit JamBarriers(Position centre) : centre(centre) {}

    /// Closes the cell's half of the line if the cell is a barrier.
    void SetJamBlocker(const Line& line, Position cell);
    bool IsOpen(const Line& line, Position cell) const { return !explodeDirectionBlocked.contains(HalfOf(line, cell)); }

private:
    Side HalfOf(const Line& line, Position cell) const;

    Position centre;
    std::set<Side> explodeDirectionBlocked;
};

} // namespace Match3Engine
