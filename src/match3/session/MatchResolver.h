#pragma once

#include "core/Basics.h"
#include "match3/board/Constants.h"
#include "match3/board/Solution.h"

namespace Match3Engine {

class Chip;

/// Turns one match into cleared chips, or into the special chip that its shape earns.
class MatchResolver {
public:
    /// Does nothing when the chip that it was found at no longer matches.
    static void Resolve(const Solution& solution);

private:
    using Chips = std::vector<Ref<Chip>>;

    MatchResolver(const Solution& solution, Ref<Chip> centre);

    Ref<Chip> MatchingChip(Position at) const;
    /// Takes up to `limit` chips of the colour toward a side.
    void Gather(Side side, Chips& line, int limit);
    BombType EarnedBomb() const;
    void Clear() const;
    void Collapse() const;

    Solution solution;
    Ref<Chip> centre;
    /// Only `all` includes the centre.
    Chips all, horizontal, vertical, corner;
    /// A special chip appears where the chip stands that moved last.
    Ref<Chip> lastMoved;
};

} // namespace Match3Engine
