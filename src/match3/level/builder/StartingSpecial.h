#pragma once

// What a level's file alone decides of the chips that its board starts with, for readers that do not build the board.

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

struct FieldData;

/// The special chip that the build of the level's board makes on the cell (x, y) from the file: a bomb (the cell's
/// `bombPower` 1 to 4), a rainbow (5) or a splash chip (6). None where the cell starts with another chip, with a lizard
/// or a minion in the bomb's place, or without a chip, as a random cell does that nothing can fall into.
Chip::PowerupType StartingSpecial(const FieldData& level, int x, int y);

} // namespace Match3Engine
