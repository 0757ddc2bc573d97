#pragma once

#include "match3/board/Constants.h"
#include "match3/board/Grid.h"

#include <optional>

namespace Match3Engine {

/// The plain-data picture of a board, one grid for each kind of content. The live board keeps one up to date, and the
/// refill tries its colourings on copies; the analysis and the pickers for those are in match3/refill.
class Field {
public:
    /// A match on a copy of the board.
    struct VirtualSolution {
        int count = 0;
        int id = 0;
        /// Each cell once, the analysed one first.
        std::vector<Position> hashSetPosition;
        float ecps = 0;
        int potencial = 0;
        /// The special chip that it would make.
        BombType bombType = BombType::RandomBomb;
    };

    /// A swap of a cell with its right or upper neighbour, and the better of the matches that it makes.
    struct VirtualMove {
        int fromX = 0;
        int fromY = 0;
        int toX = 0;
        int toY = 0;
        VirtualSolution solution;
        int potencial = 0;
        bool inBombRange = false;
    };

    Field(int w, int h);

    // Outside the board these answer false or 0.
    bool GetSlot(int x, int y) const { return slots.Get(x, y); }
    bool GetGSlot(int x, int y) const { return gSlots.Get(x, y); }
    bool GetWater(int x, int y) const { return water.Get(x, y); }
    int GetTransporters(int x, int y) const { return transporters.Get(x, y); }
    int GetRailsSN(int x, int y) const { return railsSN.Get(x, y); }

    /// Takes the grids of a field at least as large.
    void Copy(const Field& other);
    Field Clone() const;
    std::string FieldToString() const { return "Field: \n"; }

    /// The matches that lie ready. One whose last cell ends both a row and a column is listed twice.
    std::vector<VirtualSolution> FindAutoSolutionsForVirtualField() const;
    /// The match whose upper right end is that cell.
    std::optional<VirtualSolution> AutoSolutionAnalizForVirtualField(int slotX, int slotY) const;
    /// The match through that cell.
    std::optional<VirtualSolution> MoveAnalizForVirtualField(int slotX, int slotY) const;
    VirtualSolution BombMoveAnalizForVirtualField(int slotX, int slotY, BombType bombType) const;
    int MatchSolutionForVirtualField(const VirtualSolution& /*solution*/, int /*destoryingCount*/) const { return 0; }
    /// Every swap that makes a match. The grids are as before when it returns.
    std::vector<VirtualMove> FindMoves();
    void AnalizSwap(const VirtualMove& move);
    bool getIsSlotCombineableForFish(int x, int y, int chipId) const;
    static int getBombPotencial(int combinedChips);
    int getBombPotencial(BombType bombType) const;

    // The colour for a new chip that will rest at (x, y), judged by the colours around it in `chips`. The "Manual"
    // pickers leave a shape for the player to complete, the "Auto" ones complete it. `created` becomes 1 for a shape
    // that is finished and 2 for one that is begun.
    int GetChipIdInField(int x, int y) const { return chips.Get(x, y, -1); }
    int GetRandomChipId(int x, int y) const;
    int GetNoneCombineSimpleChipId(int x, int y) const;
    int GetCombineableSimpleChipId(int x, int y) const;
    int GetBombHChipIdManual(int x, int y, int& created) const;
    int GetBombVChipIdManual(int x, int y, int& created) const;
    int GetBombFishflyChipIdManual(int x, int y, int& created) const;
    int GetBombSquareChipIdManual(int x, int y, int& created) const;
    int GetBombRainbowChipIdManual(int x, int y, int& created) const;
    int GetBombHChipIdAuto(int x, int y, int& created) const;
    int GetBombVChipIdAuto(int x, int y, int& created) const;
    int GetBombFishflyChipIdAuto(int x, int y, int& created) const;
    int GetBombSquareChipIdAuto(int x, int y, int& created) const;

    int width;
    int height;
    /// A cell exists, is water or is passable.
    Grid<bool> slots{width, height};
    /// New chips enter here.
    Grid<bool> gSlots{width, height};
    /// The id of the chip, or -1 for none.
    Grid<int> chips{width, height, -1};
    /// The level of the block that fills the cell.
    Grid<int> blocks{width, height};
    /// A wall above the cell, and one to its right.
    Grid<bool> wallsH{width, height};
    Grid<bool> wallsV{width, height};
    Grid<int> grasses{width, height};
    Grid<int> tmaps{width, height};
    Grid<int> lockchip{width, height};
    Grid<int> collectors{width, height};
    Grid<int> transporters{width, height};
    Grid<int> railsSN{width, height};
    Grid<int> portals{width, height};
    Grid<int> honey{width, height};
    Grid<int> jam{width, height};
    Grid<int> emotes{width, height};
    Grid<bool> water{width, height};
    Grid<bool> lizard{width, height};
    /// How many line (two kinds), fish, square and rainbow shapes the pickers have built on this copy.
    std::array<int, 5> bombSoluions{};
};

} // namespace Match3Engine
