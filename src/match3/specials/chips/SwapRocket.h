#pragma once

#include "match3/board/chips/Chip.h"

namespace Match3Engine {

/// A chip that the player launches along a row or column.
class SwapRocket : public Chip {
public:
    void Activate(Side swapSide);

    bool DoExplode() override { return true; }
};

} // namespace Match3Engine
