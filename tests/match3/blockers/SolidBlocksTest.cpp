/*
 * Hits plain blocks, stones, a nugget, a fridge and a gnome's cells, and checks the level lost,
 * the goal count and the state of the cell afterwards. MatchNear and Blast deliver most hits,
 * NewEvent or PassMove opens a new chance for one to count, and Rest or RunUntil waits for the
 * delayed part, such as a fade or a refill.
 */
#include "match3/blockers/BlockerTest.h"

#include "gametool/board/Board.h"
#include "gametool/soak/BoardFaults.h"

#include "match3/blockers/solid/Refrigerator.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/blockers/treasure/Gnome.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/session/rules/LevelLogic.h"

using namespace Match3Engine;

namespace {

using SolidBlocksTest = BlockerTest;

// The block under test is at (0, 0) of a six by six board.
constexpr char OneBlock[] = "...... ...... ...... ...... ...... A.....";

TEST_F(SolidBlocksTest, PlainBlockTakesOneMatchOfItsColourInAnEventButEveryExplosion)
{
    Start("..... ..... ..... ..... .....", {}, GoalXml(ChipType::WoodenBox, 9));
    const Ref<Chip> covered = ChipAt(0, 0);
    const Ref<Block> block =
        Build(R"({"SpriteRenderer": {}, "Block": {"level": 3, "color": 3}})", SlotAt(0, 0)->Owner())
            ->GetComponent<Block>();
    // The slot is set before Initialize, and SetBlock then makes the block known to the cell.
    block->slot = SlotAt(0, 0);
    block->Initialize();
    SlotAt(0, 0)->SetBlock(block);
    // This match, made before NewEvent, costs nothing, and neither does one of colour 0 after it.
    // The next two of colour 3 share an event and take one level, 3 to 2.
    MatchNear(0, 0, 3);
    NewEvent();
    MatchNear(0, 0, 0);
    EXPECT_EQ(block->level, 3);
    MatchNear(0, 0, 3);
    MatchNear(0, 0, 3);
    EXPECT_EQ(GridLevel(0, 0), 2);
    EXPECT_FALSE(IsFree(covered));

    Blast({{0, 0}, {0, 0}});
    EXPECT_TRUE(IsFree(covered));
    ASSERT_TRUE(RunUntil([] { return Collected(ChipType::WoodenBox) == 1; }));
    EXPECT_FALSE(BlockAt(0, 0));
}

TEST_F(SolidBlocksTest, StoneIgnoresMatchesAndGivesACoveredChipBack)
{
    Start("..... ..... ..... ..... .....");
    const Ref<Chip> covered = ChipAt(0, 0);
    const Ref<Block> stone = Board().GetNewBlock(0, 0, SlotAt(0, 0)->WorldPosition(), 2, true);
    // With a new event open, the unchanged level can be put down to the stone itself.
    NewEvent();
    MatchNear(0, 0);
    EXPECT_EQ(stone->level, 2);
    Blast({{0, 0}, {0, 0}});
    EXPECT_FALSE(SlotAt(0, 0)->gravity) << "without a goal it fades first";
    ASSERT_TRUE(RunUntil([&] { return !stone; }));
    EXPECT_TRUE(IsFree(covered));
}

TEST_F(SolidBlocksTest, StonesLeaveTheirSpecialChipsAndCountForNothing)
{
    Start("..... ..... ..... ..... A...B",
          {{'A', R"(stn="STONE_WITH_BOMB" bx_lvl="1")"}, {'B', R"(stn="STONE_WITH_LIGHTNING" bx_lvl="1")"}},
          GoalXml(ChipType::Stone, 9));
    Blast({{0, 0}, {4, 0}});
    Rest();
    // The bottom row shows the two specials where the stones stood.
    EXPECT_THAT(Picture(), testing::MatchesRegex(R"(.* \|...\*)"));
    EXPECT_EQ(Collected(ChipType::Stone), 0);
}

TEST_F(SolidBlocksTest, NuggetLosesHitsWhileAPieceBreaksOff)
{
    Start(OneBlock, {{'A', R"(ngt="2")"}}, GoalXml(ChipType::GoldFromNugget, 9));
    Blast({{0, 0}});
    RunSeconds(0.2);
    // Coming 0.2 seconds after the first, this blast is lost, so the level ends at 1 and not 0.
    Blast({{0, 0}});
    EXPECT_FALSE(Session().CanIFinish()) << "the piece may still win the level";
    RunSeconds(0.5);
    EXPECT_EQ(GridLevel(0, 0), 1);
    Blast({{0, 0}});
    LetChipsFall();
    RunSeconds(2.5);
    EXPECT_FALSE(SlotAt(0, 0)->gravity);
    ASSERT_TRUE(RunUntil([] { return bool(ChipAt(0, 0)); }));
    Rest();
    EXPECT_EQ(Collected(ChipType::GoldFromNugget), 2);
}

TEST_F(SolidBlocksTest, TheTurnComesBackOnlyWhenTheNuggetsCellIsFilledAgain)
{
    Start(OneBlock, {{'A', R"(ngt="1")"}}, GoalXml(ChipType::GoldFromNugget, 9));
    LetChipsFall();
    Blast({{0, 0}});
    // Rest alone must cover the refill, so nothing else is waited for.
    Rest();
    EXPECT_FALSE(BlockAt(0, 0));
    EXPECT_TRUE(ChipAt(0, 0));
    EXPECT_THAT(gametool::BoardFaults(), testing::IsEmpty()) << gametool::DescribeBoard();
}

TEST_F(SolidBlocksTest, FridgeClosesAfterAMissedMoveAndTakesOneHitInAMove)
{
    Start(OneBlock, {{'A', R"(isFrige="true")"}}, GoalXml(ChipType::Refrigerator, 9));
    const auto fridge = BlockAt<Refrigerator>(0, 0);
    PassMove();
    Rest();
    EXPECT_EQ(fridge->level, Refrigerator::ClosedLevel);

    PassMove();
    // Two blasts after one move take the closed fridge just one step, to open; the second is lost.
    Blast({{0, 0}});
    Blast({{0, 0}});
    Rest();
    EXPECT_EQ(fridge->level, Refrigerator::OpenLevel);

    // A booster, between two moves.
    fridge->ProcessExplodeIn();
    fridge->ForceProcessExplodeIn();
    Rest();
    EXPECT_EQ(Collected(ChipType::Refrigerator), 1);
}

TEST_F(SolidBlocksTest, GnomeExplodesItsCellsAndClearsTheGrid)
{
    Start(OneBlock, {{'A', R"(box="BOX_EMPTY" bx_lvl="3")"}});
    const auto gnome = ContentAssistant::main->GetItem<Gnome>("Gnome");
    // The range begins at x = -1, so Crush also meets a column that is not on the board.
    gnome->startX = -1;
    gnome->endY = 1;
    gnome->Initialize();
    Board().field->tmaps(0, 1) = 1;
    gnome->Crush(true);
    EXPECT_EQ(BlockAt(0, 0)->level, 2);
    EXPECT_TRUE(ChipAt(0, 1)->destroing);
    EXPECT_EQ(Board().field->tmaps(0, 1), 0);
}

} // namespace
