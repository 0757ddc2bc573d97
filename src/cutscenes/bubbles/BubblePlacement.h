#pragma once

#include "core/Basics.h"

#include <span>

/// Where a bubble moves so that it covers no button and no other bubble: the shortest of the moves that set it against
/// a side of what it meets, tried up to three deep, that clears everything and leaves the bounds no further than it
/// stood out of them before. Without such a move it takes the one that leaves the fewest things covered; a box that
/// meets nothing stays.
class BubblePlacement {
public:
    /// Room kept between a bubble and what it keeps clear of, in the units of the rectangles.
    static constexpr float Gap = 12;

    static Vec2 ClearingShift(const engine::Rect& box, std::span<const engine::Rect> obstacles,
                              const engine::Rect& bounds);
};
