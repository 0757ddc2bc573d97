#pragma once

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

/// An invisible chip that carries a layer in an otherwise empty cell, and goes with it.
class DummyChip : public Chip {
public:
    void DoFocused() override { HideChip(); }
};

} // namespace Match3Engine
