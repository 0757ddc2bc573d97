#pragma once

#include "core/Basics.h"
#include "match3/board/Position.h"

namespace Match3Engine {

class Chip;
class Slot;

/// How chestnuts, ice bombs, mushrooms and ice packs put ice on the board.
namespace Freezing {

inline constexpr int DefaultPower = 2;

void FreezeChip(Ref<Chip> chip, int power = DefaultPower);
/// Puts a block of ice with nothing in it into the cell.
void FillWithIce(Ref<Slot> slot, int power = DefaultPower);
/// No shell, lock, honey or block protects the cell.
bool SlotClear(Ref<Slot> slot);
/// Freezes the cell's chip or its emptiness. Missing and protected cells, soil and ice stay as they are.
void FreezeCell(Ref<Slot> slot, int power = DefaultPower);
void ShowFrost(Vec3 position);
/// Shows frost at `position`, and freezes the four straight neighbours of `cell`.
void FreezeAround(Position cell, Vec3 position);

} // namespace Freezing

} // namespace Match3Engine
