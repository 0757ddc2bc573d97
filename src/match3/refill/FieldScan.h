#pragma once

#include "match3/board/Field.h"

namespace Match3Engine {

/// Finds the ready matches and the matching swaps of a board. A refill tries many colourings of one board, so what
/// does not depend on the colours (the cells that can match, their open sides) is worked out once, and each
/// colouring is only loaded into a bordered copy of its colours.
class FieldScan {
public:
    /// Reads the cells, blockers and walls of `field`; its colours come with `Load`.
    explicit FieldScan(const Field& field);

    /// Takes the colours of a board of the same size.
    void Load(const Grid<int>& chips);

    /// Appends the matches that lie ready, in the order of `Field::FindAutoSolutionsForVirtualField`.
    void FindAutoSolutions(std::vector<Field::VirtualSolution>& solutions) const;
    /// Appends every swap that makes a match, in the order of `Field::FindMoves`. The colours are as before after it.
    /// Without `listCells` the matches only count their cells, which spares their lists.
    void FindMoves(std::vector<Field::VirtualMove>& moves, bool listCells = true);

    /// The match whose upper right end is that cell, were its chip of that colour.
    std::optional<Field::VirtualSolution> AutoSolutionAt(Position at, int color) const;
    /// The match through that cell, were its chip of that colour.
    std::optional<Field::VirtualSolution> MoveSolutionAt(Position at, int color) const;

private:
    struct Runs;

    /// A cell that can match, with its right or upper neighbour where no wall stands between.
    struct Side {
        Position at;
        Position next;
        /// Of the two cells in `colors`.
        int from = 0;
        int to = 0;
    };

    int IndexOf(Position at) const { return (at.y + 1) * stride + at.x + 1; }
    int RunLength(int from, int color, int step) const;
    /// Without `allSides`, only the runs to the left and down, which end a ready match at the cell.
    Runs RunsAt(int index, int color, bool allSides) const;
    bool ClosesSquare(int index, int color, const Runs& runs, Position corner) const;
    bool Matches(int index, int color, const Runs& runs) const;
    std::optional<Field::VirtualSolution> Analyse(Position at, int color, bool allSides, bool listCells) const;
    /// The match of a cell whose runs `Matches`.
    Field::VirtualSolution Build(Position at, int color, const Runs& runs, bool listCells) const;

    int width;
    int height;
    /// A row of the bordered colours.
    int stride;
    /// Row by row, with a border of one cell all round. A cell that is missing, and the border, hold `NoCell`.
    std::vector<int> colors;
    /// Where `Field::slots` holds: only these cells take part in runs.
    std::vector<bool> cells;
    /// The open sides of free cells, each pass of the right and then of the upper neighbours by column.
    std::vector<Side> sides;
    /// Of those, the sides between two free cells.
    std::vector<Side> swaps;
};

} // namespace Match3Engine
