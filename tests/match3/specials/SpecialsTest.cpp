/*
 * Plays rainbows, splashes, fireworks and rockets on small boards drawn as text and checks which
 * cells they hit, in what order and what they leave behind. A picture lists its rows from the top
 * down while y counts from the bottom, so its last word is row 0. Play starts such a board and
 * puts a HitProbe on its slots; the probe's static lists, hits and matches, are read back through
 * CellsOf. Specials work over several frames, so tests run the board until a session counter or
 * flag changes, and many then call ExpectSoundBoard to let it settle and look for leftovers.
 */
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "gametool/soak/BoardFaults.h"
#include "match3/blockers/Block.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/layers/Grass.h"
#include "match3/refill/DodController.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Firework.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/chips/Splash.h"
#include "match3/specials/chips/SwapRocket.h"
#include "match3/specials/combos/BoostManager.h"
#include "match3/specials/effects/ChildRayColor.h"
#include "match3/specials/firework/RocketFlyAnimation.h"
#include "match3/specials/splash/RaySplashMixSettings.h"
#include "match3/specials/splash/RayStrippedSettings.h"
#include "match3/specials/splash/SplashBombFlyingFx.h"
#include "support/BoardTest.h"
#include "support/HitProbe.h"

using namespace Match3Engine;
using testing::ElementsAre, testing::IsEmpty;

/// Rainbows, splashes, fireworks and rockets.
class SpecialsTest : public BoardTest {
protected:
    using Cells = std::vector<std::string>;

    /// 'S' and 'T' are a purple and an orange splash, 'h' and 'q' a green row bomb and a green square bomb.
    static void Play(std::string_view picture, gametool::Legend legend = {}, std::string_view sections = {})
    {
        legend.insert({{'S', R"(epdType="6" tile="4")"},
                       {'T', R"(epdType="6" tile="5")"},
                       {'h', R"(epdType="1" tile="1")"},
                       {'q', R"(epdType="4" tile="1")"},
                       {'F', R"(tile="9" h_bns_clr="0")"}});
        Start(picture, legend, sections);
        // Set after Start, on the session that the test then plays. A shuffle would move chips
        // under a test that compares cells and pictures.
        Session().enableShuffle = false;
        for (const Ref<Slot>& slot : Board().allSlots)
            slot->AddAbility(Make<HitProbe>());
        // Both lists are static and outlive a board. They are cleared last, so that neither an
        // earlier Play in the same test nor the start of this board adds entries.
        HitProbe::hits.clear();
        HitProbe::matches.clear();
    }

    /// A full board without a match, with two chips at 4,4 and 5,4.
    static std::string Around(std::string_view pair)
    {
        // Nine rows of nine. The pair stands in the fifth row from the top, which is y = 4, behind
        // the four chips rgby, hence x = 4 and 5. It has to be exactly two letters, or that row
        // gets another length than the rest.
        return fmt::format("rgbyrgbyr byrgbyrgb rgbyrgbyr byrgbyrgb rgby{}byr byrgbyrgb rgbyrgbyr byrgbyrgb rgbyrgbyr",
                           pair);
    }

    /// As "x,y", in the order of the hits.
    static Cells CellsOf(const std::vector<HitProbe::Hit>& hits, size_t most = 100)
    {
        Cells cells;
        // With fewer hits than asked for the list is just shorter, so a comparison of its elements
        // fails instead of reading past the end.
        for (size_t i = 0; i < std::min(most, hits.size()); ++i)
            cells.push_back(fmt::format("{},{}", hits[i].cell.x, hits[i].cell.y));
        return cells;
    }

    template <class T>
    static size_t CountOf()
    {
        return SceneObject::FindAll<T>().size();
    }

    static void ExpectSoundBoard()
    {
        RunSeconds(2);
        Rest();
        EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
        // The combo bomb type is 0 or more while a rainbow or splash is turning chips into bombs,
        // and -1 otherwise. Any other value here means that the combo did not finish.
        EXPECT_EQ(Session()._mixRainbow_BombType, -1);
    }
};

TEST_F(SpecialsTest, ARainbowMatchesItsPartnersColourFromTheTopDownWhicheverIsMoved)
{
    // Greens stand at 0,4, 2,4, 4,3, 1,2 and 2,0. A swap in either direction puts the rainbow on
    // 1,2 and the green on 2,2, so one expected list serves both.
    for (const bool rainbowMoves : {true, false}) {
        Play("gbgyr brbrg yg*by rbyrb bygbr", {}, GoalXml(ChipType::Bomb_Rainbow, 5));
        rainbowMoves ? Swap({2, 2}, {1, 2}) : Swap({1, 2}, {2, 2});
        // The two greens of the top row may come in either order. Below them the order goes down
        // row by row, and the rainbow's own cell, 1,2, comes last although 2,0 lies lower.
        EXPECT_THAT(
            CellsOf(HitProbe::matches, 6),
            ElementsAre(testing::AnyOf("0,4", "2,4"), testing::AnyOf("0,4", "2,4"), "4,3", "2,2", "2,0", "1,2"));
        // The order is that of the calls and not of a delay: the first and the last match fall
        // into one frame.
        EXPECT_EQ(HitProbe::matches.at(0).frame, HitProbe::matches.at(5).frame);
        EXPECT_EQ(MovesLeft(), 19);
        ExpectSoundBoard();
        EXPECT_GE(Collected(ChipType::Bomb_Rainbow), 1);
    }
}

TEST_F(SpecialsTest, ARainbowMarksTheChipsThatItTakesAndALockedOneLessSo)
{
    // Cyan chips, drawn as o, stand at 0,2, 3,2, 2,1 and 4,0. The one at 3,2 gets locked and the
    // other three stay free.
    Play("obyo* byobr rgbyo");
    const Ref<Chip> locked = ChipAt(3, 2);
    locked->SetLockSwap(true);
    const std::vector<Ref<Chip>> free{ChipAt(0, 2), ChipAt(2, 1), ChipAt(4, 0)};
    ChipAt(4, 2)->GetComponent<Rainbow>()->ActivateForChips(ChipType::ChipCyan, 0, -1);
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(free, [](const auto& chip) { return chip->destoriedByRainbow; }); }));
    RunSeconds(0.1);
    // Cyan shares the last effect with purple.
    for (const Ref<Chip>& chip : free)
        EXPECT_TRUE(chip->artRoot->Find("ChipDefeatEffect_4"));
    // The locked chip shows effect 0 instead of the coloured one, and it is not flagged as taken
    // by the rainbow.
    EXPECT_TRUE(locked->artRoot->Find("ChipDefeatEffect_0"));
    EXPECT_FALSE(locked->destoriedByRainbow);
    locked->SetLockSwap(false);
    ExpectSoundBoard();
    // The lock changes the marks but not the outcome: once it is lifted and the board has settled,
    // this chip is gone too.
    EXPECT_FALSE(locked);
}

TEST_F(SpecialsTest, ARainbowOrSplashOnJamSpreadsItToEveryCellThatItTakes)
{
    const gametool::Legend legend{{'J', R"(epdType="5" jam="1")"}, {'K', R"(epdType="6" tile="4" jam="1")"}};
    for (const char special : {'J', 'K'}) {
        SCOPED_TRACE(special);
        Play(fmt::format("rgb{}y brgbr ybrgy", special), legend);
        // The special moves from 3,2 to 4,2 and takes yellow, its partner's colour. The other
        // yellows, at 4,0 and 0,0, do not touch the jam's first cell, so jam on them has come by
        // way of the special.
        gametool::SwapCells({3, 2}, {4, 2});
        Rest();
        // The yellow chips; the green one is left alone.
        for (const Position cell : {Position{4, 0}, Position{0, 0}})
            EXPECT_TRUE(SlotAt(cell.x, cell.y)->GetJam()) << cell.ToString();
        EXPECT_FALSE(SlotAt(1, 2)->GetJam());
    }
}

TEST_F(SpecialsTest, ARainbowWithABombSetsOffNewBombsInReverseOrder)
{
    for (const bool rainbowMoves : {true, false}) {
        // Six reds and six blues are on this board, so the number of chips alone does not settle
        // which colour is turned into bombs.
        Play("gbryg bygbr r*qgy ygbrb brgyr");
        gametool::SwapCells({rainbowMoves ? 1 : 2, 2}, {rainbowMoves ? 2 : 1, 2});
        // Red and blue tie, and the lower colour wins.
        ASSERT_TRUE(RunUntil([] { return Session()._mixRainbow_BombType >= 0; }));
        // The six reds are now drawn as x. The sixth word up to the star is the same for both
        // directions: the partner bomb lies on 1,2 and the rainbow on 2,2.
        EXPECT_EQ(Picture(), "gbxyg bygbx xx*gy ygbxb bxgyx");
        Rest();
        // The partner's cell goes first, then 1,0 in the bottom row, so the new bombs do not start
        // with the topmost one at 2,4.
        const Cells order = CellsOf(HitProbe::hits, 2);
        EXPECT_EQ(order.at(0), "1,2");
        EXPECT_EQ(order.at(1), "1,0");
        ExpectSoundBoard();
    }
}

TEST_F(SpecialsTest, ChipsThatARainbowOrSplashLeavesCanMatchAgain)
{
    // A countdown bomb never becomes a bomb, and a firework is never painted.
    Play("rCbrg brybr r*qry", {{'C', R"(tile="47" joyEggColor="0")"}},
         R"(<CountdownBombChips dropsId="47" chance="0" max="1" moves="20"/>)");
    // The countdown chip is locked together with the chips that the rainbow takes, and has to be
    // let go once the bomb type is set. Otherwise it would stay on the board unable to match.
    const Ref<Chip> countdown = ChipAt(1, 2);
    gametool::SwapCells({1, 0}, {2, 0});
    ASSERT_TRUE(RunUntil([&] { return countdown->LockMatch(); }));
    ASSERT_TRUE(RunUntil([] { return Session()._mixRainbow_BombType >= 0; }));
    EXPECT_FALSE(countdown->LockMatch());

    Play("gbyF bygb Srby");
    // The splash is swapped with a red chip, and the firework in the far corner has to outlive the
    // repainting with its match lock released.
    const Ref<Chip> firework = ChipAt(3, 2);
    Swap({0, 0}, {1, 0});
    ASSERT_TRUE(firework);
    EXPECT_FALSE(firework->LockMatch());
}

TEST_F(SpecialsTest, ARainbowRefusesInItsBirthEventAndWhileWarmingUp)
{
    Play("gbyr bygb rgby");
    const Ref<Chip> rainbow = Board().AddPowerup(0, 0, 0, BombType::Bomb_Rainbow, 0);
    // The first pass runs in the same event as AddPowerup and without warming up, so only the
    // birth event can refuse. CountEvent then moves on to another event, so in the second pass
    // only the warming up can.
    for (const bool warmingUp : {false, true}) {
        rainbow->IsWarmingUp = warmingUp;
        rainbow->DestroyChip();
        EXPECT_FALSE(rainbow->destroing);
        SessionAssistant::CountEvent();
    }
    // With both reasons gone the same call works, so the two refusals have left nothing on the
    // rainbow that blocks a later one.
    rainbow->IsWarmingUp = false;
    rainbow->DestroyChip();
    Rest();
    EXPECT_FALSE(rainbow);
}

TEST_F(SpecialsTest, ASplashRepaintsItsPartnersColourWhenItIsTheOneMoved)
{
    Play("gbyrg byrgb Sgbyr");
    Swap({0, 0}, {1, 0});
    // Greens stood at 0,2, 4,2, 3,1 and 1,0, and the swap takes the last one to 0,0. The partner
    // decides which chips are taken, and the splash gives them its own purple.
    for (const Position cell : {Position{0, 2}, {4, 2}, {3, 1}, {0, 0}})
        EXPECT_EQ(ChipAt(cell.x, cell.y)->id, ChipType::ChipPurple) << cell.ToString();
    EXPECT_EQ(MovesLeft(), 19);
    ExpectSoundBoard();
}

TEST_F(SpecialsTest, ASplashTakesAColourOtherThanItsOwnWhileTheLevelHasOne)
{
    for (const bool onlyItsOwn : {false, true}) {
        Play("Spbr bygb rgby");
        // The loader refuses a level of one colour; lists that drop only purple stand in for one.
        if (onlyItsOwn)
            for (auto& [round, weights] : DodController::Instance()->currentDropLists)
                weights = {0, 0, 0, 0, 1, 0};
        // The splash is asked for purple, its own colour. While other colours can drop, ActId has
        // to become one of those; with purple as the only one left it stays purple. Both times it
        // ends on a simple colour.
        const auto splash = ChipAt(0, 2)->GetComponent<Splash>();
        splash->ActivateForChips(ChipType::ChipPurple, 0, -1);
        EXPECT_EQ(splash->ActId == ChipType::ChipPurple, onlyItsOwn);
        EXPECT_TRUE(IsSimpleColor(splash->ActId));
    }
}

TEST_F(SpecialsTest, RaysAreTintedFromTheirTablesAndASplashRisesWithEachActiveLook)
{
    Play("Sbyr bygb rgby");
    const Ref<Chip> chip = ChipAt(0, 2);
    const auto splash = chip->GetComponent<Splash>();
    // The same table serves both looks of the ray: the idle effect reads entry 5 of the splash's
    // colour, the flash of an explosion entry 6.
    const auto idle = splash->psIdle->GetComponent<RaySplashMixSettings>();
    EXPECT_EQ(idle->PsArt->color, idle->ChildRays.at(ChipType::ChipPurple)->RayColor.at(5));

    splash->PlayExplodeFX("L");
    const auto flashes = SceneObject::FindAll<RaySplashMixSettings>();
    // FindAll also returns the idle effect that the chip still carries, so the flash is the first
    // one found that is not it.
    const auto flash = std::ranges::find_if(flashes, [&](const auto& each) { return each != idle; });
    ASSERT_NE(flash, flashes.end());
    EXPECT_EQ((*flash)->PsArt->color, (*flash)->ChildRays.at(ChipType::ChipPurple)->RayColor.at(6));
    EXPECT_EQ((*flash)->PsGlow->color, (*flash)->PsArt->color);

    // A striped ray takes "no colour" for the first.
    const auto stripes = ContentAssistant::main->GetItem("Ray_Stripped")->GetComponent<RayStrippedSettings>();
    stripes->InitColor(-1);
    EXPECT_EQ(stripes->ChildRaySr2.at(0)->color, stripes->ChildRays.at(ChipType::ChipRed)->RayColor.at(0));
    EXPECT_EQ(stripes->PsStar->color, stripes->ChildRays.at(ChipType::ChipRed)->RayColor.at(0));

    const int order = splash->VarrowGraphicData->SortingOrder();
    splash->PreActivate();
    // Puts PreActivate and DestroyChip into different events. The 200 checked below is the whole
    // rise over both, measured from the order before the first.
    SessionAssistant::CountEvent();
    chip->DestroyChip();
    EXPECT_EQ(splash->VarrowGraphicData->SortingOrder(), order + 200);
    ExpectSoundBoard();
}

TEST_F(SpecialsTest, ASplashWithABombMakesBombsThatGoOffTogetherFromTheBottomRight)
{
    for (const bool splashMoves : {true, false}) {
        Play("gbyrg byrgb ygbyr rShbr");
        gametool::SwapCells({splashMoves ? 1 : 2, 0}, {splashMoves ? 2 : 1, 0});
        ASSERT_TRUE(RunUntil([] { return Session()._mixRainbow_BombType >= 0; }));
        // Drops the matches recorded while the bombs were being made, so that the list starts with
        // their going off.
        HitProbe::matches.clear();
        Rest();
        // After the swap the splash is on 2,0; the greens are at 1,1, 3,2, 4,3 and 0,3. The order
        // climbs from the bottom row and goes from right to left within a row, so 4,3 comes before
        // 0,3.
        EXPECT_THAT(CellsOf(HitProbe::matches, 5), ElementsAre("2,0", "1,1", "3,2", "4,3", "0,3"));
        EXPECT_EQ(HitProbe::matches.at(0).frame, HitProbe::matches.at(4).frame);
        ExpectSoundBoard();
    }
}

TEST_F(SpecialsTest, AProjectileSparesARainbowOrADyingChipInItsCell)
{
    // With -1 the projectile carries no bomb (ActPowerup 0), with 3 it carries that bomb type
    // (ActPowerup 1). Both kinds have to spare the target.
    for (const int bombType : {-1, 3}) {
        const auto launch = [bombType](std::string_view picture) {
            Play(picture);
            const auto splash = ChipAt(0, 2)->GetComponent<Splash>();
            splash->ActPowerup = bombType < 0 ? 0 : 1;
            splash->_actBombType = bombType;
            splash->SplashToTargetSlot(SlotAt(3, 0));
            // The projectile holds gravity while it is on its way. The counter falling back to 0
            // further down therefore tells that it has arrived.
            EXPECT_EQ(Session().gravity, 1);
        };
        launch("Sbyr bygb rgb*");
        ExpectSoundBoard();
        EXPECT_EQ(ChipAt(3, 0)->powerup, Chip::PowerupType::Rainbow);

        launch("Sbyr bygb rgbr");
        const Ref<Chip> dying = ChipAt(3, 0);
        // Set by hand: the chip counts as dying, yet nothing is under way to remove it, so it can
        // still be looked at after the projectile has landed.
        dying->destroing = true;
        ASSERT_TRUE(RunUntil([] { return Session().gravity == 0; }));
        EXPECT_EQ(ChipAt(3, 0), dying);
        EXPECT_EQ(dying->id, ChipType::ChipRed);
    }
}

TEST_F(SpecialsTest, EverySweepHitsEachCellOnceFromTheMiddleOutward)
{
    struct Case {
        const char* pair;
        int rainbows, splashes;
    };
    for (const auto& [pair, rainbows, splashes] : {Case{"**", 2, 0}, Case{"ST", 0, 2}, Case{"*S", 1, 1}}) {
        for (const int from : {4, 5}) {
            SCOPED_TRACE(fmt::format("{} from {}", pair, from));
            // Goals of nine are out of reach for the two specials of a swap, so the collected
            // numbers can be read without the goals being met.
            Play(Around(pair), {}, GoalXml(ChipType::Bomb_Rainbow, 9) + GoalXml(ChipType::Bomb_Splash, 9, 2));
            // As after any refill, which takes the colour ids off special chips.
            ChipAt(4, 4)->id = ChipAt(5, 4)->id = -1;
            const int explosions = Session().bombExplodeEventsCount;
            gametool::SwapCells({from, 4}, {9 - from, 4});
            // The first hit shows that the sweep has begun, and grassCutRound back at 0 that it is
            // over. Waiting for 0 alone would stop before it starts.
            ASSERT_TRUE(RunUntil([] { return !HitProbe::hits.empty() && Session().grassCutRound == 0; }));
            EXPECT_EQ(Session().bombExplodeEventsCount, explosions + 1);

            const Cells cells = CellsOf(HitProbe::hits);
            // 81 hits on 81 different cells: on nine by nine, no cell is left out and none is hit
            // twice.
            EXPECT_EQ(cells.size(), 81u);
            EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), 81u);
            // The squared distance from 4,4 must not fall from one hit to the next: 0 in the
            // middle, 1 for 5,4, 2 for 5,5, up to 32 for 0,0. Cells at the same distance may come
            // in any order.
            EXPECT_TRUE(std::ranges::is_sorted(HitProbe::hits, {}, [](const HitProbe::Hit& hit) {
                return (hit.cell.x - 4) * (hit.cell.x - 4) + (hit.cell.y - 4) * (hit.cell.y - 4);
            }));
            // Two of a kind take seven frames from the first hit to the last. The mixed pair, with
            // one of each, is not timed.
            if (rainbows != splashes)
                EXPECT_EQ(HitProbe::hits.back().frame - HitProbe::hits.front().frame, 7);
            ExpectSoundBoard();
            EXPECT_EQ(Collected(ChipType::Bomb_Rainbow), rainbows);
            EXPECT_EQ(Collected(ChipType::Bomb_Splash), splashes);
            EXPECT_EQ(MovesLeft(), 19);
        }
    }
}

TEST_F(SpecialsTest, ARainbowWithASplashStripsCellsBareAndLeavesNoChipStuck)
{
    // The box, the grass and the lock of the middle row are set to 3, 2 and 2, and a single sweep
    // has to take them down completely.
    Play("gbyrg BGLgb r*Syr",
         {{'B', R"(box="BOX_EMPTY" bx_lvl="3")"}, {'G', R"(tile="0" grs="2")"}, {'L', R"(tile="2" lcks="2")"}});
    ChipAt(4, 2)->HideChip();
    const Ref<Chip> rocket = Board().GetNewSwapRocket(4, 2, SlotAt(4, 2)->WorldPosition());
    gametool::SwapCells({1, 0}, {2, 0});
    ASSERT_TRUE(RunUntil([] { return !HitProbe::hits.empty() && Session().grassCutRound == 0; }));
    RunSeconds(0.6);
    EXPECT_FALSE(SlotAt(0, 1)->GetBlock());
    EXPECT_EQ(SlotAt(1, 1)->GetBlocksOnSlot(), 0);
    EXPECT_EQ(SlotAt(2, 1)->GetBlocksOnSlot(), 0);
    // The sweep passes over the rocket's cell too. A rocket left flagged as dying would keep its
    // cell for good.
    EXPECT_FALSE(rocket->destroing);
    ExpectSoundBoard();
}

TEST_F(SpecialsTest, HidingARainbowOrSplashAtWorkFreesTheBoard)
{
    for (const char* pair : {"*g", "*q", "Sg", "Sh"}) {
        SCOPED_TRACE(pair);
        Play(Around(pair));
        const Ref<Chip> special = ChipAt(4, 4);
        gametool::SwapCells({4, 4}, {5, 4});
        RunSeconds(0.6);
        // The special goes away in the middle of its work, so what it holds on the board has to be
        // released without its usual ending.
        special->HideChip();
        ExpectSoundBoard();
        // Specials may keep a match lock; an ordinary chip that kept one could not be matched
        // again.
        for (const Ref<Chip>& chip : Board().allChips)
            EXPECT_TRUE(chip->powerup != Chip::PowerupType::None || !chip->LockMatch());
    }
}

TEST_F(SpecialsTest, RestartingInTheMiddleLeavesNothingBehind)
{
    for (const char* pair : {"*g", "*q", "Sg", "Sh", "**", "ST", "*S"}) {
        for (const double seconds : {0.4, 1.45, 1.7, 3.5}) {
            SCOPED_TRACE(fmt::format("{} after {} s", pair, seconds));
            Play(fmt::format("rgbFr byrgb r{}yr byrgb", pair));
            gametool::SwapCells({1, 1}, {2, 1});
            RunSeconds(seconds);
            // The new board has no match and nobody touches it, so a changed picture or a raised
            // counter can come only from work begun on the old one.
            Start("gbypg ypgby rrbrp");
            RunSeconds(2);
            EXPECT_EQ(Picture(), "gbypg ypgby rrbrp");
            EXPECT_EQ(gametool::RaisedCounters(), "");
            EXPECT_EQ(CountOf<SplashBombFlyingFx>() + CountOf<RocketFlyAnimation>() + CountOf<ParticleBolt>(), 0u);
            EXPECT_FALSE(SceneObject::FindInScenes("Rainbow_Splash"));
        }
    }
}

TEST_F(SpecialsTest, LeavingTheSceneInTheMiddleIsClean)
{
    for (const char* pair : {"*g", "*q", "Sg", "Sh", "**", "ST", "*S"}) {
        for (const double seconds : {0.4, 1.6}) {
            SCOPED_TRACE(fmt::format("{} after {} s", pair, seconds));
            Play(fmt::format("rgbFr byrgb r{}yr byrgb", pair));
            gametool::SwapCells({1, 1}, {2, 1});
            RunSeconds(seconds);
            engine::Scenes::Load("Showcase");
            RunSeconds(4);
            EXPECT_FALSE(SessionAssistant::main);
            // A delayed step that still reached for the board after the change of scene would
            // report its error here.
            EXPECT_THAT(engine::TakeErrors(), IsEmpty());
        }
    }
}

TEST_F(SpecialsTest, AFireworkAimsAtGroundFirstAndFiresFewerRocketsWhenTargetsRunOut)
{
    Play("gbyF bygb DrbD", {{'D', R"(grd="GROUND_EMPTY")"}});
    const int explosions = Session().bombExplodeEventsCount;
    ChipAt(3, 2)->DestroyChip();
    // The rockets exist as soon as DestroyChip returns; no frame has to pass.
    EXPECT_EQ(CountOf<RocketFlyAnimation>(), 3u);
    EXPECT_EQ(Session().bombExplodeEventsCount, explosions + 1);
    RunSeconds(2);
    EXPECT_EQ(HitProbe::hits.size(), 3u);
    // Two targets are certain, the ground cells. The third is left open, hence the superset.
    EXPECT_THAT(CellsOf(HitProbe::hits), testing::IsSupersetOf({"0,0", "3,0"}));

    // Besides its own cell the board has one other, so a single rocket starts instead of three.
    Play("F-");
    ChipAt(0, 0)->DestroyChip();
    EXPECT_EQ(CountOf<RocketFlyAnimation>(), 1u);
}

TEST_F(SpecialsTest, AFireworkIsDrawnForTheRowItIsMadeFor)
{
    // A generator makes its chips before they are in a cell.
    Play("gby bgb rgb");
    for (const int row : {0, 2}) {
        const Ref<Chip> firework = Board().GetNewFirework(1, row, Vec3(0), ChipType::Firework, 2, 0, 0, false);
        // With no cell to ask, the drawing order has to come from the row that was passed in.
        EXPECT_FALSE(firework->GetSlot());
        EXPECT_EQ(firework->id, 2);
        const auto orderOf = [&](std::string_view path) {
            return firework->Owner()->Find(path)->GetComponent<engine::SpriteRenderer>()->SortingOrder();
        };
        // Each row further up lowers the parts by one: the belt is at 55 on row 0 and at 53 on row
        // 2. The gaps between the parts stay the same.
        EXPECT_EQ(orderOf("Art/Belt"), 55 - row);
        EXPECT_EQ(orderOf("Art/Body"), 53 - row);
        EXPECT_EQ(orderOf("Art/Left/Lead"), 48 - row);
    }
}

TEST_F(SpecialsTest, TheLevelCannotEndWhileARocketOfTheLastMoveFlies)
{
    Play("#####gbr# #####Frgy ######### ######### D########", {{'D', R"(grd="GROUND_EMPTY")"}},
         MovesXml(1) + GoalXml(ChipType::Ground, 1));
    // Brings the red of 7,4 down beside the red at 6,3 and the firework at 5,3, and that match
    // sets the firework off. It is the level's one move, and the ground at 0,0 lies far off beyond
    // the holes.
    gametool::SwapCells({7, 4}, {7, 3});
    ASSERT_TRUE(RunUntil([] { return CountOf<RocketFlyAnimation>() > 0; }));
    ASSERT_TRUE(RunUntil([] { return Session().CanIFinish(); }));
    // Read right after CanIFinish turns true, so the rocket must have hit the ground by then.
    EXPECT_THAT(CellsOf(HitProbe::hits), testing::Contains("0,0"));
}

TEST_F(SpecialsTest, FireworksDropInUpToTheLevelsNumber)
{
    Play("gbyrg byrgb -gbyr", {}, R"(<HelpBonusChips chance="100" max="2"/>)");
    gametool::TapCell({0, 0});
    size_t most = 0;
    // Keeps the highest number seen over the 90 rounds, since a firework that came in may be gone
    // again by the end.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        most = std::max(most, CountOf<Firework>());
    }
    EXPECT_EQ(most, 2u);
}

TEST_F(SpecialsTest, ASwapRocketFliesOverHolesAndExplodesOnTheLastCell)
{
    // The way lists the cells in the order of flight. In the first row the hole at 2,0 is skipped;
    // in the second the neighbour itself is a hole and the first cell hit is 4,0.
    const std::pair<const char*, Cells> cases[]{{"rg#by", {"1,0", "3,0", "4,0"}}, {"r###y", {"4,0"}}};
    for (const auto& [row, way] : cases) {
        Play(row);
        ChipAt(0, 0)->HideChip();
        const auto rocket = Board().GetNewSwapRocket(0, 0, SlotAt(0, 0)->WorldPosition()).As<SwapRocket>();
        Rest();
        const int explosions = Session().bombExplodeEventsCount;
        gametool::SwapCells({0, 0}, {1, 0});
        ASSERT_TRUE(RunUntil([&] { return rocket->destroing; }));
        EXPECT_EQ(Session().bombExplodeEventsCount, explosions + 1);
        // A second activation, in the opposite direction, must change neither the flight nor the
        // number of explosions.
        rocket->Activate(Side::Left);
        ASSERT_TRUE(RunUntil([&] { return !rocket; }));
        RunSeconds(0.5);
        EXPECT_EQ(CellsOf(HitProbe::hits, way.size()), way);
        // The last cell is hit twice, once in passing and once by the explosion there.
        EXPECT_EQ(std::ranges::count(CellsOf(HitProbe::hits), "4,0"), 2);
        EXPECT_EQ(MovesLeft(), 19);
        ExpectSoundBoard();
    }
}

TEST_F(SpecialsTest, SwapRocketsInARowStayAndStillFly)
{
    Play("rgbyr byrgb rgbyr");
    for (int x = 0; x < 3; ++x)
        gametool::PlaceSpecial("SwapRocket", {x, 0});
    RunSeconds(1);
    Rest();
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    // Three rockets side by side do not count as a match: the middle one is still in its cell and
    // not dying.
    const auto rocket = ChipAt(1, 0).As<SwapRocket>();
    ASSERT_TRUE(rocket);
    EXPECT_FALSE(rocket->destroing);
    gametool::SwapCells({1, 0}, {1, 1});
    ASSERT_TRUE(RunUntil([&] { return !rocket; }));
    ExpectSoundBoard();
}

TEST_F(SpecialsTest, AConversionTakesNoMoreCellsThanItHasMarkersOrChips)
{
    struct Case {
        int markers, wanted, converted;
    };
    for (const auto convert : {BoostManager::ApplyChipConvert, BoostManager::ApplyChipConvertWell}) {
        // The smallest of three numbers decides: markers, wanted cells and the three chips of the
        // board. So 5 and 2 give 2, 5 and 5 give 3, and 1 and 3 give 1.
        for (const auto& [markers, wanted, converted] : {Case{5, 2, 2}, Case{5, 5, 3}, Case{1, 3, 1}}) {
            Play("r#g#b");
            // All markers are the same object, as only their number matters here.
            convert(std::vector(markers, SlotAt(0, 0)->Owner()), 0, 0, ChipType::ChipYellow, wanted);
            // The conversion holds matching from the call on; ExpectSoundBoard then lets it run to
            // its end before the picture is counted.
            EXPECT_EQ(Session().matching, 1);
            ExpectSoundBoard();
            EXPECT_EQ(std::ranges::count(Picture(), 'y'), converted);
            EXPECT_EQ(Board().allChips.size(), 3u);
        }
    }
}
