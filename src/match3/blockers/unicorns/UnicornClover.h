#pragma once

#include "match3/elements/chips/SimpleChip.h"

namespace Match3Engine {

/// A coloured chip that feeds a unicorn.
class UnicornClover : public SimpleChip {
public:
    void Initialize();

    /// The number written on it.
    int CloverCount = 0;
};

} // namespace Match3Engine
