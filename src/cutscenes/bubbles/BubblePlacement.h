#pragma once

#include "core/Basics.h"

#include <span>

/// Where a bubble moves so that it shows whole and covers no button, no other bubble and no speaker's face. A bubble
/// that reaches into the bounds first comes wholly inside them (one that lies wholly outside, over someone out of
/// sight, stays there); then it takes the shortest of the moves that set it against a side of what it meets, tried up
/// to three deep, that clears everything and leaves the bounds no further than it stood out of them. Without such a
/// move it takes the one that leaves the fewest buttons and bubbles covered, and then the fewest faces; a box that
/// meets nothing stays.
class BubblePlacement {
public:
    /// Room kept between a bubble and what it keeps clear of, in the units of the rectangles.
    static constexpr float Gap = 12;

    /// The faces are kept clear of where that leaves the obstacles no more covered.
    static Vec2 ClearingShift(const engine::Rect& box, std::span<const engine::Rect> obstacles,
                              const engine::Rect& bounds, std::span<const engine::Rect> faces = {});
};
