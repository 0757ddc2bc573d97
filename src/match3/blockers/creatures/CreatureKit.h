#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;
class Slot;

/// How creatures get from cell to cell.
namespace CreatureKit {

/// Calls `show` with the progress, from 0 to below 1, on each frame of that time.
Routine Progress(float seconds, std::function<void(float)> show);
/// Slides a chip's picture to another cell, and that of `other`, if there is one, the opposite way. Both stay off
/// their cells until they are settled.
Routine Glide(Ref<Chip> chip, Ref<Chip> other, Ref<Slot> from, Ref<Slot> to, float seconds);
/// Makes a chip the cell's own at once, and removes a chip that this leaves without a cell. Nothing happens for one
/// that is gone or going.
void Settle(Ref<Chip> chip, Ref<Slot> cell);
/// The chip goes into `to`, and `other`, if there is one, into `from`.
void Exchange(Ref<Chip> chip, Ref<Chip> other, Ref<Slot> from, Ref<Slot> to);
/// Takes a chip down by up to `steps` cells, at once; the chips in its way move up.
void PushDown(Ref<Chip> chip, int steps);

/// It has a cell, and is not being destroyed.
bool IsStanding(Ref<Chip> chip);
/// It is falling, has no cell or is being destroyed.
bool IsUnsettled(const Chip& chip);

} // namespace CreatureKit

} // namespace Match3Engine
