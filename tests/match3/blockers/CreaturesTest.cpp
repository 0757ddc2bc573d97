/*
 * Runs lizards, unicorns, golems, ghosts, treasure maps and dropped items through play on small
 * boards. Climbers and GoalXml supply the level options, PlayTurn advances play, and At finds a
 * creature by its component, so a test can follow one object from cell to cell. Several tests hold
 * Ref handles across turns and take a handle that has become false as proof that the object is
 * gone.
 */
#include "match3/blockers/BlockerTest.h"

#include "match3/blockers/creatures/Lizard.h"
#include "match3/blockers/creatures/LizardMiniLogic.h"
#include "match3/blockers/creatures/StoneGolem.h"
#include "match3/blockers/drops/NonMatchableMiniLogic.h"
#include "match3/blockers/pebbles/PebbleLikePig.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/blockers/unicorns/Unicorn.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/input/ControlAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

using namespace Match3Engine;

namespace {

class CreaturesTest : public BlockerTest {
protected:
    // The number of each value goes into the level XML as the climber type, so the order of the
    // names matters.
    enum Kind { Lizards, Unicorns, Golems, Ghosts };

    static std::string Climbers(Kind kind, int total, int max)
    {
        return fmt::format(R"(<ClimberOptions squid_level_target="{}" max_on_field="{}" type="{}"/>)", total, max,
                           int{kind});
    }

    static void PlayTurn()
    {
        PassMove();
        // Two frames give the turn time to lock the controls; without them the wait could end
        // before the turn's work began.
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !ControlAssistant::IsLocked(); }));
    }

    // Gives null for an empty cell as well as for a chip without the component, so it can serve as
    // a plain test.
    template <class T>
    static Ref<T> At(int x, int y)
    {
        return ChipAt(x, y) ? ChipAt(x, y)->GetComponent<T>() : nullptr;
    }
};

// Its colour is one that no other chip has, so that it never matches.
const std::string LoneLizard = R"(clb_clr="5")";
const std::string LizardOnHole = LoneLizard + R"( clb_b_point="true")";
const std::string GolemHole = R"(clb_clr="11" clb_b_point="true")";

TEST_F(CreaturesTest, LizardsClimbUnlessSomethingIsInTheWay)
{
    Start("..... ..... ..... L.X.. H.L..", {{'L', LoneLizard}, {'H', LizardOnHole}, {'X', R"(lcks="1")"}},
          Climbers(Lizards, 3, 3));
    const Ref<Chip> displaced = ChipAt(0, 2);
    // The lizard at (0, 1) trades places with the chip above it. What lies in the cell above
    // decides whether a lizard climbs, so those at (0, 0) and (2, 0) stay.
    PlayTurn();
    EXPECT_TRUE(At<Lizard>(0, 2));
    EXPECT_EQ(ChipAt(0, 1), displaced);
    EXPECT_TRUE(At<Lizard>(0, 0)) << "under another lizard";
    EXPECT_TRUE(At<Lizard>(2, 0)) << "under a rope";

    SessionAssistant::SetMovesCount(MovesLeft() + 5);
    RunSeconds(3);
    EXPECT_TRUE(At<Lizard>(0, 2)) << "bought moves are no turn";

    // Five steps are asked for, but the lizard at (0, 2) can go down only one, because another
    // still sits at (0, 0).
    SessionAssistant::logic->GetMiniLogic<LizardMiniLogic>()->MoveLizardsDown(5);
    EXPECT_EQ(ChipAt(0, 2), displaced);
    EXPECT_TRUE(At<Lizard>(0, 0) && At<Lizard>(0, 1));
}

TEST_F(CreaturesTest, AnEscapedLizardIsReplacedAndCountsForNothing)
{
    Start("H.... ..... ..... .....", {{'H', LizardOnHole}}, Climbers(Lizards, 1, 1) + GoalXml(ChipType::Lizard, 2));
    const Ref<Lizard> first = At<Lizard>(0, 3);
    PlayTurn();
    // The hole is in the top row, so one turn takes the lizard off the board uncollected. Although
    // Climbers was given a total of 1, the next turn must bring a second one.
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    EXPECT_TRUE(SessionAssistant::IsPlaying());
    EXPECT_EQ(Collected(ChipType::Lizard), 0);

    PlayTurn();
    ASSERT_TRUE(At<Lizard>(0, 3));
    Blast({{0, 3}});
    EXPECT_TRUE(RunUntil([] { return Collected(ChipType::Lizard) == 1; }));
}

TEST_F(CreaturesTest, GolemIsBornJumpsAndTakesThreeHits)
{
    Start("..... ..IH. ..... .....", {{'H', GolemHole}, {'I', R"(ice="2")"}},
          Climbers(Golems, 2, 1) + GoalXml(ChipType::IceShell, 9));
    EXPECT_FALSE(At<StoneGolem>(3, 2));
    PlayTurn();
    const Ref<StoneGolem> golem = At<StoneGolem>(3, 2);
    ASSERT_TRUE(golem);
    // The jump goes one cell left, takes the ice shell there and leaves the cell below at level 2.
    PlayTurn();
    EXPECT_EQ(At<StoneGolem>(2, 2), golem);
    EXPECT_EQ(GridLevel(2, 1), 2);
    EXPECT_TRUE(RunUntil([] { return Collected(ChipType::IceShell) == 1; }));

    // Both blasts fall in one event and cost one level, so it takes three events to get from 3 to
    // 0.
    for (const int left : {2, 1, 0}) {
        NewEvent();
        Blast({{2, 2}, {2, 2}});
        EXPECT_EQ(golem->level, left);
    }
    EXPECT_TRUE(RunUntil([] { return Collected(ChipType::StoneGolem) == 1; }));
}

TEST_F(CreaturesTest, GolemStaysWhenItsLandingIsTaken)
{
    for (const char* obstacle : {R"(tile="7")", R"(stn="STONE_EMPTY" bx_lvl="2")", GolemHole.c_str()}) {
        SCOPED_TRACE(obstacle);
        Start("..... ..... ..... XH...", {{'H', GolemHole}, {'X', obstacle}}, Climbers(Golems, 2, 2));
        PlayTurn();
        const Ref<StoneGolem> golem = At<StoneGolem>(1, 0);
        // Taken after the first turn, since with GolemHole as the obstacle a golem can be born at
        // (0, 0) in that turn.
        const Ref<Chip> standing = ChipAt(0, 0);
        PlayTurn();
        PlayTurn();
        Rest();
        EXPECT_EQ(At<StoneGolem>(1, 0), golem);
        EXPECT_EQ(ChipAt(0, 0), standing);
        EXPECT_TRUE(golem->chip->IsAtHolder());
    }
}

TEST_F(CreaturesTest, GolemLandsOnTheBottomRowWithoutAStoneAndGoesWhenNoGoalTakesIt)
{
    Start("..... ..... ..... .H...", {{'H', GolemHole}}, Climbers(Golems, 1, 1));
    PlayTurn();
    const Ref<StoneGolem> golem = At<StoneGolem>(1, 0);
    ASSERT_TRUE(golem);
    PlayTurn();
    EXPECT_EQ(At<StoneGolem>(0, 0), golem);

    // Without its goal the broken golem counts for nothing, and it must not hold up later turns.
    CollectLevelLogic::Current()->RemoveTask(CollectLevelLogic::Current()->GetTask(ChipType::StoneGolem));
    for (int hit = 0; hit < 3; ++hit) {
        NewEvent();
        Blast({{0, 0}});
    }
    ASSERT_TRUE(RunUntil([&] { return !golem; }));
    // PlayTurn itself asserts that the controls unlock, which is the check here.
    PlayTurn();
}

TEST_F(CreaturesTest, AHitGhostRecoversForTwoTurnsBeforeItWanders)
{
    // The lock at (0, 1) bars the way up, leaving (1, 0) for the ghost's first step.
    Start("..... ..... X.... M....", {{'M', R"(clb_clr="49")"}, {'X', R"(lcks="1")"}}, Climbers(Ghosts, 1, 1));
    const Ref<MinionAbility> ghost = SlotAt(0, 0)->GetAbility<MinionAbility>();
    NewEvent();
    Blast({{0, 0}});
    PlayTurn();
    EXPECT_EQ(ghost->level, 2);
    EXPECT_TRUE(ghost->isDizzled);
    PlayTurn();
    EXPECT_FALSE(ghost->isDizzled);
    EXPECT_EQ(ghost->X(), 0);
    PlayTurn();
    EXPECT_EQ(SlotAt(1, 0)->GetAbility<MinionAbility>(), ghost);
    EXPECT_FALSE(SlotAt(0, 0)->HasAbilities());
}

TEST_F(CreaturesTest, MapIsUncoveredWithItsLastGrassAndBlastsItsCells)
{
    // The upright map on the right lies partly over a hole.
    Start("..... ..... ....# GB..G", {{'G', R"(grs="1")"}, {'B', R"(box="BOX_EMPTY" bx_lvl="2")"}},
          R"(<Treasures><treasure x="0" y="0" type="2"><debrisID>38</debrisID></treasure>)"
          R"(<treasure x="4" y="0" type="3"><debrisID>38</debrisID></treasure></Treasures>)" +
              GoalXml(ChipType::ChipPurple, 999));
    Blast({{4, 0}});
    ASSERT_TRUE(RunUntil([] { return Collected(ChipType::TreasureMap) == 1; }));
    RunSeconds(1);
    EXPECT_TRUE(FieldAssistant::HasCachedItems<TreasureMap>());
    Blast({{0, 0}});
    ASSERT_TRUE(RunUntil([] { return Collected(ChipType::TreasureMap) == 2; }));
    // Only (0, 0) was blasted by hand. The box at (1, 0) drops from 2 to 1 through the map's own
    // blast, and the map's mark on the grid is cleared.
    EXPECT_EQ(GridLevel(1, 0), 1);
    EXPECT_EQ(Board().field->tmaps(1, 0), 0);
}

TEST_F(CreaturesTest, ABornUnicornSpendsCloversOnRopesAndHopsIntoItsBox)
{
    gametool::Legend legend{{'C', R"(tile="34" h_bns_clr="5")"}};
    for (const char step : {'1', '2', '3'})
        legend[step] = fmt::format(R"(rail_idx="1" tp_step="{}")", step);
    legend['1'] += R"( clb_clr="19" clb_b_point="true")";
    legend['2'] += R"( lcks="1")";
    Start("C.C.C ..... ..... 123..", legend, Climbers(Unicorns, 1, 1) + GoalXml(ChipType::Unicorn, 1));
    ASSERT_TRUE(RunUntil([] { return bool(At<Unicorn>(0, 0)); }));

    Blast({{0, 0}, {0, 3}});
    // The first clover goes on the rope of step 2, so the unicorn is still on step 1 two seconds
    // later. The other two clovers then bring it to the box.
    ASSERT_TRUE(RunUntil([] { return !SlotAt(1, 0)->GetLock(); }));
    RunSeconds(2);
    EXPECT_TRUE(At<Unicorn>(0, 0));

    Blast({{2, 3}, {4, 3}});
    EXPECT_TRUE(RunUntil([] { return Collected(ChipType::Unicorn) == 1; }));
}

TEST_F(CreaturesTest, ACloverTakenAfterTheWinLeavesItsCellUncounted)
{
    Start("C.... R.... U....", {{'C', R"(tile="34" h_bns_clr="5")"}, {'R', R"(tile="0")"}, {'U', R"(tile="19")"}},
          GoalXml(0, 1));
    const Ref<Unicorn> unicorn = At<Unicorn>(0, 0);
    ASSERT_TRUE(unicorn);
    Blast({{0, 1}});
    ASSERT_TRUE(RunUntil([] { return SessionAssistant::logic->IsComplete(); }));

    const Ref<Chip> clover = ChipAt(0, 2);
    Blast({{0, 2}});
    EXPECT_TRUE(RunUntil([clover] { return !clover; }));
    // The handle compares as null by now, so this says that a chip has filled the cell.
    EXPECT_NE(ChipAt(0, 2), clover);
    RunSeconds(1);
    EXPECT_EQ(unicorn->_cloverCount, 0);
}

TEST_F(CreaturesTest, DroppedItemsKeepToTheLevelsLimits)
{
    const auto clearTopRow = [] {
        NewEvent();
        Blast({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}});
        RunSeconds(1);
        Rest();
    };
    Start("GGGGG ..... ..... P....", {{'G', R"(gID="57" gWt="100")"}, {'P', R"(tile="57")"}},
          R"(<TrashChips tile="57" ttl="4" max="3"/>)");
    LetChipsFall();
    clearTopRow();
    // One pig is placed and at most three may stand at once, so two are born at first. The total
    // of 4 counts the placed one too, which leaves three births.
    EXPECT_EQ(FieldAssistant::GetCachedItemsCount<PebbleLikePig>(), 3);
    clearTopRow();
    clearTopRow();
    EXPECT_EQ(SessionAssistant::logic->GetMiniLogic<NonMatchableMiniLogic>()->BornCount(), 3);

    Start("G.... ..... ..... .....", {{'G', R"(gID="6" gWt="100")"}}, R"(<TrashChips tile="1" ttl="1" max="1"/>)");
    LetChipsFall();
    Blast({{0, 3}});
    EXPECT_TRUE(RunUntil([] { return ChipAt(0, 3) && ChipAt(0, 3)->GetAbility<IceChestnutAbility>(); }));
}

} // namespace
