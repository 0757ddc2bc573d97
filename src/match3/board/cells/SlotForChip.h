#pragma once

#include "core/Basics.h"
#include "match3/board/Solution.h"

namespace Match3Engine {

class Chip;
class Slot;

/// Holds a cell's chip, keeping the chip grid and the chip's back-references in step, and tells what it matches.
class SlotForChip : public Component {
public:
    Ref<Chip> GetChip() const { return chip; }
    /// Moves a chip in. A holder is emptied by its chip leaving, not by passing none.
    void SetChip(Ref<Chip> c);
    /// The linked neighbour: none across a wall.
    Ref<Slot> operator[](Side side) const;

    /// The line or square of one colour through this cell. Walls don't stop it.
    std::optional<Solution> MatchAnaliz(bool forMeantimeMatchSolution = false) const;
    // What the special chip in the cell could do.
    std::optional<Solution> MatchAnalizBomb() const;
    std::optional<Solution> MatchAnalizRainbow() const;
    std::optional<Solution> MatchAnalizSplash() const;

    static bool getIsSlotCombineableForFish(int x, int y, Ref<Chip> chip);
    static int getBombPotencial(int n);

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Chip> chip;
    Ref<Slot> slot;

private:
    /// The length of the run of the held chip's colour toward a side; its chips' potential is added to `worth`.
    int Run(Side side, int& worth) const;
    Side FindSquareCorner(const Solution& runs) const;
    Solution SpecialSolution() const;
};

} // namespace Match3Engine
