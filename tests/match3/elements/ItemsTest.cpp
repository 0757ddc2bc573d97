#include "match3/elements/ElementTest.h"

#include "match3/board/Constants.h"
#include "match3/elements/items/ColorBall.h"
#include "match3/elements/items/ColoredItem.h"
#include "match3/elements/items/DragonRocket.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/items/HeartBox.h"
#include "match3/elements/items/RiddleBox.h"
#include "match3/elements/items/SantaHat.h"
#include "match3/elements/items/Snowflake.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"

using namespace Match3Engine;

using ItemsTest = ElementTest;

TEST_F(ItemsTest, SoilGivesUpItsDiamondsAndBombsUnderTheStones)
{
    StartApart("D#B#E##", {{'D', R"(grd="GROUND_WITH_DOUBLE_STONES_AND_DOUBLE_DIAMONDS")"},
                           {'B', R"(grd="GROUND_WITH_BOMB" epdType="4")"},
                           {'E', R"(grd="GROUND_WITH_DIAMONDS")"}});
    for (const int diamonds : {0, 0, 3}) {
        MatchBeside(0, 0);
        Rest();
        EXPECT_EQ(Collected(ChipType::Ground), diamonds);
    }
    Blast(2);
    Rest();
    EXPECT_EQ(ChipAt(2, Row)->GetComponent<Bomb>()->BombType, BombType::Bomb_Square);
    EXPECT_EQ(Count<Ground>(), 1);
}

TEST_F(ItemsTest, SoilBreaksEvenWhenItsBowTieFails)
{
    StartApart("G######", {{'G', R"(grd="GROUND")"}});
    const auto bowTie = Board().GetBowTie(0, Row, 1, 1);
    bowTie->ShowBowTie(1);
    // Without its cell, the bow tie throws at the hit that the breaking soil hands it.
    bowTie->slot = nullptr;
    MatchBeside(0, 0);
    Rest();
    EXPECT_EQ(Count<Ground>(), 0);
}

TEST_F(ItemsTest, ACapGivesItsMovesOnceItsRopeIsCut)
{
    StartApart("C######", {{'C', R"(tile="8" c_fm="3" lcks="1")"}});
    for (const int moves : {20, 23}) {
        MatchBeside(0, 0);
        RunSeconds(4);
        EXPECT_EQ(MovesLeft(), moves);
    }
}

TEST_F(ItemsTest, SeasonalItemsLeaveByTheirOwnKindsOfHit)
{
    StartApart("r#r#r#C", {{'C', R"(isEx="11")"}},
               GoalXml(ChipType::HeartBox, 2) + GoalXml(ChipType::ColorBall, 2, 2) + GoalXml(ChipType::SantaHat, 2, 3));
    const auto flake = Put(0, Board().GetNewSnowflake({}, Vec3(0)));
    const auto heart = Put(2, Board().GetNewHeartBox(7, Vec3(0)));
    const auto ball = Put(4, Board().GetNewColorBall({.colorBallColor = 2}, Vec3(0)));
    Put(6, Board().GetNewSantaHat({}, Vec3(0)));
    MatchBeside(0, 1);
    EXPECT_FALSE(flake->Collect());
    MatchBeside(2, 1);
    MatchBeside(4, 1);
    Blast(2);
    Blast(2);
    Rest();
    EXPECT_TRUE(ball && !flake);
    EXPECT_EQ(heart->HP(), 2);

    Blast(2);
    Rest();
    MatchBeside(2, 1);
    MatchBeside(4, 2);
    Rest();
    for (const int goal : {ChipType::HeartBox, ChipType::ColorBall, ChipType::SantaHat})
        EXPECT_EQ(Collected(goal), 1) << goal;
}

TEST_F(ItemsTest, AFlowerReportsEachOfItsColours)
{
    StartApart("r######", {}, GoalXml(ChipType::Refrigerator, 9));
    const auto flower = Put(0, Board().GetNewColoredItem({.coloredItemTargetColors = "1,2"}, Vec3(0)));
    EXPECT_FALSE(flower->ChangeColor());
    Blast(0);
    EXPECT_EQ(flower->id, 1);
    SlotAt(0, Row)->ProcessMatch();
    Rest();
    EXPECT_EQ(flower->id, 2);
    SessionAssistant::CountEvent();
    EXPECT_TRUE(flower->ChangeColor());
    Rest();
    EXPECT_FALSE(flower);
    EXPECT_EQ(Collected(ChipType::Refrigerator), 2);
}

TEST_F(ItemsTest, ARiddleBoxPlacesWhatFitsOnEverySecondHit)
{
    StartApart("r######");
    Put(0, Board().GetRiddleBox(
               {.riddleBoxSpawnMoves = 1, .riddleBoxSpawnCount = 50, .riddleBoxItems = {{ChipType::Bomb_H, 1}}}));
    for (const auto* bottomRow : {"rrgrbyb", "-------"}) {
        MatchBeside(0, 0);
        RunSeconds(4);
        EXPECT_TRUE(Picture().ends_with(bottomRow)) << Picture();
    }
    Rest();
    EXPECT_THROW(Board().GetRiddleBox({}), std::invalid_argument);
}

TEST_F(ItemsTest, ADragonRocketExplodesOnAGoalChip)
{
    StartApart("r#####p");
    const auto rocket = Put(0, Board().GetNewDragonRocket(2, Vec3(0)));
    Blast(0);
    Blast(0);
    Rest();
    RunSeconds(1);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Collected(ChipType::ChipPurple), 1);
}
