#include "match3/board/cells/SlotForChip.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

namespace {

struct Layer : Ability {
    int GetLayer() const override { return order; }
    void SetLayer(int layer) override { order = layer; }
    bool OnMatch() override { return ++matches, takes; }
    bool OnMatchNear(int) override { return ++nearMatches, true; }
    void LockSwapping() { _lockSwap = true; }

    int order = 0;
    int matches = 0;
    int nearMatches = 0;
    bool takes = true;
};

struct CellTest : BoardTest {
    /// Recolours the chips in place, without letting the board react.
    static void Paint(const std::vector<std::string>& rows)
    {
        for (const Ref<Chip>& chip : Board().allChips) {
            const size_t row = rows.size() - 1 - chip->Y();
            const bool marked = row < rows.size() && chip->X() < std::ssize(rows[row]) && rows[row][chip->X()] == 'r';
            chip->id = marked ? 0 : 100 + chip->Y() * 10 + chip->X();
        }
    }

    static Ref<Layer> Cover(AbilityRoot& root)
    {
        const Ref<Layer> layer = Make<Layer>();
        root.AddAbility(layer);
        return layer;
    }
};

TEST_F(CellTest, ShapesAreCountedAndRanked)
{
    Start("..... ..... ..... .....");
    const struct {
        std::vector<std::string> rows;
        Position cell;
        int count, ecps;
        Side corner;
    } cases[] = {
        {{"rrr"}, {1, 0}, 3, 3, Side::Null},
        {{"rrrr"}, {0, 0}, 4, 4, Side::Null},
        {{"rrrrr"}, {2, 0}, 5, 5, Side::Null},
        {{"..r..", "rrrrr"}, {2, 0}, 6, 16, Side::Null},
        {{"r", "r", "rrr"}, {0, 0}, 5, 14, Side::Null},
        {{"rr", "rr"}, {0, 0}, 4, 8, Side::TopRight},
        {{"rr", "rr"}, {1, 1}, 4, 8, Side::BottomLeft},
        {{".rr", "rrr"}, {1, 0}, 5, 8, Side::TopRight},
    };
    for (const auto& [rows, cell, count, ecps, corner] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        Paint(rows);
        const auto solution = SlotAt(cell.x, cell.y)->slotForChip->MatchAnaliz();
        ASSERT_TRUE(solution);
        EXPECT_EQ(std::tuple(solution->count, solution->ecps, solution->cornerF), std::tuple(count, ecps, corner));
    }

    Paint({"rrr"});
    SlotAt(0, 0)->SetWall(Side::Right);
    EXPECT_TRUE(SlotAt(1, 0)->slotForChip->MatchAnaliz()) << "a wall doesn't stop a line";
    ChipAt(0, 0)->SetLockMatch(true);
    EXPECT_FALSE(SlotAt(1, 0)->slotForChip->MatchAnaliz());
}

TEST_F(CellTest, LayersTakeHitsFromTheTopAndLendTheirLocks)
{
    Start("rgb gbr rbr");
    const Ref<Chip> chip = ChipAt(1, 1);
    const Ref<Layer> lower = Cover(*chip);
    const Ref<Layer> upper = Cover(*chip);
    EXPECT_EQ(upper->order, chip->GetLayer() + 2);
    lower->LockSwapping();
    EXPECT_TRUE(chip->LockSwap());

    upper->takes = false;
    EXPECT_TRUE(chip->OnMatch());
    EXPECT_EQ(std::pair(upper->matches, lower->matches), std::pair(1, 1));
    EXPECT_FALSE(chip->destroing);

    chip->RemoveAbility(lower);
    EXPECT_FALSE(chip->LockSwap());
    chip->OnMatch();
    EXPECT_TRUE(chip->destroing);
}

TEST_F(CellTest, ACellTakesOneMatchAndOneNearMatchInAFrame)
{
    Start("rgb gbr rbr");
    const Ref<Layer> onChip = Cover(*ChipAt(0, 1));
    const Ref<Layer> beside = Cover(*SlotAt(1, 1));
    Cover(*ChipAt(2, 1));
    SlotAt(0, 1)->ProcessMatch();
    SlotAt(0, 1)->ProcessMatch();
    SlotAt(2, 1)->ProcessMatch();
    EXPECT_EQ(std::pair(onChip->matches, beside->nearMatches), std::pair(1, 1));
    SlotAt(0, 1)->ProcessMatch(true, true, true);
    EXPECT_EQ(onChip->matches, 2);
}

TEST_F(CellTest, WallsCutLinksBothWaysAndADiagonalNeedsTwo)
{
    Start("rgb gbr rbr");
    const Ref<Slot> corner = SlotAt(0, 0);
    corner->SetWall(Side::Top);
    EXPECT_FALSE(SlotAt(0, 1)->bottomSlot);
    EXPECT_EQ((*corner)[Side::Top], SlotAt(0, 1));
    EXPECT_TRUE(corner->TopIsBlocked());
    EXPECT_FALSE(corner->IsSlotTop3SlotsBlocked());
    corner->SetWall(Side::Right);
    EXPECT_FALSE(SlotAt(1, 1)->bottomLeftSlot);
    EXPECT_TRUE(corner->IsSlotTop3SlotsBlocked());
}

} // namespace
