#include "match3/elements/ElementTest.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match3/blockers/treasure/Gnome.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/chips/Empty.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/layers/BorderedTile.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/elements/layers/Collector.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HiddenElemMiniLogic.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/elements/layers/Jam.h"
#include "match3/elements/layers/SodaWater.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/LevelLogic.h"

using namespace Match3Engine;

using LayersTest = ElementTest;

TEST_F(LayersTest, GrassGoesWithTheChipsOnItUnlessTheCellIsCovered)
{
    StartApart("2#L#H##", {{'2', R"(grs="2")"}, {'L', R"(grs="1" lcks="2")"}, {'H', R"(grs="1" slm="2")"}},
               GoalXml(ChipType::Grass, 3));
    EventManager::NotifyChipDestroy(SlotAt(2, Row));
    EventManager::NotifyChipDestroy(SlotAt(4, Row));
    Blast(0);
    Rest();
    EXPECT_EQ(SlotAt(0, Row)->GetGrass()->level, 1);
    EXPECT_EQ(Collected(ChipType::Grass), 0);

    Blast(0);
    Rest();
    EXPECT_EQ(Collected(ChipType::Grass), 1);
    EXPECT_EQ(Board().field->grasses(0, Row), 0);
    EXPECT_EQ(Count<Grass>(), 2);
}

TEST_F(LayersTest, GrassCountsForTheVaseGoalAndCanRegrowWhileItFades)
{
    StartApart("1######", {{'1', R"(grs="1")"}}, GoalXml(ChipType::GrassPurple, 2));
    SlotAt(0, Row)->GetGrass()->ProcessExplodeIn();
    Board().GetNewGrass(0, Row, 1, true);
    RunSeconds(1);
    EXPECT_EQ(Collected(ChipType::GrassPurple), 1);
    ASSERT_TRUE(SlotAt(0, Row)->GetGrass());
    EXPECT_TRUE(SlotAt(0, Row)->GetGrass()->isPurple);
}

TEST_F(LayersTest, HoneyLosesOneLevelPerEventAndItsBaseIsNoGoal)
{
    StartApart("2#B####", {{'2', R"(slm="2")"}, {'B', R"(slm="1" slmBase="true")"}}, R"(<SlimeLikes count="9"/>)");
    EXPECT_EQ(CollectLevelLogic::Current()->GetTask(ChipType::Honey)->Need(), 1);
    const Ref<Chip> held = ChipAt(0, Row);
    Blast(0);
    SlotAt(0, Row)->ProcessMatchNear(0);
    EXPECT_EQ(Board().field->honey(0, Row), 1);

    RunFrames();
    MatchBeside(0, 0);
    Blast(2);
    EXPECT_EQ(Collected(ChipType::Honey), 1);
    EXPECT_EQ(Board().field->honey(0, Row), 0);
    EXPECT_EQ(ChipAt(0, Row), held);
    EXPECT_EQ(Count<HoneyAbility>(), 1);
}

TEST_F(LayersTest, AChipUnderHoneyNeitherMatchesNorSwaps)
{
    StartApart("rHr#### grb####", {{'H', R"(slm="1" tile="0")"}});
    Swap({1, Row + 1}, {1, Row});
    Swap({1, Row}, {1, Row + 1});
    EXPECT_TRUE(Picture().starts_with("rrr#### grb")) << Picture();
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(LayersTest, AnAreaIsOutlinedWhereItsLevelEnds)
{
    StartApart("JJ##### JJK####", {{'J', R"(jam="1")"}, {'K', R"(jam="2")"}});
    std::vector<std::string> corners;
    for (const auto& corner : SlotAt(1, Row)->GetJam()->border->borders)
        corners.push_back(corner->sprite->Name());
    EXPECT_EQ(corners, (std::vector<std::string>{"jam_body", "jam_sole", "jam_side", "jam_foot"}));
}

TEST_F(LayersTest, FreshSodaOutlastsItsEventAndItsWarmUp)
{
    StartApart("r######", {}, GoalXml(ChipType::SodaWater, 5));
    const Ref<SodaWater> soda = Board().GetNewSodaWater(0, Row);
    RunSeconds(2);
    soda->SodaCrush();
    EXPECT_EQ(soda->level, 1);
    Blast(0);
    EXPECT_FALSE(soda);

    const Ref<SodaWater> fresh = Board().GetNewSodaWater(0, Row);
    SessionAssistant::CountEvent();
    fresh->SodaCrush();
    Rest();
    EXPECT_TRUE(fresh);
    EXPECT_EQ(Collected(ChipType::SodaWater), 1);
}

TEST_F(LayersTest, ACollectorsCodeGivesItsLine)
{
    StartApart("C######", {{'C', R"(isEx="100")"}});
    const Ref<Collector> collector = SlotAt(0, Row)->GetCollector();
    EXPECT_FALSE(collector->Art->IsActive());
    for (const auto& [code, bottom, from, to] :
         {std::tuple{21, true, 1.5f, -0.5f}, {30, false, 1.5f, -1.5f}, {101, true, 5.5f, -4.5f}}) {
        collector->SetSprite(code);
        EXPECT_EQ(collector->isBottomLine, bottom);
        EXPECT_EQ(collector->linerender->points, (std::vector<Vec3>{{from, 0, 0}, {to, 0, 0}}));
    }
}

TEST_F(LayersTest, AShownBowTieNoticesWhenItsCellIsClear)
{
    StartApart("T######", {{'T', R"(bowTie="2" ice="1")"}});
    const Ref<BowTie> bowTie = SlotAt(0, Row)->GetBowTie();
    bowTie->ShowBowTie(1);
    EXPECT_FALSE(bowTie->Owner()->IsActive());
    bowTie->ShowBowTie(2);
    bowTie->ProcessMatchIn();
    EXPECT_FALSE(bowTie->isDestorying);
    Blast(0);
    EXPECT_TRUE(bowTie->isDestorying);
}

TEST_F(LayersTest, AGnomeIsFoundWithTheLastGrassOverIt)
{
    StartApart("11#####", {{'1', R"(grs="1")"}});
    const auto gnome = ContentAssistant::main->GetItem<Gnome>(Constants::GNOME);
    gnome->endX = 1;
    gnome->startY = gnome->endY = Row;
    const auto logic = Make<HiddenElemMiniLogic>();
    logic->Initialize(*Board().fieldData);
    Blast(0);
    RunSeconds(1);
    EXPECT_FALSE(logic->IsComplete());
    Blast(1);
    RunSeconds(1);
    EXPECT_TRUE(logic->IsComplete());
    EXPECT_EQ(logic->CollectedCount(), 1);
}

TEST_F(LayersTest, LevelsBeyondTheArtShowTheLastPictureAndKeepTheirCount)
{
    StartApart("G#I####", {{'G', R"(grs="5")"}, {'I', R"(ice="6")"}});
    const Ref<Grass> grass = SlotAt(0, Row)->GetGrass();
    const auto shown = [](const Component& part) {
        return part.GetComponentInChildren<engine::SpriteRenderer>()->sprite->Name();
    };
    EXPECT_EQ(shown(*grass), "grass_wild");
    const Ref<Shell> shell = ChipAt(2, Row)->shell;
    EXPECT_EQ(shell->power, 6);
    EXPECT_EQ(shell->iceBodySr->sprite->Name(), "ice4");
    for (int hit = 0; hit < 4; ++hit) {
        Blast(0);
        Rest();
    }
    EXPECT_EQ(grass->level, 1);
    EXPECT_EQ(shown(*grass), "grass");
}

TEST_F(LayersTest, AnEmptyPlaceholderOutlastsEveryHitButGoesWithItsBox)
{
    StartApart("E#B####", {{'E', R"(tile="20")"}, {'B', R"(tile="20" box="BOX_EMPTY" bx_lvl="1")"}});
    const Ref<Chip> held = ChipAt(0, Row);
    Blast(0);
    MatchBeside(0, 0);
    Rest();
    EXPECT_EQ(ChipAt(0, Row), held);
    EXPECT_FALSE(held->IsDestroing());
    EXPECT_EQ(Count<Empty>(), 2);

    Blast(2);
    Rest();
    EXPECT_EQ(Count<Empty>(), 1);
    EXPECT_FALSE(SlotAt(2, Row)->GetBlock());
}
