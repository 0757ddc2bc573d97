#pragma once

#include <compare>
#include <string>
#include <vector>

namespace Match3Engine {

/// A board coordinate or offset: x from the left, y from the bottom.
struct Position {
    int x = 0;
    int y = 0;

    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
    Position operator+(Position offset) const { return {x + offset.x, y + offset.y}; }
    auto operator<=>(const Position&) const = default;
};

/// The preset chip ids that enter one column, in order.
struct chipsInRow {
    std::vector<int> chipid;
};

} // namespace Match3Engine
