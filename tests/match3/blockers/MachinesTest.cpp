/*
 * Sets crushers, a mower, a curtain and a drill to work on small boards and checks what they hit,
 * what they count and in what state they give their cells back. Some are driven by hits or matches
 * nearby, others by Feed, which collects chips of a colour, or by a direct Activate. Rest and
 * RunUntil let the movement end before the board is read.
 */
#include "match3/blockers/BlockerTest.h"

#include "gametool/board/Board.h"
#include "gametool/soak/BoardFaults.h"

#include "match3/blockers/machines/BidirectionalDrill.h"
#include "match3/blockers/machines/Curtain.h"
#include "match3/blockers/machines/IceCrusher.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/lawnmower/Lawnmower.h"

using namespace Match3Engine;
using testing::IsEmpty;

namespace {

using MachinesTest = BlockerTest;

/// As a matched chip does.
void Feed(int color, int count)
{
    // The chip at (4, 4) is the one collected from, so the board needs at least five columns and
    // rows and a chip there.
    for (int i = 0; i < count; ++i)
        ElementKit::Collect(*FieldAssistant::main->GetChip(4, 4), {.id = color});
}

TEST_F(MachinesTest, CrusherGivesItsFarCellBackWithEachEvent)
{
    Start("..... ..... ..... ..... .....", {},
          GoalXml(ChipType::IceCrusher, 9) +
              R"(<IceCrushers><IceCrusher x="0" y="0" width="1" height="3" dir="1"/></IceCrushers>)");
    NewEvent();
    // Two matches in one event take one level, so height 3 becomes 2 and (0, 2) is free. The blast
    // on both cells takes one more, and the last blast finishes the crusher.
    MatchNear(0, 0);
    MatchNear(0, 1);
    EXPECT_EQ(GridLevel(0, 1), 2);
    EXPECT_TRUE(!BlockAt(0, 2) && SlotAt(0, 2)->gravity && GridLevel(0, 2) == 0);
    Blast({{0, 0}, {0, 1}});
    EXPECT_EQ(GridLevel(0, 0), 1);
    Blast({{0, 0}});
    RunFrames();
    EXPECT_EQ(Collected(ChipType::IceCrusher), 1);
    EXPECT_TRUE(SlotAt(0, 0)->gravity && !SlotAt(0, 0)->locked);
}

TEST_F(MachinesTest, DrivingCrusherCountsAllThatItRunsOver)
{
    Start("..... ..... ..... ..... ..IB.", {{'I', R"(ice="3")"}, {'B', R"(box="BOX_EMPTY" bx_lvl="3")"}},
          GoalXml(ChipType::IceShell, 9) + GoalXml(ChipType::WoodenBox, 9, 2) + GoalXml(ChipType::IceCrusher, 9, 3) +
              R"(<IceCrushers><IceCrusher x="0" y="0" width="2" height="1" dir="3"/></IceCrushers>)");
    LetChipsFall();
    BlockAt<IceCrusher>(0, 0)->Activate();
    Rest();
    // The ice and the box both start at level 3, yet each counts once when run over.
    for (const int goal : {ChipType::IceShell, ChipType::WoodenBox, ChipType::IceCrusher})
        EXPECT_EQ(Collected(goal), 1) << goal;
    EXPECT_TRUE(SlotAt(1, 0)->gravity && ChipAt(1, 0));
}

TEST_F(MachinesTest, VehiclesLeaveASwapRocketInTheirWayStanding)
{
    struct Case {
        const char* vehicle;
        const char* xml;
    };
    const Case cases[] = {
        {"crusher", R"(<IceCrushers><IceCrusher x="0" y="0" width="1" height="1" dir="3"/></IceCrushers>)"},
        {"mower", R"(<Trucks><Truck x="0" y="0" clr="3" caps="1" dir="3" trkSpd="10" epdRadius="0"/></Trucks>)"},
    };
    for (const auto& [vehicle, xml] : cases) {
        Start("..... ..... ..... ..... .....", {}, xml);
        gametool::PlaceSpecial("SwapRocket", {2, 0});
        const Ref<Chip> rocket = ChipAt(2, 0);
        LetChipsFall();
        // A case has one vehicle at (0, 0), so one of these two branches runs. The mower gets its
        // bottle count before it is activated.
        if (const auto crusher = BlockAt<IceCrusher>(0, 0))
            crusher->Activate();
        if (const auto mower = BlockAt<Lawnmower>(0, 0)) {
            mower->SetBottleCount(1);
            mower->Activate();
        }
        ASSERT_TRUE(RunUntil([] { return !BlockAt(0, 0); })) << vehicle;
        Rest();
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty()) << vehicle << "\n" << gametool::DescribeBoard();
        ASSERT_TRUE(rocket) << vehicle;
        EXPECT_FALSE(rocket->destroing) << vehicle;
        EXPECT_EQ(rocket->GetSlot(), SlotAt(2, 0)) << vehicle;
    }
}

TEST_F(MachinesTest, CurtainOpensForItsColourAndRestoresOnlyLocksThatStillHold)
{
    Start("..... ..... ..... ..... LKP..",
          {{'L', R"(lcks="1" tile="0")"}, {'K', R"(lcks="2" tile="1")"}, {'P', R"(tile="57")"}},
          GoalXml(ChipType::Curtain, 9) +
              R"(<Curtains><Curtain x="0" y="0" w="3" h="1" clr="2" caps="3"/></Curtains>)");
    const Ref<Chip> untied = ChipAt(0, 0), tied = ChipAt(1, 0), pig = ChipAt(2, 0);
    NewEvent();
    Blast({{0, 0}});
    // Three chips of the wrong colour count for nothing; two of colour 2 leave the curtain one
    // short of its caps of 3.
    Feed(1, 3);
    Feed(2, 2);
    Rest();
    ASSERT_FALSE(SlotAt(0, 0)->GetLock());
    EXPECT_EQ(BlockAt<Curtain>(2, 0)->BottleCount(), 2);

    Feed(2, 1);
    ASSERT_TRUE(RunUntil([] { return Collected(ChipType::Curtain) == 1; }));
    // The untied chip comes out free, the tied one still has its swap lock, and the pig has its
    // own match lock.
    EXPECT_TRUE(IsFree(untied));
    EXPECT_TRUE(tied->LockSwap() && !tied->LockMatch());
    EXPECT_TRUE(pig->LockMatch() && !pig->LockSwap());
}

TEST_F(MachinesTest, DrillGoesBothWaysUpToABlock)
{
    Start("...... ...... ...... ...... ...... .S.D..",
          {{'D', R"(tile="37")"}, {'S', R"(stn="STONE_EMPTY" bx_lvl="1")"}});
    const auto drill = BlockAt<BidirectionalDrill>(3, 0);
    const Ref<Chip> sheltered = ChipAt(0, 0);
    const std::vector inLine{ChipAt(2, 0), ChipAt(4, 0), ChipAt(5, 0)};
    Blast({{3, 0}});
    // The level gives neither colour nor count, so both are read from the drill. The stone at (1,
    // 0) ends its way to the left, sparing (0, 0).
    Feed(drill->targetColor, drill->activateCount);
    ASSERT_TRUE(RunUntil([&] { return !drill; }));
    for (const Ref<Chip> chip : inLine)
        EXPECT_TRUE(chip->destroing);
    EXPECT_FALSE(sheltered->destroing);
    EXPECT_TRUE(SlotAt(3, 0)->gravity && GridLevel(3, 0) == 0);
}

} // namespace
