/*
 * Finds matches by measuring runs of equal colour on a bordered, flat copy of the board. The
 * constructor settles which cells can match and which sides are open, and `Load` must then fill in
 * the colours, since until then each entry is `NoCell`. A query takes the runs around a cell, lets
 * `Matches` decide whether they make anything, and only then has `Build` work out the cells, the
 * potential and the bomb. Ready matches are measured to the left and down, moves to all four
 * sides. `FindMoves` swaps colours in the shared copy and puts them back, so one scan cannot serve
 * two calls at once.
 */
#include "match3/refill/FieldScan.h"

#include <climits>

namespace Match3Engine {
namespace {

using enum Constants::BombType;

/// No chip has this id, so no run passes a missing cell or the border.
constexpr int NoCell = INT_MIN;

} // namespace

/// The runs of a cell's colour toward each side.
struct FieldScan::Runs {
    int right = 0;
    int left = 0;
    int up = 0;
    int down = 0;

    int Horizontal() const { return right + left; }
    int Vertical() const { return up + down; }
    // Both cells next to the corner must hold the colour; the corner itself is left to
    // `ClosesSquare`.
    bool Reach(Position corner) const { return (corner.x > 0 ? right : left) > 0 && (corner.y > 0 ? up : down) > 0; }
};

namespace {

// `Build` takes the first corner that closes a square, so this order decides which one a chip with
// several squares reports.
constexpr Position SquareCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
constexpr int SquarePotential = 8;
constexpr int SquareOnLineBonus = 9;

void AddCell(Field::VirtualSolution& solution, Position cell, bool listCells)
{
    // The side cell of a square may already be listed as part of the line.
    if (listCells && std::ranges::count(solution.hashSetPosition, cell) == 0)
        solution.hashSetPosition.push_back(cell);
}

void AddArm(Field::VirtualSolution& solution, Position from, Position step, int length, bool listCells)
{
    // `from` moves on before it is stored, so the starting cell is not listed again. The count
    // below grows even without a list.
    for (int i = 0; listCells && i < length; ++i)
        solution.hashSetPosition.push_back(from = from + step);
    solution.count += length;
}

// The lengths leave out the cell itself, so 4 means a line of five. The largest shape is tested
// first: a line of five with a crossing line gives `Bomb_Rainbow`, not `Bomb_Square`.
BombType BombOfLines(int horizontal, int vertical, int count, BombType otherwise)
{
    if (horizontal >= 4 || vertical >= 4)
        return Bomb_Rainbow;
    if (horizontal >= 2 && vertical >= 2)
        return Bomb_Square;
    if (count == 4 && vertical == 3)
        return Bomb_H;
    return count == 4 && horizontal == 3 ? Bomb_V : otherwise;
}

} // namespace

// Members are initialised in the order of their declaration, and `cells` takes its size from
// `colors`, so `colors` has to stay declared first. A 9 by 9 board has a stride of 11 and 121
// entries.
FieldScan::FieldScan(const Field& field)
    : width(field.width), height(field.height), stride(field.width + 2),
      colors(static_cast<size_t>(stride * (field.height + 2)), NoCell), cells(colors.size())
{
    const auto isFree = [&](int x, int y) {
        return field.slots(x, y) && field.blocks(x, y) < 1 && field.lockchip(x, y) < 1 && field.honey(x, y) < 1;
    };
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            cells[static_cast<size_t>(IndexOf({x, y}))] = field.slots(x, y);
    // All right neighbours come before all upper ones. The results follow this order, so changing
    // the loops would reorder them.
    for (const Position step : {Position{1, 0}, Position{0, 1}}) {
        const Grid<bool>& walls = step.x > 0 ? field.wallsV : field.wallsH;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const Position at{x, y};
                if (!isFree(x, y) || walls(at))
                    continue;
                // May lie outside the board. It then maps to the border, so a match that ends at
                // the edge still has a side to be reported from.
                const Position next = at + step;
                const Side side{at, next, IndexOf(at), IndexOf(next)};
                sides.push_back(side);
                // `Contains` has to come first, because `isFree` reads the grids at that position.
                if (field.chips.Contains(next.x, next.y) && isFree(next.x, next.y))
                    swaps.push_back(side);
            }
        }
    }
}

void FieldScan::Load(const Grid<int>& chips)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto index = static_cast<size_t>(IndexOf({x, y}));
            colors[index] = cells[index] ? chips(x, y) : NoCell;
        }
    }
}

int FieldScan::RunLength(int from, int color, int step) const
{
    int length = 0;
    // There is no bounds check: the border holds `NoCell` and stops the run. The colour must
    // therefore never be `NoCell` itself, which `RunsAt` ensures by its test for a simple colour.
    for (int at = from + step; colors[static_cast<size_t>(at)] == color; at += step)
        ++length;
    return length;
}

FieldScan::Runs FieldScan::RunsAt(int index, int color, bool allSides) const
{
    if (!IsSimpleColor(color))
        return {};
    return {.right = allSides ? RunLength(index, color, 1) : 0,
            .left = RunLength(index, color, -1),
            .up = allSides ? RunLength(index, color, stride) : 0,
            .down = RunLength(index, color, -stride)};
}

bool FieldScan::ClosesSquare(int index, int color, const Runs& runs, Position corner) const
{
    // The corner (-1, 1) lies at `index + stride - 1`.
    return runs.Reach(corner) && colors[static_cast<size_t>(index + corner.y * stride + corner.x)] == color;
}

bool FieldScan::Matches(int index, int color, const Runs& runs) const
{
    // Two more chips on one axis make three with the cell itself.
    return runs.Horizontal() >= 2 || runs.Vertical() >= 2 || std::ranges::any_of(SquareCorners, [&](Position corner) {
               return ClosesSquare(index, color, runs, corner);
           });
}

std::optional<Field::VirtualSolution> FieldScan::Analyse(Position at, int color, bool allSides, bool listCells) const
{
    const int index = IndexOf(at);
    const Runs runs = RunsAt(index, color, allSides);
    if (!Matches(index, color, runs))
        return std::nullopt;
    return Build(at, color, runs, listCells);
}

Field::VirtualSolution FieldScan::Build(Position at, int color, const Runs& runs, bool listCells) const
{
    const int index = IndexOf(at);
    const int horizontal = runs.Horizontal();
    const int vertical = runs.Vertical();
    if (horizontal < 2 && vertical < 2) {
        // The result is used without a check for the end, so `Build` may only be called with runs
        // that passed `Matches`; with no line, a closing corner then must exist.
        const Position corner = *std::ranges::find_if(
            SquareCorners, [&](Position corner) { return ClosesSquare(index, color, runs, corner); });
        return {.count = 4,
                .id = color,
                .hashSetPosition =
                    listCells ? std::vector<Position>{at, {at.x + corner.x, at.y}, {at.x, at.y + corner.y}, at + corner}
                              : std::vector<Position>{},
                .potencial = SquarePotential,
                .bombType = Bomb_FishFly};
    }

    Field::VirtualSolution solution{.count = 1, .id = color};
    if (listCells) {
        solution.hashSetPosition.reserve(horizontal + vertical + 2);
        solution.hashSetPosition.push_back(at);
    }
    // A line of five also takes in a single neighbour on the other axis.
    const bool hasColumn = vertical > 1 || (vertical > 0 && horizontal >= 4);
    const bool hasRow = horizontal > 1 || (horizontal > 0 && vertical >= 4);
    if (hasColumn) {
        AddArm(solution, at, {0, 1}, runs.up, listCells);
        AddArm(solution, at, {0, -1}, runs.down, listCells);
    }
    if (hasRow) {
        AddArm(solution, at, {1, 0}, runs.right, listCells);
        AddArm(solution, at, {-1, 0}, runs.left, listCells);
    }
    // A line of three gives 3 and a line of four gives 4. Five chips in two crossing lines give 1
    // + 4 * 2 = 9.
    solution.potencial = 1 + (solution.count - 1) * (hasColumn && hasRow ? 2 : 1);
    if (solution.potencial > 4)
        solution.potencial += Field::getBombPotencial(solution.potencial);

    // Fixed before the loop, because the loop raises the count and a second corner would otherwise
    // no longer qualify.
    const bool lineOfThree = solution.count == 3;
    for (const Position corner : SquareCorners) {
        if (!lineOfThree || !ClosesSquare(index, color, runs, corner))
            continue;
        AddCell(solution, {at.x + corner.x, at.y}, listCells);
        AddCell(solution, at + corner, listCells);
        solution.count += 2;
        solution.potencial += SquareOnLineBonus;
        solution.bombType = Bomb_FishFly;
    }
    // Comes last because it needs the final count; `Bomb_FishFly` from the loop stays only if no
    // longer or crossing line outranks it.
    solution.bombType = BombOfLines(horizontal, vertical, solution.count, solution.bombType);
    return solution;
}

std::optional<Field::VirtualSolution> FieldScan::AutoSolutionAt(Position at, int color) const
{
    return Analyse(at, color, false, true);
}

std::optional<Field::VirtualSolution> FieldScan::MoveSolutionAt(Position at, int color) const
{
    return Analyse(at, color, true, true);
}

void FieldScan::FindAutoSolutions(std::vector<Field::VirtualSolution>& solutions) const
{
    for (const Side& side : sides) {
        // A match is reported at the end of its row or column only.
        const int color = colors[static_cast<size_t>(side.from)];
        // The match goes on in the next cell and is left to that one. A cell with an open right
        // and an open upper side is looked at once for each, so the list can hold its match twice.
        if (colors[static_cast<size_t>(side.to)] == color)
            continue;
        if (auto solution = Analyse(side.at, color, false, true))
            solutions.push_back(std::move(*solution));
    }
}

void FieldScan::FindMoves(std::vector<Field::VirtualMove>& moves, bool listCells)
{
    for (const Side& side : swaps) {
        // References into `colors`: after the swap, `from` and `to` read the exchanged colours.
        int& from = colors[static_cast<size_t>(side.from)];
        int& to = colors[static_cast<size_t>(side.to)];
        if (from == to)
            continue;
        // From here on the swap back at the end of the loop body must be reached, so no `continue`
        // or `return` may come in between.
        std::swap(from, to);
        // Most swaps make nothing, and are told apart by their runs alone.
        const Runs fromRuns = RunsAt(side.from, from, true);
        const Runs toRuns = RunsAt(side.to, to, true);
        const bool fromMatches = Matches(side.from, from, fromRuns);
        const bool toMatches = Matches(side.to, to, toRuns);
        if (fromMatches || toMatches) {
            Field::VirtualMove move{side.at.x, side.at.y, side.next.x, side.next.y};
            const auto take = [&](Field::VirtualSolution&& solution) {
                const int count = solution.count;
                // Compared before the sum grows, so the larger match is kept and a tie keeps the
                // first. Counts of 3 and then 5 keep the match of 5 and give a `potencial` of 8.
                if (move.potencial < count)
                    move.solution = std::move(solution);
                move.potencial += count;
            };
            if (fromMatches)
                take(Build(side.at, from, fromRuns, listCells));
            if (toMatches)
                take(Build(side.next, to, toRuns, listCells));
            if (move.solution.count > 2)
                moves.push_back(std::move(move));
        }
        std::swap(from, to);
    }
}

} // namespace Match3Engine
