// The matches and moves on a copy of the board.

#include "match3/board/Field.h"
#include "match3/refill/FieldScan.h"

namespace Match3Engine {
namespace {

// Each call reads the whole board again and hands back a scan that is ready for queries, so a
// result shows the chips as they stand at that moment.
FieldScan Loaded(const Field& field)
{
    FieldScan scan(field);
    scan.Load(field.chips);
    return scan;
}

} // namespace

bool Field::getIsSlotCombineableForFish(int x, int y, int chipId) const
{
    // `Contains` comes before the two grid reads, so a position off the board ends the test first.
    return IsSimpleColor(chipId) && chips.Contains(x, y) && chips(x, y) == chipId && slots(x, y);
}

// `FieldScan::Build` passes a potential above 4 and adds the result to it: a line of five has 5
// and ends at 5 + 20 = 25, a cross of five chips has 9 and ends at 9 + 5 = 14.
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
    case BombType::Bomb_H: return width;
    case BombType::Bomb_V: return height;
    case BombType::Bomb_Square: return 16;
    // Whole-number division: a 9 by 9 board gives 81 / 4 = 20.
    case BombType::Bomb_Rainbow: return width * height / 4;
    default: return 5;
    }
}

std::optional<Field::VirtualSolution> Field::AutoSolutionAnalizForVirtualField(int slotX, int slotY) const
{
    return Loaded(*this).AutoSolutionAt({slotX, slotY}, chips(slotX, slotY));
}

std::optional<Field::VirtualSolution> Field::MoveAnalizForVirtualField(int slotX, int slotY) const
{
    return Loaded(*this).MoveSolutionAt({slotX, slotY}, chips(slotX, slotY));
}

Field::VirtualSolution Field::BombMoveAnalizForVirtualField(int slotX, int slotY, BombType bombType) const
{
    return {
        .count = 1, .hashSetPosition = {{slotX, slotY}}, .potencial = getBombPotencial(bombType), .bombType = bombType};
}

std::vector<Field::VirtualSolution> Field::FindAutoSolutionsForVirtualField() const
{
    std::vector<VirtualSolution> solutions;
    Loaded(*this).FindAutoSolutions(solutions);
    return solutions;
}

void Field::AnalizSwap(const VirtualMove& move)
{
    // Only the ids change places, so the same move applied again restores the board.
    std::swap(chips(move.fromX, move.fromY), chips(move.toX, move.toY));
}

std::vector<Field::VirtualMove> Field::FindMoves()
{
    std::vector<VirtualMove> moves;
    Loaded(*this).FindMoves(moves);
    return moves;
}

} // namespace Match3Engine
