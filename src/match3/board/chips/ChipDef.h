#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;
class Slot;

/// A chip's effective locks, to be written back later as its own.
struct ChipDef {
    ChipDef() = default;
    explicit ChipDef(Ref<Chip> chip) { Set(chip); }

    void Set(Ref<Chip> chip);
    void Restore(Ref<Chip> chip) const;

    bool _lockSwap = false;
    bool _lockDestroy = false;
    bool _lockGravity = false;
    bool _lockMatch = false;
    bool _lockReplace = false;
};

/// Two chips that take turns in one cell.
struct ChipPair {
    /// Puts the first into the cell, and exchanges their roles.
    void InverseChip();

    Ref<Chip> chip1;
    Ref<Chip> chip2;
    Ref<Slot> slot;
};

} // namespace Match3Engine
