#pragma once

#include "match3/board/cells/Slot.h"

namespace Match3Engine {

/// How an area of honey or jam is redrawn around a cell that has changed.
struct AreaRefresh {
    /// Redraws the cell and its neighbours: at once or, with `particles`, after effects toward the straight ones.
    void Run(Ref<Slot> slot, bool particles) const;

    /// What redraws the layer on a cell; empty for a cell without one.
    Action (*redrawOf)(const Slot& cell);
    const char* effect;
    float delay;
};

} // namespace Match3Engine
