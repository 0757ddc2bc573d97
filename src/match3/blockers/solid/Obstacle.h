#pragma once

#include "match3/elements/Immovable.h"

namespace Match3Engine {

class Slot;

/// Marks a cell in which no chip rests: water, or a gap that chips fall through.
class Obstacle : public Immovable {
public:
    Ref<Chip> GetChip() const override { return {}; }
    void Initialize() override {}
    /// Leaves the cell's flags as they are.
    void RemoveObstacle();

    Ref<Slot> slot;
    bool passable = false;
};

} // namespace Match3Engine
