/*
 * Builds boards from sketched pictures, in which a legend turns letters into cell attributes, and
 * checks what the level builder and the chip factories put into the cells. Tests that go through
 * Rebuild look at the board as built, before a frame can move or match anything. Pictures list
 * their rows from the top, while cell coordinates count y from the bottom.
 */
#include "match3/level/FieldAssistant.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "gametool/soak/DataComplaints.h"
#include "match3/blockers/Block.h"
#include "match3/blockers/conveyors/Portal.h"
#include "match3/blockers/conveyors/Transporter.h"
#include "match3/blockers/unicorns/UnicornClover.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/elements/chips/SimpleChip.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/items/Cap.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/builder/StartingSpecial.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

class FieldAssistantTest : public BoardTest {
protected:
    /// Builds a board without letting a frame pass.
    static void Rebuild(std::string_view picture, const gametool::Legend& legend = {}, std::string_view sections = {})
    {
        // The first call has to open a level so that there is a board to load into; later ones
        // reuse it.
        if (!FieldAssistant::main)
            Start("rrbr gbyg ygbb");
        LevelLoadController::LoadLevel(std::make_shared<FieldData>(gametool::SketchLevel(picture, legend, sections)));
    }
};

TEST_F(FieldAssistantTest, RandomChipsAvoidTheirNeighboursAndStandOnTheirCells)
{
    Start("#...# ..... ..r.. .....");
    for (const Ref<Slot>& slot : Board().allSlots) {
        EXPECT_TRUE(engine::SamePosition(slot->GetChip()->WorldPosition(), Board().PositionByXY(slot->x, slot->y)));
        // Looking up and right is enough, as each pair of neighbours is met once from its lower or
        // left cell.
        for (const Ref<Slot>& near : {slot->topSlot, slot->rightSlot})
            EXPECT_TRUE(!near || near->GetChip()->id != slot->GetChip()->id) << Picture();
    }
    // One for each column; columns 0 and 4 begin a row lower because of the holes in the corners.
    EXPECT_EQ(Board().allSlotGenerators.size(), 5u);
    EXPECT_EQ(Board().allSlotGenerators.front()->slot, SlotAt(1, 3));
    EXPECT_EQ(FieldAssistant::GetCachedItemsCount<SimpleChip>(), 18);
}

TEST_F(FieldAssistantTest, CellsThatNothingFeedsStartEmpty)
{
    Rebuild("rgbyp ###~# .....");
    // Only the ~ in the middle row lets chips down, to the cell below it and the two beside that,
    // so x = 0 and x = 1 start empty.
    EXPECT_THAT(Picture(), testing::MatchesRegex("rgbyp ###~# __[rgbyp]{3}"));
    EXPECT_EQ(Board().field->chips(0, 0), -1);
    Rebuild("I#O ### .#.", {{'I', R"(ptl_idx="-1" tile="0")"}, {'O', R"(tile="1")"}, {'.', R"(ptl_idx="1")"}});
    // Holes cut this cell off from the top row, so its chip shows that the portal counts as a
    // feed.
    EXPECT_TRUE(ChipAt(0, 0));
    EXPECT_EQ(SlotAt(0, 0)->GetPortal()->Connected, SlotAt(0, 2)->GetPortal());
}

TEST_F(FieldAssistantTest, TheSpecialsThatALevelsFilePlacesAreKnownWithoutBuildingItsBoard)
{
    // Compares the answer read from the level's data alone with the chip that the build really
    // made, cell by cell; an empty cell counts as None.
    const auto expectTheBuildsOwn = [](const std::string& level) {
        for (int x = 0; x < Board().field->width; ++x)
            for (int y = 0; y < Board().field->height; ++y) {
                const Ref<Chip> chip = ChipAt(x, y);
                EXPECT_EQ(StartingSpecial(*Board().fieldData, x, y), chip ? chip->powerup : Chip::PowerupType::None)
                    << level << " [" << x << ", " << y << "]\n"
                    << Picture();
            }
    };
    // The codes of the bombs' kinds as a cell's chip, a lizard, an empty chip, a box that starts without a chip and a
    // ground that carries the bomb itself each take the place of the cell's bomb; a splash chip needs a colour.
    Rebuild("-|fx* ABCDE FGHr.", {{'A', R"(tile="21")"},
                                  {'B', R"(id="25")"},
                                  {'C', R"(tile="2" epdType="6")"},
                                  {'D', R"(epdType="2" clb_clr="1")"},
                                  {'E', R"(id="20" epdType="1")"},
                                  {'F', R"(box="BOX_EMPTY" bx_lvl="1" epdType="4")"},
                                  {'G', R"(grd="GROUND_WITH_BOMB" epdType="2")"},
                                  {'H', R"(id="6" epdType="5")"}});
    // Shows that the five specials drawn in the top row were built, so the comparison is not
    // between empty answers.
    EXPECT_THAT(Picture(), testing::StartsWith("-|fx*"));
    expectTheBuildsOwn("the sketch");
    for (int level = 1; level <= 60; ++level) {
        const std::string file = fmt::format("leveldesign/MainLevels/{}.xml", LevelPlace::LevelName(level));
        const std::optional<std::string> text = engine::Files::Read(engine::ProjectFolder() + "/assets/" + file);
        ASSERT_TRUE(text) << file;
        LevelLoadController::LoadLevel(LevelLoaderXML::TryParseLevel(*text, file));
        expectTheBuildsOwn(file);
    }
}

TEST_F(FieldAssistantTest, CoversChipsAsTheCellsSay)
{
    Rebuild("WHI",
            {{'W', R"(lcks="11" isLckFlp="true")"}, {'H', R"(lcks="2" slm="1")"}, {'I', R"(ice="2" epdType="4")"}});
    EXPECT_EQ(SlotAt(0, 0)->GetLock()->Name(), "WebLock_0x0");
    EXPECT_EQ(SlotAt(0, 0)->GetLock()->power, 2);
    // H asks for a lock and slime together and gets no lock.
    EXPECT_FALSE(SlotAt(1, 0)->GetLock());
    // The iced special comes back from a recolour as the same chip, with its shell and its kind
    // kept.
    EXPECT_EQ(Board().ChangeChipColorTo(ChipAt(2, 0), 4), ChipAt(2, 0));
    EXPECT_EQ(ChipAt(2, 0)->shell->power, 2);
    EXPECT_EQ(Picture().back(), 'x');
}

TEST_F(FieldAssistantTest, LinksEachConveyorByItsSteps)
{
    // Steps 1, 5 and 7 have gaps, so only their order can link the pieces: A to B to C and back to
    // A. D is alone and links to itself.
    Rebuild("CAB D..", {{'A', R"(tp_idx="1" tp_step="1")"},
                        {'B', R"(tp_idx="1" tp_step="5")"},
                        {'C', R"(tp_idx="1" tp_step="7")"},
                        {'D', R"(tp_idx="2" tp_step="2")"}});
    const auto piece = [](int x, int y) { return SlotAt(x, y)->GetTransporter(); };
    EXPECT_TRUE(piece(1, 1)->Main);
    EXPECT_EQ(piece(2, 1)->Next, piece(0, 1));
    EXPECT_EQ(piece(1, 1)->Prev, piece(0, 1));
    EXPECT_EQ(piece(0, 0)->Next, piece(0, 0));
}

TEST_F(FieldAssistantTest, SkipsWhatCannotBePlaced)
{
    // M asks for a 2 by 2 tile on a cell that does not exist and stays a hole, and the truck's
    // column 9 lies outside the four. The rest of the board must still be built.
    Rebuild("GGGG BHMN",
            {{'G', R"(grs="1")"},
             {'B', R"(tile="2" epdType="9" lcks="5")"},
             {'H', R"(tile="3" clb_b_point="true")"},
             {'M', R"(exists="false" tile="40" width="2" height="2")"},
             {'N', R"(ngt="1" isChipBase="true")"}},
            R"(<Treasures><treasure x="3" y="1" type="2"/></Treasures><Trucks><Truck x="9"/></Trucks>)");
    EXPECT_THAT(Picture(), testing::EndsWith(" by#%"));
    EXPECT_EQ(SlotAt(3, 0)->GetBlock()->Name(), "Nugget_3x0");
    EXPECT_FALSE(Board().GetTreasureMap(3, 1));
}

TEST_F(FieldAssistantTest, ACapThatGrantsImpossibleMovesGrantsNone)
{
    // Declared before the build so that it hears the build's warnings.
    const gametool::DataComplaints warnings;
    Rebuild("ABCD", {{'A', R"(tile="8" c_fm="99")"},
                     {'B', R"(tile="8" c_fm="100")"},
                     {'C', R"(tile="8" c_fm="99999")"},
                     {'D', R"(tile="8" c_fm="-3")"}});
    const auto moves = [](int x) { return ChipAt(x, 0)->GetComponent<Cap>()->MovesCount; };
    EXPECT_EQ(moves(0), 99);
    // 99 is still accepted, while 100, 99999 and -3 each become 0 with one warning and are not cut
    // to the nearest limit.
    for (int x : {1, 2, 3})
        EXPECT_EQ(moves(x), 0) << x;
    EXPECT_EQ(warnings.lines.size(), 3u);
}

TEST_F(FieldAssistantTest, FactoriesGiveWhatWasAskedFor)
{
    Rebuild("P___", {{'P', R"(tile="6")"}});
    const Ref<Chip> pebble = ChipAt(0, 0);
    // A refused recolour returns null and must leave the old chip in its cell.
    EXPECT_FALSE(Board().ChangeChipColorTo(pebble, 1));
    EXPECT_EQ(ChipAt(0, 0), pebble);

    EXPECT_EQ(Board().GetNewTplChip(1, 0, {}, 10003)->chipType, "Gem");
    EXPECT_EQ(Board().GetNewTplChip(2, 0, {}, ChipType::ChipMilkShake)->GetComponent<Collectible>()->cId, 50);
    const Ref<Chip> bomb = Board().GetNewTplChip(3, 0, {}, ChipType::Bomb_H);
    EXPECT_EQ(ChipAt(3, 0), bomb);
    // A generator's firework is in no cell yet, and takes its row from where it is made.
    const Ref<Chip> firework = Board().GetNewTplChip(2, 0, {}, ChipType::Firework, true);
    EXPECT_FALSE(firework->GetSlot());
    EXPECT_TRUE(IsSimpleColor(firework->id));
    // 9 is no simple colour, and the factory answers null instead of making some other chip.
    EXPECT_FALSE(Board().GetNewSimpleChip(0, 0, {}, 9));
}

TEST_F(FieldAssistantTest, DelayedPowerupsNeverShareACell)
{
    Start("r* *g");
    FieldAssistant::SlotList chosen;
    // Three requests for two plain chips. They share one list, which holds the chosen cells before
    // the half-second delay is over, so the second request avoids the first one's cell and the
    // third finds nothing.
    for (int i = 0; i < 3; ++i)
        Board().StartRoutine(Board().ReplaceRandomChipToPowerup(BombType::Bomb_Square, true, 0.5f, &chosen));
    EXPECT_THAT(chosen, testing::UnorderedElementsAre(SlotAt(0, 1), SlotAt(1, 0)));
    EXPECT_EQ(Picture(), "r* *g");
    RunSeconds(0.6);
    EXPECT_EQ(Picture(), "x* *x");
}

TEST_F(FieldAssistantTest, FocusQueriesFallBackToWiderChoices)
{
    Start("rgb gbr y-y");
    // Only two chips are red, yet all eight plain ones come back; the special is left out.
    EXPECT_EQ(Board().FindRandomChipToReplaceToSkillBomb(ChipType::ChipRed, false).size(), 8u);
    EXPECT_EQ(Board().FindRandomPopsicleToFocus(0, false).size(), 8u);
    EXPECT_TRUE(Board().FindRandomWoodenboxToFocus(0, false).empty());

    int asked = 0;
    // The first test narrows the choice to the three cells of the bottom row. The second refuses
    // each of them, and is asked once per cell before the search gives up with null.
    EXPECT_FALSE(
        Board().GetRandomSlot([](Ref<Slot> slot) { return slot->y == 0; }, [&](Ref<Slot>) { return ++asked < 0; }));
    EXPECT_EQ(asked, 3);
}

TEST_F(FieldAssistantTest, ARecolouredChipKeepsItsKindAndCell)
{
    Rebuild("EBICLr", {{'E', R"(id="44" joyEggColor="0")"},
                       {'B', R"(id="47" joyEggColor="0")"},
                       {'I', R"(id="1002" joyEggColor="0")"},
                       {'C', R"(id="34" h_bns_clr="0" c_uc="3")"},
                       {'L', R"(clb_clr="0")"}});
    for (int x = 0; x < 6; ++x) {
        const Ref<Chip> old = ChipAt(x, 0);
        // A recolour makes a new chip in place of the old one, with the id of the new colour and
        // the old chipType.
        const Ref<Chip> recoloured = Board().ChangeChipColorTo(old, 2);
        ASSERT_TRUE(recoloured) << old->chipType;
        EXPECT_NE(recoloured, old);
        EXPECT_EQ(ChipAt(x, 0), recoloured);
        EXPECT_EQ(recoloured->chipType, old->chipType);
        EXPECT_EQ(recoloured->id, 2) << old->chipType;
    }
    EXPECT_EQ(ChipAt(3, 0)->GetComponent<UnicornClover>()->CloverCount, 1);
}
