#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;
class Slot;

/// How a cell and its chip were before a block of several cells froze them.
struct ChipDefData {
    /// Stops the cell's gravity and locks its chip.
    static ChipDefData Freeze(Ref<Slot> cell);
    /// Switches the cell's gravity on, whatever it was, and gives the chip its locks back.
    void Thaw(Ref<Slot> cell) const;

    bool swapChipLock = false;
    bool matchChipLock = false;
    bool gravityChipLock = false;
    bool replaceChipLock = false;
    bool gravitySlotLock = false;
};

} // namespace Match3Engine
