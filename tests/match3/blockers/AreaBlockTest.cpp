/*
 * Stages blocks that cover two by two cells, hits them by hand and checks what each hit costs
 * them. Start lays out the picture with the legend's attributes; NewEvent and Blast then decide
 * which hits count as one, and the outcome is read from the block, the grid level or the goal's
 * count. The last test needs no level: it builds a container by itself and follows its animations.
 */
#include "match3/blockers/BlockerTest.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "match3/blockers/multicell/MultiBlockClearBox.h"
#include "match3/blockers/multicell/MultiBlockSkeletonContainer.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/session/rules/CollectLevelLogic.h"

using namespace Match3Engine;

namespace {

using AreaBlockTest = BlockerTest;

// With six rows written from the top, the A stands at 2,3. The block reaches right and down from
// there, over 2,3, 3,3, 2,2 and 3,2.
constexpr char Picture2x2[] = "...... ...... ..A... ...... ...... ......";

gametool::Legend Large(int tile, int level, std::string more = {})
{
    return {{'A', fmt::format(R"(tile="{}" width="2" height="2" bx_lvl="{}" {})", tile, level, more)}};
}

TEST_F(AreaBlockTest, ChocolateBoxOpensOnceAndThenGivesOneForEachCellHit)
{
    Start(Picture2x2, Large(40, 0), GoalXml(ChipType::MultiSlotBlock, 99));
    const Ref<Chip> covered = ChipAt(3, 2);
    NewEvent();
    // This blast only opens the box, from level 0 to 9, and collects nothing though it reaches
    // four cells. The match after it, in the same event, takes nothing either.
    Blast({{2, 3}, {3, 3}, {2, 2}, {3, 2}});
    MatchNear(2, 3);
    Rest();
    EXPECT_EQ(BlockAt(3, 2)->level, 9);
    EXPECT_EQ(Collected(ChipType::MultiSlotBlock), 0);

    // Once open, the box gives one for each of the four cells, 9 to 5. Five matches then empty it,
    // and the sixth must not push the count past 9.
    Blast({{2, 3}, {3, 3}, {2, 2}, {3, 2}});
    EXPECT_EQ(GridLevel(3, 2), 5);
    for (int hit = 0; hit < 6; ++hit)
        MatchNear(2, 3);
    EXPECT_EQ(Collected(ChipType::MultiSlotBlock), 9);
    EXPECT_FALSE(BlockAt(3, 2));
    EXPECT_TRUE(SlotAt(3, 2)->gravity);
    // The chip that lay under the box from the start must have lost its locks and be shown again.
    EXPECT_TRUE(IsFree(covered));
}

TEST_F(AreaBlockTest, HoneyOnOneCellShieldsAllOfThem)
{
    gametool::Legend legend = Large(53, 3);
    legend['H'] = R"(slm="1")";
    Start("...... ...... ..AH.. ...... ...... ......", legend);
    NewEvent();
    // The honey lies on 3,3 while both hits fall on 2,2, another cell of the same block, and still
    // the level stays at 3.
    MatchNear(2, 2);
    Blast({{2, 2}});
    EXPECT_EQ(BlockAt(2, 2)->level, 3);
}

TEST_F(AreaBlockTest, ALargeBlockOverAnotherBlockIsLeftOut)
{
    gametool::Legend legend = Large(53, 3);
    legend['B'] = R"(box="BOX_EMPTY" bx_lvl="2")";
    // The large block would reach down from 2,3 onto the box at 2,2. It is dropped whole, so its
    // other three cells stay empty, and the box takes its hit as usual, from 2 to 1.
    Start("...... ...... ..A... ..B... ...... ......", legend);
    const Ref<Block> box = BlockAt(2, 2);
    ASSERT_TRUE(box);
    EXPECT_EQ(GridLevel(2, 2), 2);
    for (const Position cell : {Position{2, 3}, Position{3, 3}, Position{3, 2}})
        EXPECT_FALSE(BlockAt(cell.x, cell.y)) << cell.ToString();
    Blast({{2, 2}});
    EXPECT_EQ(GridLevel(2, 2), 1);
}

TEST_F(AreaBlockTest, RackGivesTheBottleOfTheFirstColourOfAnEventOrTheFirstOneToABlast)
{
    // A negative picture keeps the bottle's own.
    Start(Picture2x2, Large(51, 4, R"(inbox="0,1,99,-1")"), GoalXml(ChipType::MultiBlockClearBox, 99));
    const auto rack = BlockAt<MultiBlockClearBox>(2, 3);
    EXPECT_EQ(rack->level, 4);
    NewEvent();
    // The first event settles on colour 5, which no bottle here has, so the 0 after it takes
    // nothing. The second settles on 2 and empties that bottle, and the 1 comes too late.
    MatchNear(2, 3, 5);
    MatchNear(2, 3, 0);
    NewEvent();
    MatchNear(2, 3, 2);
    MatchNear(2, 3, 1);
    EXPECT_THAT(rack->inbox, testing::ElementsAre(0, 1, -1, 3));

    // One blast over two cells costs a single bottle, the first one left, which makes 2 with the
    // one matched before.
    Blast({{2, 3}, {3, 3}});
    rack->ForceProcessExplodeIn();
    EXPECT_THAT(rack->inbox, testing::ElementsAre(-1, 1, -1, 3));
    EXPECT_EQ(Collected(ChipType::MultiBlockClearBox), 2);
}

TEST_F(AreaBlockTest, SafeTakesOneHitFromEachExplosionAndNoneFromMatches)
{
    Start(Picture2x2, Large(54, 2), GoalXml(ChipType::MultiSlotSafeBox, 9));
    NewEvent();
    MatchNear(2, 3);
    // The match does nothing and the four cells of one blast count once, so level 2 falls to 1.
    // The next blast reaches one cell and that is enough to finish the safe.
    Blast({{2, 3}, {3, 3}, {2, 2}, {3, 2}});
    EXPECT_EQ(GridLevel(3, 2), 1);
    Blast({{3, 2}});
    EXPECT_EQ(Collected(ChipType::MultiSlotSafeBox), 1);
    EXPECT_FALSE(BlockAt(2, 3));
}

TEST_F(AreaBlockTest, SculptureReopensAMetGrassGoalWhichThenWinsTheLevel)
{
    gametool::Legend legend = Large(53, 1);
    legend['G'] = R"(grs="1")";
    legend['S'] = R"(stn="STONE_EMPTY" bx_lvl="1")";
    Start("G..... ...... .G.... A.S... ...... ......", legend,
          GoalXml(ChipType::Grass, 2) + GoalXml(ChipType::MultiSlotIceSculpture, 1, 2));
    SlotAt(0, 5)->GetGrass()->ProcessExplodeIn();
    // Grass that is cut and still fading out counts as none, as it has been counted already.
    SlotAt(1, 3)->GetGrass()->ProcessExplodeIn();
    Blast({{0, 2}});
    const TaskPtr goal = CollectLevelLogic::Current()->GetTask(ChipType::Grass);
    ASSERT_TRUE(RunUntil([] { return Collected(ChipType::MultiSlotIceSculpture) == 1; }));
    // Its own four cells, and the eight of the ring that exist less the stone's.
    EXPECT_EQ(goal->Need(), 2 + 4 + 7);
    EXPECT_FALSE(SessionAssistant::logic->IsFinished());

    for (int layer = 0; layer < 2; ++layer)
        for (const Ref<Grass> grass : FieldAssistant::GetCachedItems<Grass>())
            grass->ProcessExplodeIn();
    EXPECT_TRUE(SessionAssistant::logic->IsFinished());
}

TEST_F(AreaBlockTest, EachRibbonOfTheSkeletonContainerComesOffOnce)
{
    AddAsset("ribbons.skeleton",
             R"({"bones": {}, "animations": {"2_1_eliminate": {}, "2_6_eliminate": {}, "2_box_blast": {}}})");
    // All four corners refer to the same skeleton, so its current animation tells what was played
    // last.
    const auto box = Build(R"({"Skeleton": {"data": "ribbons"},
        "MultiBlockSkeletonContainer": {"cornerSkeletons": ["/", "/", "/", "/"], "ribbonOfColor": [true, true]}})")
                         ->GetComponent<MultiBlockSkeletonContainer>();
    const auto skeleton = box->cornerSkeletons[0];
    box->PlaySkeletonAnim(1);
    EXPECT_EQ(skeleton->Current(), "2_1_eliminate");
    box->PlayDotDisappear();
    box->PlaySkeletonAnim(1);
    box->PlaySkeletonAnim(2);
    EXPECT_EQ(skeleton->Current(), "2_6_eliminate");
    box->PlayExplodeAnim();
    EXPECT_EQ(skeleton->Current(), "2_box_blast");
}

} // namespace
