// The matches and moves on a copy of the board.

#include "match3/board/Field.h"

namespace Match3Engine {
namespace {

using enum Constants::BombType;

/// The runs of a cell's colour toward each side.
struct Runs {
    int right = 0;
    int left = 0;
    int up = 0;
    int down = 0;

    int Horizontal() const { return right + left; }
    int Vertical() const { return up + down; }
    bool Reach(Position corner) const { return (corner.x > 0 ? right : left) > 0 && (corner.y > 0 ? up : down) > 0; }
};

constexpr Position SquareCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
constexpr int SquarePotential = 8;
constexpr int SquareOnLineBonus = 9;

int RunLength(const Field& field, Position from, int color, Position step)
{
    if (!IsSimpleColor(color))
        return 0;
    int length = 0;
    for (Position at = from + step; field.chips.Contains(at.x, at.y) && field.chips(at) == color && field.slots(at);
         at = at + step)
        ++length;
    return length;
}

void AddCell(Field::VirtualSolution& solution, Position cell)
{
    if (std::ranges::count(solution.hashSetPosition, cell) == 0)
        solution.hashSetPosition.push_back(cell);
}

void AddArm(Field::VirtualSolution& solution, Position from, Position step, int length)
{
    for (int i = 0; i < length; ++i)
        solution.hashSetPosition.push_back(from = from + step);
    solution.count += length;
}

bool ClosesSquare(const Field& field, Position at, const Runs& runs, Position corner)
{
    return runs.Reach(corner) && field.getIsSlotCombineableForFish(at.x + corner.x, at.y + corner.y, field.chips(at));
}

std::optional<Field::VirtualSolution> LoneSquare(const Field& field, Position at, const Runs& runs)
{
    for (const Position corner : SquareCorners)
        if (ClosesSquare(field, at, runs, corner))
            return Field::VirtualSolution{
                .count = 4,
                .id = field.chips(at),
                .hashSetPosition = {at, {at.x + corner.x, at.y}, {at.x, at.y + corner.y}, at + corner},
                .potencial = SquarePotential,
                .bombType = Bomb_FishFly};
    return std::nullopt;
}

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

std::optional<Field::VirtualSolution> Analyse(const Field& field, Position at, const Runs& runs)
{
    const int horizontal = runs.Horizontal();
    const int vertical = runs.Vertical();
    if (horizontal < 2 && vertical < 2)
        return LoneSquare(field, at, runs);

    Field::VirtualSolution solution{.count = 1, .id = field.chips(at)};
    solution.hashSetPosition.reserve(horizontal + vertical + 2);
    solution.hashSetPosition.push_back(at);
    // A line of five also takes in a single neighbour on the other axis.
    const bool hasColumn = vertical > 1 || (vertical > 0 && horizontal >= 4);
    const bool hasRow = horizontal > 1 || (horizontal > 0 && vertical >= 4);
    if (hasColumn) {
        AddArm(solution, at, {0, 1}, runs.up);
        AddArm(solution, at, {0, -1}, runs.down);
    }
    if (hasRow) {
        AddArm(solution, at, {1, 0}, runs.right);
        AddArm(solution, at, {-1, 0}, runs.left);
    }
    solution.potencial = 1 + (solution.count - 1) * (hasColumn && hasRow ? 2 : 1);
    if (solution.potencial > 4)
        solution.potencial += Field::getBombPotencial(solution.potencial);

    const bool lineOfThree = solution.count == 3;
    for (const Position corner : SquareCorners) {
        if (!lineOfThree || !ClosesSquare(field, at, runs, corner))
            continue;
        AddCell(solution, {at.x + corner.x, at.y});
        AddCell(solution, at + corner);
        solution.count += 2;
        solution.potencial += SquareOnLineBonus;
        solution.bombType = Bomb_FishFly;
    }
    solution.bombType = BombOfLines(horizontal, vertical, solution.count, solution.bombType);
    return solution;
}

/// The cells whose chip may match or be swapped: no blocker, lock or honey.
Grid<bool> FreeCells(const Field& field)
{
    Grid<bool> free(field.width, field.height);
    for (int x = 0; x < field.width; ++x)
        for (int y = 0; y < field.height; ++y)
            free(x, y) =
                field.slots(x, y) && field.blocks(x, y) < 1 && field.lockchip(x, y) < 1 && field.honey(x, y) < 1;
    return free;
}

/// Visits each free cell with its right neighbour, then each with its upper one, where no wall stands between.
template <class Visit>
void ForEachOpenSide(const Field& field, const Grid<bool>& free, Visit visit)
{
    for (const Position step : {Position{1, 0}, Position{0, 1}}) {
        const Grid<bool>& walls = step.x > 0 ? field.wallsV : field.wallsH;
        for (int x = 0; x < field.width; ++x)
            for (int y = 0; y < field.height; ++y)
                if (const Position at{x, y}; free(at) && !walls(at))
                    visit(at, at + step);
    }
}

} // namespace

bool Field::getIsSlotCombineableForFish(int x, int y, int chipId) const
{
    return IsSimpleColor(chipId) && chips.Contains(x, y) && chips(x, y) == chipId && slots(x, y);
}

int Field::getBombPotencial(int combinedChips)
{
    switch (combinedChips) {
    case 5: return 20;
    case 6: return 36;
    case 7: return 68;
    default: return 5;
    }
}

int Field::getBombPotencial(BombType bombType) const
{
    switch (bombType) {
    case Bomb_H: return width;
    case Bomb_V: return height;
    case Bomb_Square: return 16;
    case Bomb_Rainbow: return width * height / 4;
    default: return 5;
    }
}

std::optional<Field::VirtualSolution> Field::AutoSolutionAnalizForVirtualField(int slotX, int slotY) const
{
    const Position at{slotX, slotY};
    const int color = chips(at);
    return Analyse(*this, at,
                   {.left = RunLength(*this, at, color, {-1, 0}), .down = RunLength(*this, at, color, {0, -1})});
}

std::optional<Field::VirtualSolution> Field::MoveAnalizForVirtualField(int slotX, int slotY) const
{
    const Position at{slotX, slotY};
    const auto run = [&, color = chips(at)](Position step) { return RunLength(*this, at, color, step); };
    return Analyse(*this, at, {run({1, 0}), run({-1, 0}), run({0, 1}), run({0, -1})});
}

Field::VirtualSolution Field::BombMoveAnalizForVirtualField(int slotX, int slotY, BombType bombType) const
{
    return {
        .count = 1, .hashSetPosition = {{slotX, slotY}}, .potencial = getBombPotencial(bombType), .bombType = bombType};
}

std::vector<Field::VirtualSolution> Field::FindAutoSolutionsForVirtualField() const
{
    std::vector<VirtualSolution> solutions;
    ForEachOpenSide(*this, FreeCells(*this), [&](Position at, Position next) {
        if (GetSlot(next.x, next.y) && chips(next) == chips(at))
            return;
        if (auto solution = AutoSolutionAnalizForVirtualField(at.x, at.y))
            solutions.push_back(std::move(*solution));
    });
    return solutions;
}

void Field::AnalizSwap(const VirtualMove& move)
{
    std::swap(chips(move.fromX, move.fromY), chips(move.toX, move.toY));
}

std::vector<Field::VirtualMove> Field::FindMoves()
{
    std::vector<VirtualMove> moves;
    const Grid<bool> free = FreeCells(*this);
    ForEachOpenSide(*this, free, [&](Position from, Position to) {
        if (!free.Get(to.x, to.y) || chips(from) == chips(to))
            return;
        VirtualMove move{from.x, from.y, to.x, to.y};
        AnalizSwap(move);
        for (const Position side : {from, to}) {
            if (auto solution = MoveAnalizForVirtualField(side.x, side.y)) {
                const int count = solution->count;
                if (move.potencial < count)
                    move.solution = std::move(*solution);
                move.potencial += count;
            }
        }
        AnalizSwap(move);
        if (move.solution.count > 2)
            moves.push_back(std::move(move));
    });
    return moves;
}

} // namespace Match3Engine
