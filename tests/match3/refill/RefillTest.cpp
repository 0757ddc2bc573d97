#include "core/RandFuncs.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/ChipSet.h"
#include "match3/refill/DodController.h"
#include "match3/refill/ECPUtils.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "support/BoardTest.h"

#include <set>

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

    /// What one pass offers the player on a cleared board.
    struct Offer {
        int readyChips = 0;
        int moves = 0;
        /// Ready matches and swaps that would make a special chip.
        int bombShapes = 0;
    };

    /// Over many seeds of the level's stream, the sum of what passes offer a player behind schedule or ahead of it.
    static Offer OfferOverSeeds(bool behind, int firstSeed, int seeds)
    {
        Start(gametool::SketchLevel("...... ...... ...... ...... ...... ......", {},
                                    GoalXml(ChipType::ChipRed, behind ? 300 : 30) +
                                        R"(<LevelBalance mvs="30" diff="0" bRate="30 30 20 15 5"/>)"));
        // Against 30 moves at the start, much or little is left to do for the moves that remain.
        SessionAssistant::SetMovesCount(behind ? 15 : 60);
        Offer offer;
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            engine::Random::Seed(static_cast<std::uint64_t>(seed));
            RandFuncs::oldRndState = engine::Random::State();
            RefillAll();
            Field field = *Board().field;
            for (const Field::VirtualSolution& solution : field.FindAutoSolutionsForVirtualField()) {
                offer.readyChips += solution.count;
                offer.bombShapes += solution.bombType != BombType::RandomBomb;
            }
            for (const Field::VirtualMove& move : field.FindMoves()) {
                ++offer.moves;
                offer.bombShapes += move.solution.bombType != BombType::RandomBomb;
            }
        }
        return offer;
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

TEST_F(RefillTest, AFallThatOnlyWaitsStillRefillsTheRestOfTheBoard)
{
    // Cell (1, 2) is a portal's exit whose entry holds a chip that cannot fall, so it looks to its upper left. Its
    // diagonal walk starts below it, at (1, 1), and waits for the column under that cell's source to settle; but the
    // wall above (0, 1) cuts that cell off for good, so every sweep reports the wait and none is ever quiet.
    Start("rgbr yOry bgyr gIbg", {{'O', R"(ptl_idx="1" tile="0")"}, {'I', R"(ptl_idx="-1" tile="3")"}});
    SlotAt(0, 1)->SetWall(Side::Top);
    ChipAt(1, 0)->SetLockGravity(true);
    const std::vector<Position> waiting{{0, 1}, {1, 1}, {1, 2}};
    RefillWithout({{0, 1}, {1, 1}, {1, 2}, {3, 1}});
    for (const Ref<Slot>& slot : Board().allSlots)
        EXPECT_EQ(static_cast<bool>(slot->GetChip()), std::ranges::count(waiting, Position{slot->x, slot->y}) == 0)
            << slot->x << ", " << slot->y;
}

TEST_F(RefillTest, AFallThatNeverSettlesLeavesTheBoardAlone)
{
    // Two pairs of portals make a ring: each exit is fed from the bottom of the other column, so the chips around the
    // one hole keep circling, sweep after sweep.
    Start("rg AC DB", {{'A', R"(ptl_idx="1" tile="2")"},
                       {'B', R"(ptl_idx="-1" tile="3")"},
                       {'C', R"(ptl_idx="2" tile="4")"},
                       {'D', R"(ptl_idx="-2" tile="0")"}});
    RefillWithout({{0, 0}});
    EXPECT_EQ(Session().simulationRound, 0);
    EXPECT_FALSE(ChipAt(0, 0));
    for (const Ref<Slot>& slot : Board().allSlots)
        if (const Ref<Chip> chip = slot->GetChip())
            EXPECT_TRUE(chip->path.empty() && chip->IsAtHolder()) << slot->x << ", " << slot->y;
}

TEST_F(RefillTest, APlayerBehindIsOfferedMoreMatchesAndBombShapesThanOneAhead)
{
    // Over other ranges of seeds the player behind gets half as much again, or more, of both.
    const Offer behind = OfferOverSeeds(true, 1, 60);
    const Offer ahead = OfferOverSeeds(false, 1, 60);
    EXPECT_GT(behind.readyChips + behind.moves, 1.25 * (ahead.readyChips + ahead.moves));
    EXPECT_GT(behind.bombShapes, 1.25 * ahead.bombShapes);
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

TEST_F(RefillTest, HelpByMovesHandsOverTheChosenBoard)
{
    Start("...... ...... ...... ...... ...... ......", {}, GoalXml(ChipType::ChipRed, 300) + MovesXml(30));
    SessionAssistant::SetMovesCount(15);
    Refill().dropBomb = false;
    Refill().ddaWeight = {0, 1};
    int chosen = 0;
    for (int pass = 0; pass < 20; ++pass) {
        RefillAll();
        EXPECT_EQ(Session().simulationRound, 0);
        Field field = *Board().field;
        const auto moves = field.FindMoves();
        // A swap that makes four or more, and no match that makes itself.
        chosen += field.FindAutoSolutionsForVirtualField().empty() &&
                  std::ranges::any_of(moves, [](const Field::VirtualMove& move) { return move.solution.count > 3; });
    }
    EXPECT_GE(chosen, 18);
}

TEST_F(RefillTest, APlayerBehindTheLevelsPaceIsHelpedAndOneOnItIsHeldBack)
{
    // Ten matches of three for thirty moves: a third of a match for each move.
    Start("rgb gbr rbr", {}, GoalXml(ChipType::ChipRed, 30) + MovesXml(30));
    const auto helps = [](int difficulty, int movesLeft) {
        Refill().LevelDiff = difficulty;
        SessionAssistant::SetMovesCount(movesLeft);
        Refill().DecisionTreesMaking(*Board().field);
        const DDAType decision = Refill().dDAType;
        EXPECT_NE(decision, DDAType::Random);
        return decision == DDAType::MoreAutoSolutions || decision == DDAType::MoreManualSolutions;
    };
    EXPECT_FALSE(helps(4, 30));
    EXPECT_TRUE(helps(4, 20));
    // An easy level counts fewer moves than are left: with 10 left, -2.5 remain and the player is behind.
    EXPECT_TRUE(helps(1, 10));
    // With a third of the moves left, or fewer, the pace is one match for each move, for the rest of the level.
    EXPECT_FALSE(helps(5, 9));
    EXPECT_FALSE(helps(4, 20));

    // Four rainbows are help enough, but one in the last column is not counted.
    Start("*r*g *b*r gbrb", {}, GoalXml(ChipType::ChipRed, 30) + MovesXml(30));
    EXPECT_FALSE(helps(1, 10));
    Start("*r*g rb** gbrb", {}, GoalXml(ChipType::ChipRed, 30) + MovesXml(30));
    EXPECT_TRUE(helps(1, 10));
}

TEST_F(RefillTest, WithOneItemLeftTheSpoonPointsAtAChipThatNoSwapCanMatch)
{
    // One red chip, and a swap that makes a row of green.
    const auto pointedAt = [](int goal, int playerLevel, int movesLeft) {
        Start("ggbr bygy ypbp", {}, GoalXml(goal, 1) + MovesXml(5));
        StorageController::Instance()->Progress().Match3Level = playerLevel;
        SessionAssistant::SetMovesCount(movesLeft);
        Refill().OnTaskUpdate(Refill().collectLogic);
        std::vector<Position> emotes;
        for (const Ref<Slot>& slot : Board().allSlots)
            if (slot->GetAbility<EmoteAbility>())
                emotes.push_back({slot->x, slot->y});
        return emotes;
    };
    EXPECT_THAT(pointedAt(ChipType::ChipRed, 99, 5), ElementsAre(Position{3, 2}));
    EXPECT_THAT(pointedAt(ChipType::ChipGreen, 99, 5), testing::IsEmpty());
    EXPECT_THAT(pointedAt(ChipType::ChipCyan, 99, 5), testing::IsEmpty());
    EXPECT_THAT(pointedAt(ChipType::ChipRed, 1, 5), testing::IsEmpty());
    EXPECT_THAT(pointedAt(ChipType::ChipRed, 99, 0), testing::IsEmpty());
}

TEST_F(RefillTest, TheEffortThatGoalsNeedIsReadFromTheBoard)
{
    // Much grass is cleared faster than a little: seven levels take three matches.
    Start("GGGr GGGb Grgb", {{'G', R"(grs="1")"}});
    EXPECT_EQ(ECPUtils::CalECPforGrass(), 3);
    EXPECT_EQ(ECPUtils::CalECPforLock(), 0);

    Start("BBrg 12gb rgbr",
          {{'B', R"(box="BOX_EMPTY" bx_lvl="2" tile="32")"}, {'1', R"(lcks="1")"}, {'2', R"(lcks="2")"}});
    EXPECT_EQ(ECPUtils::CalECPforWoodenBox(), 2);
    EXPECT_EQ(ECPUtils::CalECPforLock(), 3);
    EXPECT_EQ(ECPUtils::CalECPforGrass(), 0);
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

    // A colour that no chip has is left out, rather than written past the six weights.
    LevelLoadController::LevelDefaultChipSetList = {{2, 1}, {7, 1}, {0, 1}, {-1, 1}};
    Refill().InitRoundPhaseDropList();
    EXPECT_THAT(Refill().currentDropLists[0], ElementsAre(low, 0, high, 0, 0, 0));
    EXPECT_THAT(Refill().currentDropLists[1], ElementsAre(high, 0, low, 0, 0, 0));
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

    // Rates that are missing are 0; a level without a balance plays at difficulty 0 and without bombs.
    LevelLoadController::currLevelBalance->bRate = {0, 0, 4};
    Refill().SetBombRate();
    EXPECT_THAT(Refill().bombRate, ElementsAre(0, 0, 4, 0, 0));
    EXPECT_TRUE(Refill().dropBomb);
    LevelLoadController::currLevelBalance = nullptr;
    Refill().ResetDDA();
    EXPECT_EQ(Refill().LevelDiff, 0);
    EXPECT_THAT(Refill().bombRate, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_FALSE(Refill().dropBomb);
}

TEST_F(RefillTest, AMailboxGoalOnABoardWithoutMailboxesDealsNoLetters)
{
    Start("rgr brb grg", {}, GoalXml(ChipType::Mailbox, 3) + GoalXml(ChipType::ChipRed, 99, 2));
    Swap({1, 1}, {1, 2});
    EXPECT_GE(Collected(ChipType::ChipRed), 3);
}

TEST_F(RefillTest, ColoursComeFromTheListOfTheStepAndExtrasByTheirChances)
{
    Start("rgb gbr rbr");
    DodController::DropLists& lists = Refill().currentDropLists;
    for (int key = 0; key < DodController::DropListCount; ++key) {
        lists[key] = std::vector<float>(6, 0);
        lists[key][key] = 1;
    }
    for (const auto [steps, color] : {std::pair{0, 0}, {4, 4}, {5, 0}, {7, 2}}) {
        SessionAssistant::SetUserSteps(steps);
        EXPECT_EQ(ChipSet::GetRandomSimpleChipId(), color) << steps;
    }
    lists[2].assign(6, 0);
    EXPECT_EQ(ChipSet::GetRandomSimpleChipId(), ChipType::ChipCyan);

    // The smaller chance is tried first: a draw up to 0.4 gives the lamp, the rest up to 1 the pebble.
    ChipSet::AddExtraChip(ChipType::Pebble, 60);
    ChipSet::AddExtraChip(ChipType::Lamp, 40);
    std::set<int> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        const engine::RandomState before = RandFuncs::oldRndState;
        const float value = RandFuncs::Rnd();
        RandFuncs::oldRndState = before;
        const int id = ChipSet::GetRandomChipId();
        EXPECT_EQ(id, value <= 0.4f ? ChipType::Lamp : ChipType::Pebble) << value;
        drawn.insert(id);
    }
    EXPECT_EQ(drawn.size(), 2);

    // Removing takes an extra chip off; clearing leaves no id registered, while the drop lists still give colours.
    ChipSet::RemoveChip(ChipType::Lamp);
    EXPECT_FALSE(ChipSet::HasChip(ChipType::Lamp));
    EXPECT_TRUE(ChipSet::ContainExtraChip(ChipType::Pebble));
    ChipSet::Clear();
    EXPECT_FALSE(ChipSet::HasChip(ChipType::Pebble) || ChipSet::HasChip(ChipType::ChipRed));
    EXPECT_EQ(ChipSet::GetRandomChipId(), ChipType::ChipCyan);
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
            const int color = (field.*picker)(x, 2, created);
            EXPECT_TRUE(IsSimpleColor(color) && ChipSet::HasChip(color)) << color;
            EXPECT_EQ(created, 0);
        }
    }
}

} // namespace
