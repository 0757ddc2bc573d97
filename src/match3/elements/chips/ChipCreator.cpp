/*
 * Turns a type number into a chip through the board's factory methods. The tests run in order,
 * simple types first, then the pebble, then bombs, and the overload with a position moves whatever
 * was made.
 */
#include "match3/elements/chips/ChipCreator.h"

#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

Ref<Chip> ChipCreator::GetChip(int type)
{
    constexpr int NoCell = -1;
    constexpr int AnyColor = -1;
    const Vec3 origin(0);
    FieldAssistant& board = *FieldAssistant::main;

    if (IsSimpleColor(type) || type == ChipType::Cap || type == ChipType::Water)
        return board.GetNewSimpleChip(NoCell, NoCell, origin, type, 0, 0, true);
    if (type == ChipType::Pebble)
        return board.GetNewPebble(NoCell, NoCell, origin, 0, 0, false);
    // RandomBomb serves here as the answer for a type that is no bomb, so such a type falls
    // through to null.
    if (const BombType bomb = Constants::GetBombType(type); bomb != BombType::RandomBomb)
        return board.GetNewBombByRadius(origin, Constants::GetBombRadius(bomb), bomb, AnyColor);
    return nullptr;
}

Ref<Chip> ChipCreator::GetChip(int type, Vec3 position)
{
    const Ref<Chip> chip = GetChip(type);
    if (chip)
        chip->SetWorldPosition(position);
    return chip;
}

} // namespace Match3Engine
