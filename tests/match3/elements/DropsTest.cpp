#include "match3/elements/ElementTest.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/blocks/WoodenBox.h"
#include "match3/elements/drops/JoyEgg.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/ice/IceChestnutAbility.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/elements/layers/SodaWater.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Bomb.h"

using namespace Match3Engine;

using DropsTest = ElementTest;

TEST_F(DropsTest, AnEggHatchesWhatItDraws)
{
    StartApart("E######", {{'E', R"(tile="44" joyEggColor="2")"}}, GoalXml(ChipType::JoyEgg, 9));
    const Ref<Slot> slot = SlotAt(0, Row);
    const auto hatch = [&](ChipType::Value kind) {
        const Ref<Chip> egg = Put(0, Board().GetNewJoyEgg(0, Row, Vec3(0), 2, 0, 0, false));
        egg->GetComponent<JoyEgg>()->rebornChipTypes = {{kind, 1}};
        egg->DestroyChip();
        Rest();
    };
    hatch(ChipType::IceShell);
    EXPECT_TRUE(slot->GetShell() && slot->GetChip()->GetComponent<Bomb>());
    hatch(ChipType::PebbleLikeJar);
    EXPECT_EQ(slot->GetChip()->id, ChipType::PebbleLikeJar);
    hatch(ChipType::Honey);
    EXPECT_TRUE(slot->GetAbility<HoneyAbility>() && SessionAssistant::logic->TryFindMiniLogic());
    Blast(0);
    hatch(ChipType::WoodenBox);
    EXPECT_TRUE(slot->GetBlock().Is<WoodenBox>());
    EXPECT_EQ(Collected(ChipType::JoyEgg), 4);
}

TEST_F(DropsTest, AnEggThatBreaksOnAConveyorHatchesWhereItIsSetDown)
{
    StartApart("12#####", {{'1', R"(tile="44" tp_idx="1" tp_step="1")"}, {'2', R"(tile="4" tp_idx="1" tp_step="2")"}});
    const Ref<Chip> egg = ChipAt(0, Row);
    egg->GetComponent<JoyEgg>()->rebornChipTypes = {{ChipType::Pebble, 1}};
    gametool::SwapCells({2, 0}, {3, 0});
    ASSERT_TRUE(RunUntil([] { return Session().matching > 0; }));
    RunSeconds(0.2);
    egg->DestroyChip();
    Rest();
    EXPECT_EQ(ChipAt(0, Row)->id, ChipType::ChipPurple);
    EXPECT_EQ(ChipAt(1, Row)->id, ChipType::Pebble);
}

TEST_F(DropsTest, EggsDropOnlyWhileTheBoardIsShortOfThem)
{
    StartApart("E#r#r##", {{'E', R"(tile="44")"}}, R"(<JoyEggChips dropsId="44" chance="100" max="2" total="9"/>)");
    Blast(2);
    Blast(4);
    Rest();
    EXPECT_EQ(Count<JoyEgg>(), 2);
    EXPECT_FALSE(ChipSet::HasChip(ChipType::JoyEgg));
}

TEST_F(DropsTest, ALampThatArrivesWithTheLastMoveWins)
{
    Start("ggLb yyrC", {{'L', R"(tile="7")"}, {'C', R"(tile="1" isEx="11")"}},
          MovesXml(1) + R"(<CarryChips tile="7" chance="0" max="1" total="1"/>)" + GoalXml(ChipType::ChipGreen, 1));
    SlotAt(2, 0)->SetCollector(SlotAt(3, 0)->GetCollector());
    Blast(2, 1);
    Put(2, Board().GetNewSimpleChip(2, 0, Vec3(0), ChipType::ChipGreen, 0, 0, true), 0);
    gametool::SwapCells({2, 0}, {2, 1});
    EXPECT_TRUE(RunUntil([] { return SessionAssistant::logic->IsFinished(); }));
    EXPECT_EQ(SessionAssistant::logic->FailsCount(), 0);
    EXPECT_EQ(Collected(ChipType::Lamp), 1);
}

TEST_F(DropsTest, ALampWithoutAGoalLeavesItsCell)
{
    StartApart("L######", {{'L', R"(tile="7" isEx="11")"}});
    Rest();
    EXPECT_EQ(Count<Lamp>(), 0);
    EXPECT_TRUE(ChipAt(0, Row)->IsColorable());
}

TEST_F(DropsTest, ASodaBottleFloodsTheCellsAroundIt)
{
    StartApart("gby#### Srp####", {{'S', R"(tile="45")"}}, GoalXml(ChipType::SodaBottle, 2));
    MatchBeside(0, 3);
    Rest();
    EXPECT_EQ(Count<SodaWater>(), 4);
    EXPECT_EQ(Collected(ChipType::SodaBottle), 1);
}

TEST_F(DropsTest, AJamRollCrossesHolesStopsOnBlocksAndKeepsTheBoardBusy)
{
    StartApart("gBbRy#p", {{'R', R"(tile="1003")"}, {'B', R"(box="BOX_EMPTY" bx_lvl="2" tile="32")"}},
               GoalXml(ChipType::JamSpread, 99));
    Blast(3);
    RunUntil([] { return Session().CanIFinish(); });
    std::string jammed;
    for (int x = 0; x < 7; ++x)
        jammed += Board().field->jam(x, Row) ? 'J' : '.';
    EXPECT_EQ(jammed, ".JJJJ.J");
    EXPECT_EQ(Collected(ChipType::JamSpread), 6) << "with the one below the gap";
}

TEST_F(DropsTest, InAFrostyLevelRollsDropWithAChestnut)
{
    StartApart("G######", {{'G', R"(tile="0" gID="1003" gWt="100")"}},
               R"(<JamRollChips ice="1" chance="100" max="1"/>)");
    EXPECT_FALSE(ChipSet::HasChip(ChipType::JamRoll));
    const Ref<Chip> roll = Put(0, Board().GetNewJamRoll(0, Row, Vec3(0), 0, 0, false));
    const Ref<SlotGenerator> generator = Board().GetSlotGenerator(0, Row);
    generator->OnChipGenerated.Raise(roll, generator);
    EXPECT_TRUE(roll->GetAbility<IceChestnutAbility>());
}
