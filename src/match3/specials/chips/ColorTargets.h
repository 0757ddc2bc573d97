#pragma once

#include "core/Basics.h"
#include "match3/board/Position.h"

namespace Match3Engine {

class Chip;
class Slot;

/// The cells that a rainbow or splash is working on. Their chips cannot match until they are released, which happens
/// at the latest when the list goes.
class ColorTargets {
public:
    /// From straight above `origin` round both sides to straight below it.
    static void SortFromTop(std::vector<Ref<Slot>>& slots, Position origin);

    /// Asks `takes` about each chip that has a cell.
    ColorTargets(Position origin, const std::function<bool(const Chip&)>& takes);
    ColorTargets(const ColorTargets&) = delete;
    ~ColorTargets() { Release(); }

    void Release();

    std::vector<Ref<Slot>> slots;

private:
    /// Each chip with the match lock that it had before.
    std::vector<std::pair<Ref<Chip>, bool>> matchChips;
};

} // namespace Match3Engine
