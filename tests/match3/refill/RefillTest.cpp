#include "core/RandFuncs.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/ChipSet.h"
#include "match3/refill/DodController.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::ElementsAre;

namespace {

struct RefillTest : BoardTest {
    static DodController& Refill() { return *DodController::Instance(); }

    /// Removes chips and runs one pass; the board's model is then final, though the chips are still on their way.
    static void RefillWithout(const std::vector<Position>& cells)
    {
        for (const auto [x, y] : cells)
            ChipAt(x, y)->HideChip();
        Refill().UpdateSlotExistMapNPassableSlotMap();
        Refill().FallMap();
    }

    static void RefillAll()
    {
        std::vector<Position> cells;
        for (const Ref<Slot>& slot : Board().allSlots)
            cells.push_back({slot->x, slot->y});
        RefillWithout(cells);
    }
};

TEST_F(RefillTest, ChipsFallThroughGapsAndNewOnesQueueAboveTheGenerator)
{
    Start("rgb ~yg bpy gry");
    const Ref<Chip> top = ChipAt(0, 3);
    RefillWithout({{0, 0}, {0, 1}});
    EXPECT_THAT(top->path, ElementsAre(Position{0, 2}, Position{0, 1}, Position{0, 0}));
    EXPECT_THAT(ChipAt(0, 3)->path, ElementsAre(Position{0, 4}, Position{0, 3}));
    EXPECT_FALSE(ChipAt(0, 3)->artRoot->IsActive());
    Rest();
    for (const Ref<Chip>& chip : Board().allChips)
        EXPECT_TRUE(chip->IsAtHolder() && chip->artRoot->IsActive());
}

TEST_F(RefillTest, ACellUnderAHoleIsFedFromTheLeftFirst)
{
    Start("rgb y#p grb");
    const Ref<Chip> left = ChipAt(0, 1);
    RefillWithout({{1, 0}});
    EXPECT_EQ(ChipAt(1, 0), left);
    EXPECT_TRUE(ChipAt(0, 1) && ChipAt(0, 2));
}

TEST_F(RefillTest, APlayerAheadGetsNoReadyMatchesAndOneBehindGetsSome)
{
    const auto passesWithMatches = [](int need) {
        Start("...... ...... ...... ...... ......", {}, GoalXml(ChipType::ChipRed, need) + MovesXml(30));
        // What is left to do weighs more, or less, against fewer or more moves.
        SessionAssistant::SetMovesCount(need > 100 ? 15 : 60);
        Refill().DetaultMaxChain = need > 100 ? 9 : 0;
        // A pass that wishes for a bomb makes one colouring only, and has nothing to choose from.
        Refill().dropBomb = false;
        // Of the two ways of helping, only this one leaves ready matches.
        Refill().ddaWeight = {1, 0};
        int passes = 0;
        for (int pass = 0; pass < 20; ++pass) {
            RefillAll();
            passes += !Board().field->FindAutoSolutionsForVirtualField().empty();
        }
        return passes;
    };
    EXPECT_EQ(passesWithMatches(30), 0);
    // Luck may run out after four long matches in a row.
    EXPECT_GE(passesWithMatches(300), 4);
}

TEST_F(RefillTest, CompensationFavoursEveryOtherColourAndMovesOnWithEachStep)
{
    Start("rgb gbr rbr");
    LevelLoadController::LevelDefaultChipSetList = {{2, 1}, {0, 1}, {5, 1}, {1, 1}};
    Refill().InitRoundPhaseDropList();
    const float share = std::min(Refill().currentP, 60.f) / 60;
    ASSERT_GT(share, 0);
    const float high = 100 + 50 * share;
    const float low = 100 - 75 * share;
    EXPECT_THAT(Refill().currentDropLists[0], ElementsAre(low, low, high, 0, 0, high));
    EXPECT_THAT(Refill().currentDropLists[1], ElementsAre(low, high, high, 0, 0, low));
    EXPECT_EQ(Refill().currentDropLists[4], Refill().currentDropLists[0]);
}

TEST_F(RefillTest, StreaksMoveOnlyTheDifficultyOfHardLevels)
{
    Start("rgb gbr rbr");
    ProgressData& progress = StorageController::Instance()->Progress();
    for (const auto [difficulty, wins, losses, expected] :
         {std::array{2, 20, 0, 2}, {3, 5, 0, 3}, {3, 6, 0, 4}, {3, 0, 3, 1}, {5, 16, 0, 5}}) {
        LevelLoadController::currLevelBalance->difficulty = difficulty;
        progress.ChainWin = wins;
        progress.ChainLost = losses;
        Refill().SetLevelDiff();
        EXPECT_EQ(Refill().LevelDiff, expected);
    }
    LevelLoadController::currLevelBalance = nullptr;
    Refill().ResetDDA();
    EXPECT_EQ(Refill().LevelDiff, 0);
}

TEST_F(RefillTest, GeneratorsDropWhatTheChipSetOffersAndTheirOwnExtrasOnlyWhenEnabled)
{
    Start("rgb gbr rbr");
    SlotGenerator& generator = *Board().GetSlotGenerator(0, 2);
    generator.AddExtraChip(ChipType::Lamp, 100);
    EXPECT_TRUE(IsSimpleColor(generator.GetRandomChipId()));
    ChipSet::AddExtraChip(ChipType::Pebble, 100);
    EXPECT_EQ(generator.GetRandomChipId(), ChipType::Pebble);
    generator.ExtraChipEnabled = true;
    EXPECT_EQ(generator.GetRandomChipId(), ChipType::Lamp);

    // An id that no factory knows must not leave the cell empty.
    generator.RemoveChip(ChipType::Lamp);
    generator.AddExtraChip(ChipType::IceMushroom, 100);
    RefillWithout({{0, 2}});
    EXPECT_TRUE(ChipAt(0, 2)->IsColorable());
}

TEST_F(RefillTest, PickersBuildShapesButOnlyOfTheLevelsColours)
{
    Start("rgb gbr rbr");
    Field field(5, 5);
    int created = 0;
    for (const int y : {0, 1, 3, 4})
        field.chips(0, y) = ChipType::ChipBlue;
    EXPECT_EQ(field.GetBombRainbowChipIdManual(1, 2, created), ChipType::ChipBlue);
    EXPECT_EQ(created, 1);

    for (const int y : {0, 1, 3, 4})
        field.chips(0, y) = ChipType::Pebble;
    for (const auto picker :
         {&Field::GetBombHChipIdManual, &Field::GetBombVChipIdManual, &Field::GetBombFishflyChipIdManual,
          &Field::GetBombSquareChipIdManual, &Field::GetBombRainbowChipIdManual}) {
        for (const int x : {1, 3}) {
            created = 0;
            EXPECT_LE((field.*picker)(x, 2, created), ChipType::ChipPurple);
            EXPECT_EQ(created, 0);
        }
    }
}

} // namespace
