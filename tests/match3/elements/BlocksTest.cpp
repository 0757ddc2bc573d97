#include "match3/elements/ElementTest.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match3/blockers/Block.h"
#include "match3/board/Field.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/blocks/Mailbox.h"
#include "match3/elements/bottles/ColorBottle.h"

using namespace Match3Engine;

namespace {

class BlocksTest : public ElementTest {
protected:
    /// For the blocks that no level places.
    static Ref<Block> Place(const std::string& key, int level)
    {
        const Ref<Slot> slot = SlotAt(0, Row);
        const auto block = ContentAssistant::main->GetItem<Block>(key, slot->WorldPosition());
        block->slot = slot;
        block->level = level;
        block->Initialize();
        slot->SetBlock(block);
        return block;
    }
};

} // namespace

TEST_F(BlocksTest, APaintedCrateYieldsToItsColourOncePerEventAndToEveryExplosion)
{
    StartApart("B######", {{'B', R"(box="BOX_WITH_CHIP" bx_lvl="3" box_color="2" tile="0")"}},
               GoalXml(ChipType::ColorBlock, 2));
    const Ref<Block> crate = SlotAt(0, Row)->GetBlock();
    MatchBeside(0, 1);
    EXPECT_EQ(crate->level, 3);
    MatchBeside(0, 2);
    SlotAt(0, Row)->GetBlock()->ProcessMatchNear(2);
    EXPECT_EQ(Board().field->blocks(0, Row), 2);
    crate->ProcessExplodeIn();
    crate->ProcessExplodeIn();
    Rest();
    EXPECT_EQ(Collected(ChipType::ColorBlock), 1);
    EXPECT_TRUE(ChipAt(0, Row)->artRoot->IsActive() && !ChipAt(0, Row)->LockSwap());
}

TEST_F(BlocksTest, CratesBeyondTheArtShowTheirLastPictureAndKeepTheirLevel)
{
    StartApart("PC#####", {{'P', R"(box="BOX_EMPTY" bx_lvl="6" tile="32")"},
                           {'C', R"(box="BOX_EMPTY" bx_lvl="5" box_color="9" tile="32")"}});
    const auto shown = [](int x) { return SlotAt(x, Row)->GetBlock()->sr->sprite->Name(); };
    EXPECT_EQ(shown(0), "crate4");
    EXPECT_EQ(shown(1), "crate4_orange");
    Blast(0);
    Blast(1);
    Rest();
    EXPECT_EQ(Board().field->blocks(0, Row), 5);
    EXPECT_EQ(SlotAt(1, Row)->GetBlock()->color, 9);
    EXPECT_EQ(shown(1), "crate4_orange");
}

TEST_F(BlocksTest, GumBurstsOnlyWhenNoGoalWantsIt)
{
    StartApart("Gp#Gp##", {{'G', R"(bblgum="BBLGUM_EMPTY" bx_lvl="1" tile="32")"}},
               GoalXml(ChipType::BubbleGum, 1) + GoalXml(ChipType::ChipPurple, 99, 2));
    for (const auto& [x, blasted] : {std::pair{0, 0}, {3, 1}}) {
        MatchBeside(x, 0);
        Rest();
        EXPECT_FALSE(SlotAt(x, Row)->GetBlock());
        EXPECT_EQ(Collected(ChipType::ChipPurple), blasted);
    }
}

TEST_F(BlocksTest, AJugGivesOneItemForEachLevel)
{
    StartApart("r######", {}, GoalXml(ChipType::GoldFromNugget, 9));
    const Ref<Block> jug = Place("Bottle", 2);
    for (int hit = 0; hit < 2; ++hit)
        MatchBeside(0, 0);
    Rest();
    EXPECT_FALSE(jug);
    EXPECT_EQ(Collected(ChipType::GoldFromNugget), 2);
}

TEST_F(BlocksTest, ADryWellIgnoresHitsUntilItHasRefilled)
{
    StartApart("_######");
    const Ref<Block> well = Place("Well", 3);
    for (int hit = 0; hit < 4; ++hit)
        MatchBeside(0, 0);
    EXPECT_EQ(well->level, 0);
    RunSeconds(4);
    EXPECT_EQ(well->level, 3);
}

TEST_F(BlocksTest, MailboxesSendALetterPerHitUntilTheGoalClosesThem)
{
    StartApart("M#M####", {{'M', R"(mail="1" tile="32")"}},
               GoalXml(ChipType::Mailbox, 2) + GoalXml(ChipType::ChipPurple, 99, 2));
    MatchBeside(0, 0);
    SlotAt(0, Row)->ProcessExplode();
    Rest();
    EXPECT_EQ(Collected(ChipType::Mailbox), 2);
    EXPECT_TRUE(SlotAt(2, Row)->GetBlock().As<Mailbox>()->IsClosed);
}

TEST_F(BlocksTest, AColorBottleTakesItsColoursInTurnAndThenLeaves)
{
    StartApart("B#r#r#b", {{'B', R"(tile="39" bottleCapacity="1" bottleTargetColors="0,2")"}},
               GoalXml(ChipType::ColorBottle, 2));
    const auto bottle = SlotAt(0, Row)->GetBlock().As<ColorBottle>();
    for (const int x : {0, 2, 4}) {
        Blast(x);
        Rest();
        EXPECT_EQ(bottle->TargetColor, x == 0 ? 0 : 2);
    }
    Blast(6);
    Rest();
    RunSeconds(1);
    EXPECT_EQ(Collected(ChipType::ColorBottle), 1);
    EXPECT_TRUE(!bottle && SlotAt(0, Row)->gravity);
}

TEST_F(BlocksTest, AFuelledMowerClearsItsWholeLine)
{
    StartApart("y###### gB#L#Ig",
               {{'B', R"(box="BOX_EMPTY" bx_lvl="3" tile="32")"}, {'L', R"(lcks="2" grs="2")"}, {'I', R"(ice="3")"}},
               R"(<Trucks><Truck x="0" y="2" clr="3" caps="1" dir="3" trkSpd="10" epdRadius="0"/></Trucks>)" +
                   GoalXml(ChipType::Lawnmower, 2) + GoalXml(ChipType::WoodenBox, 2, 2) +
                   GoalXml(ChipType::IceShell, 2, 3) + GoalXml(ChipType::Grass, 2, 4));
    Blast(0, Row + 1);
    RunSeconds(8);
    Rest();
    for (const int goal : {ChipType::Lawnmower, ChipType::WoodenBox, ChipType::IceShell, ChipType::Grass})
        EXPECT_EQ(Collected(goal), 1) << goal;
    EXPECT_TRUE(ChipAt(0, Row) && !SlotAt(0, Row)->locked);
}
