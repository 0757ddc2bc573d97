/*
 * Toy boxes and a pumpkin are hit on a live board and read back through level, fill progress and
 * collected count. Events and time are stepped by hand between hits, because these blockers ignore
 * hits that come too close together. The goals of 9 stay out of reach, so one collected toy
 * doesn't complete them.
 */
#include "match3/blockers/BlockerTest.h"

#include "match3/blockers/toys/Pumpkin.h"
#include "match3/blockers/toys/ToyBox.h"
#include "match3/level/records/CellData.h"

using namespace Match3Engine;

namespace {

using ToysTest = BlockerTest;

TEST_F(ToysTest, DuckPoolsClampTheirLevelAndOnlyADuckCounts)
{
    Start("..... ..... ..... ..... D...E",
          {{'D', R"(dpl="POOL_WITH_CHIP" bx_lvl="5" toyInside="true")"}, {'E', R"(dpl="POOL_EMPTY" bx_lvl="4")"}},
          GoalXml(ChipType::ToyDuckBox, 9));
    EXPECT_EQ(BlockAt(0, 0)->level, 4);
    EXPECT_EQ(BlockAt(4, 0)->level, 3);
    NewEvent();
    MatchNear(0, 0);
    MatchNear(0, 0);
    // Two near matches in one event count as one hit, 4 to 3. Both pools now stand at 3, so the
    // four shared blasts empty both.
    EXPECT_EQ(GridLevel(0, 0), 3);
    LetChipsFall();
    for (int hit = 0; hit < 4; ++hit)
        Blast({{0, 0}, {4, 0}});
    Rest();
    EXPECT_EQ(Collected(ChipType::ToyDuckBox), 1);
    EXPECT_TRUE(IsFree(ChipAt(0, 0)) && IsFree(ChipAt(4, 0)));
}

TEST_F(ToysTest, ToyBoxRefusesQuickHitsAndOpensBelowPowerZero)
{
    Start("..... ..... ..... ..... .....", {}, GoalXml(ChipType::ToyBox, 9));
    const auto box = Board().GetNewToyBox({.toyInside = true, .toyBoxPowerLevel = 1}, SlotAt(0, 0)->WorldPosition());
    ChipAt(0, 0)->HideChip();
    SlotAt(0, 0)->SetChip(box);
    EXPECT_FALSE(box->Attack());
    NewEvent();
    EXPECT_TRUE(box->Attack());
    NewEvent();
    // A new event alone isn't enough so soon after an accepted hit. After 0.2 s the next one takes
    // the power from 0 to below it.
    EXPECT_FALSE(box->Attack());
    RunSeconds(0.2);
    MatchNear(0, 0);
    Rest();
    EXPECT_FALSE(box);
    EXPECT_EQ(Collected(ChipType::ToyBox), 1);
}

TEST_F(ToysTest, PumpkinFillsOnceInAnEventAndThenBlastsTheBoard)
{
    Start("..... ..... ..... ..... .....");
    const auto pumpkin = Board().GetNewPumpkin({.width = 2, .height = 2, .pumpkinCapacity = 2});
    const std::vector covered{ChipAt(1, 0), ChipAt(0, 0), ChipAt(1, 1), ChipAt(0, 1)};
    for (const Ref<Chip> chip : covered)
        chip->AddAbility(pumpkin);
    pumpkin->SetPosition();
    const Ref<Chip> farthest = ChipAt(4, 4);
    NewEvent();
    // Both cells belong to the pumpkin, yet one event adds just 1. The near match in the next
    // event reaches the capacity of 2.
    Blast({{0, 0}, {1, 1}});
    Rest();
    EXPECT_EQ(pumpkin->FillingProgress(), 1);

    NewEvent();
    ChipAt(1, 0)->OnMatchNear(0);
    ASSERT_TRUE(RunUntil([&] { return !pumpkin; }));
    EXPECT_FALSE(farthest);
    for (const Ref<Chip> chip : covered)
        EXPECT_FALSE(chip->HasAbilities());
}

} // namespace
