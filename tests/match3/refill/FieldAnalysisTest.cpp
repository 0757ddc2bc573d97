/*
 * Checks how a bare grid of chips is searched for ready matches and for swaps that would make one.
 * Grids are drawn as text and turned into a field without starting a level, so the expected counts
 * can be read off the drawing.
 */
#include "match3/board/Field.h"

#include <gtest/gtest.h>

using namespace Match3Engine;

namespace {

/// Rows from the top; a digit is a colour, and any other character a cell without a chip.
Field FieldOf(const std::vector<std::string>& rows)
{
    // The first row sets the width, so the list must not be empty and no row may be shorter than
    // the first.
    Field field(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Row 0 of the field is the bottom one, so the drawing is read upside down: with three
            // rows, y = 0 takes rows[2].
            const char letter = rows[field.height - 1 - y][x];
            // The cell exists even where the drawing has no chip.
            field.slots(x, y) = true;
            field.chips(x, y) = std::isdigit(letter) ? letter - '0' : -1;
        }
    }
    return field;
}

// A column of four gives Bomb_H and a row of four Bomb_V. Each drawing has to contain its upper
// right cell, as the search starts there.
TEST(FieldAnalysis, ShapesAreCountedAndPricedFromTheirUpperRightCell)
{
    using enum Constants::BombType;
    const struct {
        std::vector<std::string> rows;
        int count, potencial;
        BombType bomb;
    } cases[] = {
        {{"111"}, 3, 3, RandomBomb},          {{"1111"}, 4, 4, Bomb_V},
        {{"1", "1", "1", "1"}, 4, 4, Bomb_H}, {{"11111"}, 5, 25, Bomb_Rainbow},
        {{"111111"}, 6, 42, Bomb_Rainbow},    {{"111", "..1", "..1"}, 5, 14, Bomb_Square},
        {{"11", "11"}, 4, 8, Bomb_FishFly},   {{"111", ".11"}, 5, 12, Bomb_FishFly},
    };
    for (const auto& [rows, count, potencial, bomb] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        const Field field = FieldOf(rows);
        const auto solution = field.AutoSolutionAnalizForVirtualField(field.width - 1, field.height - 1);
        // The solution is dereferenced below, so the test must stop here if there is none.
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->count, count);
        EXPECT_EQ(solution->potencial, potencial);
        EXPECT_EQ(solution->bombType, bomb);
        EXPECT_EQ(solution->hashSetPosition.front(), (Position{field.width - 1, field.height - 1}));
    }
}

TEST(FieldAnalysis, AReadyMatchIsFoundOncePerOpenSideAndOnlyForColours)
{
    Field row = FieldOf({"222"});
    EXPECT_EQ(row.FindAutoSolutionsForVirtualField().size(), 2u);
    // The row still matches, but one of its two sides no longer reports it.
    row.wallsV(2, 0) = true;
    EXPECT_EQ(row.FindAutoSolutionsForVirtualField().size(), 1u);
    // FieldOf stores 6 as a chip like any other digit, but it is no colour.
    EXPECT_TRUE(FieldOf({"666", "..."}).FindAutoSolutionsForVirtualField().empty());
}

TEST(FieldAnalysis, MovesNeedTwoFreeCellsAndLeaveTheGridAsItWas)
{
    const Field open = FieldOf({"1121"});
    Field field = open;
    const auto moves = field.FindMoves();
    // Swapping columns 2 and 3 turns 1121 into 1112, a match of three.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].fromX, 2);
    EXPECT_EQ(moves[0].solution.count, 3);
    // The search must undo any trial swap it makes in the grid.
    EXPECT_EQ(field.chips, open.chips);

    // The obstacle sits on the chip that would have to move, and each round starts from a fresh
    // copy so that only one is present.
    for (const auto grid : {&Field::blocks, &Field::lockchip, &Field::honey}) {
        field = open;
        (field.*grid)(3, 0) = 1;
        EXPECT_TRUE(field.FindMoves().empty());
    }
    field = open;
    field.wallsV(2, 0) = true;
    EXPECT_TRUE(field.FindMoves().empty());
}

} // namespace
