#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;
class Slot;

/// How a cell and its chip were before a block of several cells froze them.
struct ChipDefData {
    /// Stops the cell's gravity and locks its chip.
    static ChipDefData Freeze(Ref<Slot> cell);
    /// The cells that exist in a rectangle, from its top left corner and column by column.
    static std::vector<Ref<Slot>> CellsOf(const Slot& anchor, int width, int height);
    /// Switches the cell's gravity on, whatever it was, and gives the chip its locks back, except those that a rope or
    /// shell has released meanwhile.
    void Thaw() const;

    Ref<Slot> cell;
    Ref<Chip> chip;
    bool swapChipLock = false;
    bool matchChipLock = false;
    bool gravityChipLock = false;
    bool replaceChipLock = false;
    bool gravitySlotLock = false;
};

} // namespace Match3Engine
