/*
 * Turns a list of cell coordinates into quads over shared points, finds where the set ends and
 * pulls the points there inward. The constructor does all the work, and its order matters: corner
 * contacts are split before the borders are found, because a border holds a copy of its cell, and
 * the insets come last, because they move points that the borders name.
 */
#include "match3/board/background/BoardOutline.h"

#include <map>

namespace Match3Engine {
namespace {

using namespace Dravik::GameCore::Utils;
using KitSide = BoardOutline::KitSide;

/// A contact is handled from the lower of its two cells.
constexpr std::array UpperCorners{KitSide::TopRight, KitSide::TopLeft};

bool TouchesOnlyAt(const BoardOutline::Cell& cell, KitSide corner)
{
    return cell.near.contains(corner) && !cell.near.contains(Horizontal(corner)) &&
           !cell.near.contains(Vertical(corner));
}

} // namespace

float BoardOutline::Sides::Of(KitSide side) const
{
    return IsStraight(side) ? std::array{right, top, left, bottom}.at(static_cast<size_t>(side) / 2) : 0;
}

int& BoardOutline::Face::GetPoint(KitSide corner)
{
    if (Y(corner) > 0)
        return X(corner) > 0 ? tr : tl;
    return X(corner) > 0 ? br : bl;
}

std::array<int, 2> BoardOutline::Face::GetBorder(KitSide side) const
{
    if (X(side) != 0)
        return X(side) > 0 ? std::array{br, tr} : std::array{bl, tl};
    return Y(side) > 0 ? std::array{tr, tl} : std::array{bl, br};
}

BoardOutline::BoardOutline(const std::vector<int2>& coords, float pitch, Sides insets)
{
    AddCells(coords, pitch);
    // With an inset, two cells that meet at a single point would pull it opposite ways, and equal
    // left and right insets would cancel out. So each needs its own point.
    if (std::ranges::any_of(straightSides, [&](KitSide side) { return insets.Of(side) > 0; }))
        SplitCornerContacts();
    FindBorders();
    if (std::ranges::all_of(straightSides, [&](KitSide side) { return insets.Of(side) == 0; }))
        AddPinchCorners();
    for (KitSide side : straightSides)
        Inset(side, pitch * insets.Of(side));
}

void BoardOutline::AddCells(const std::vector<int2>& coords, float pitch)
{
    const std::set<int2> present(coords.begin(), coords.end());
    if (present.size() != coords.size())
        throw engine::Error("the board's background lists a cell twice");

    std::map<int2, int> pointIds;
    const auto pointAt = [&](int x, int y) {
        // The candidate index is used only for a new corner, so two cells side by side need six
        // points, not eight.
        const auto [entry, isNew] = pointIds.try_emplace({x, y}, static_cast<int>(points.size()));
        if (isNew)
            points.push_back(Vec2(x, y) * pitch);
        return entry->second;
    };
    for (const int2 coord : coords) {
        const auto [x, y] = coord;
        // The factor of 100 keeps rows apart while x stays within 0 to 99: cell (3, 2) gets -197,
        // after (2, 2) with -198 and before (0, 1) with -100.
        Cell& cell = cells.emplace_back(
            coord, Face{x - 100 * y, pointAt(x, y), pointAt(x + 1, y), pointAt(x, y + 1), pointAt(x + 1, y + 1)});
        for (KitSide side : allSides)
            if (present.contains(coord + side))
                cell.near.insert(side);
    }
}

void BoardOutline::SplitCornerContacts()
{
    for (Cell& cell : cells) {
        for (KitSide corner : UpperCorners) {
            if (!TouchesOnlyAt(cell, corner))
                continue;
            int& point = cell.face.GetPoint(corner);
            points.push_back(Vec2(points[point]));
            point = static_cast<int>(points.size()) - 1;
            // The upper neighbour keeps the old point but must drop its link too, or FindBorders
            // would give it no corner there.
            std::ranges::find(cells, cell.coord + corner, &Cell::coord)->near.erase(MirrorSide(corner));
            cell.near.erase(corner);
            cell.nearX.insert(corner);
        }
    }
}

void BoardOutline::FindBorders()
{
    for (const Cell& cell : cells) {
        for (KitSide side : allSides) {
            const bool next = cell.near.contains(RotateSide(side, 1));
            // One straight neighbour beside a diagonal means that the outline passes without
            // turning. With both, the corner is concave; with neither, it is convex.
            const bool runsStraightOn = !IsStraight(side) && next != cell.near.contains(RotateSide(side, -1));
            if (!cell.near.contains(side) && !runsStraightOn)
                borders.push_back({cell, side, !next});
        }
    }
}

// Where two cells share only a point, the two empty cells beside it get inner corners.
void BoardOutline::AddPinchCorners()
{
    for (Cell& cell : cells) {
        for (KitSide corner : UpperCorners) {
            if (!TouchesOnlyAt(cell, corner))
                continue;
            const KitSide upward = corner == KitSide::TopRight ? KitSide::TopLeft : KitSide::TopRight;
            for (const auto& [step, side] :
                 {std::pair{Horizontal(corner), upward}, {KitSide::Top, MirrorSide(upward)}}) {
                // Only one point of this face is set, the one that CornerPiece reads. For cells
                // (0, 0) and (1, 1), the borders belong to (1, 0) at its top left and (0, 1) at
                // its bottom right.
                Cell standAlone{cell.coord + step, {cell.face.sortID}};
                standAlone.face.GetPoint(side) = cell.face.GetPoint(corner);
                borders.push_back({standAlone, side, false});
            }
        }
    }
}

void BoardOutline::Inset(KitSide side, float distance)
{
    // Neighbouring borders share a point, which must move once for the side, not once for each
    // border.
    std::set<int> moved;
    for (const Border& border : borders)
        if (border.side == side)
            for (int point : border.cell.face.GetBorder(side))
                if (moved.insert(point).second)
                    points[point] -= Vec2(X(side), Y(side)) * distance;
}

} // namespace Match3Engine
