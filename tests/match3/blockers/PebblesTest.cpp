/*
 * Checks how many hits each kind of pebble takes, and that a broken vase opens a grass goal the
 * board can fulfil.
 */
#include "match3/blockers/BlockerTest.h"

#include "match3/elements/layers/Grass.h"
#include "match3/session/rules/CollectLevelLogic.h"

using namespace Match3Engine;

namespace {

using PebblesTest = BlockerTest;

TEST_F(PebblesTest, EachKindTakesItsHits)
{
    const struct {
        int id, hits;
        bool friable;
    } kinds[] = {{6, 1, true}, {55, 2, true}, {57, 1, false}, {59, 3, true}, {61, 2, true}};
    for (const auto& [id, hits, friable] : kinds) {
        SCOPED_TRACE(id);
        Start("..... ..... ..... ..... A....", {{'A', fmt::format(R"(tile="{}")", id)}}, GoalXml(id, 9));
        const Ref<Chip> pebble = ChipAt(0, 0);
        // A match must do nothing to a kind that is not friable; the blast in the loop breaks it.
        if (!friable)
            MatchNear(0, 0);
        for (int hit = 0; hit < hits; ++hit) {
            // The pause lets the next hit count. Id 59, with three hits, is still uncollected
            // before its third and goes with it.
            RunSeconds(0.3);
            EXPECT_EQ(Collected(id), 0);
            if (friable)
                MatchNear(0, 0);
            // Right after a match, this one is lost.
            Blast({{0, 0}});
        }
        EXPECT_TRUE(RunUntil([&] { return !pebble; }));
        EXPECT_EQ(Collected(id), 1);
    }
}

TEST_F(PebblesTest, VaseOpensAGoalThatItsGrassCanMeet)
{
    Start("..... ..... ..... ..... AS...", {{'A', R"(tile="61" grs="1")"}, {'S', R"(stn="STONE_EMPTY" bx_lvl="1")"}});
    const Ref<Chip> vase = ChipAt(0, 0);
    Blast({{0, 0}});
    RunSeconds(0.3);
    Blast({{0, 0}});
    ASSERT_TRUE(RunUntil([&] { return !vase; }));
    const TaskPtr goal = CollectLevelLogic::Current()->GetTask(ChipType::GrassPurple);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->Need(), 3);

    Rest();
    // One hit on each piece of grass now on the board has to meet the goal's 3, or the level could
    // not be won.
    for (const Ref<Grass> grass : FieldAssistant::GetCachedItems<Grass>())
        grass->ProcessExplodeIn();
    EXPECT_TRUE(goal->CompleteProcces());
}

} // namespace
