#pragma once

#include "core/Basics.h"
#include "match3/board/Position.h"

namespace Match3Engine {

class Block;
class Chip;

/// In the simulated fall: a real chip, a block, or a chip that a generator will make.
struct VirtualChip {
    VirtualChip(int x, int y, Ref<Chip> chip, Ref<Block> block)
        : chip(chip), block(block), pathStartPosition{x, y}, pathEndPosition{x, y}
    {
    }

    bool IsMoveable() const;
    bool IsNew() const { return !path.empty() && !chip && !block; }
    void Move(int x, int y);
    std::string PosToString() const;

    Ref<Chip> chip;
    Ref<Block> block;
    Position pathStartPosition;
    /// Where it is now.
    Position pathEndPosition;
    std::vector<Position> path;
    /// The generator that it comes from.
    Position birthPoint{-1, -1};
    bool onboard = true;
};

} // namespace Match3Engine
