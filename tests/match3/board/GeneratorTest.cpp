/*
 * Covers the supply of new chips from both ends: a generator that drops the next chip of a
 * template into its cell, and the code that turns a level template into one queue per column.
 * Generators are updated by hand here, so it is known which call makes a chip. The queues are used
 * up from the front, which is why their order matters.
 */
#include "match3/board/cells/SlotGenerator.h"

#include "match3/level/FieldTPLAssistant.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::ElementsAre;

namespace {

using GeneratorTest = BoardTest;

TEST_F(GeneratorTest, AGeneratorFillsItsEmptyCellWithTheTemplatesNextChip)
{
    Start("rgb gbr rbr");
    const Ref<SlotGenerator> generator = Board().GetSlotGenerator(0, 2);
    generator->UpdateCalledByDod();
    EXPECT_FALSE(generator->LastChipGenerated) << "its cell holds a chip";

    // One queue, for column 0, holding 3 and then 4.
    FieldTPLAssistant::main->chipsInFuePresetTplRowLists = {{{3, 4}}};
    Session().enableUserMoveRound = true;
    ChipAt(0, 2)->HideChip();
    generator->UpdateCalledByDod();
    const Ref<Chip> made = generator->LastChipGenerated;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id, 3);
    EXPECT_EQ(ChipAt(0, 2), made);
    EXPECT_NEAR(made->WorldPosition().y, SlotAt(0, 2)->WorldPosition().y + 1, 1e-5f) << "it starts a unit above";
    // The chip made is taken off the front of the queue, so the next one will be 4.
    EXPECT_THAT(FieldTPLAssistant::main->chipsInFuePresetTplRowLists[0].chipid, ElementsAre(4));
    Rest();

    // Only a cell that the level marks may hold a generator below the top row.
    const Ref<SlotGenerator> stray = SlotAt(1, 0)->Owner()->AddComponent<SlotGenerator>();
    stray->UpdateCalledByDod();
    // Gives the component a frame to be removed before the reference is tested.
    RunFrames();
    EXPECT_FALSE(stray);
}

TEST(BoardTemplates, ColumnsQueueFromTheBottomAndRainbowsKeepTheGaps)
{
    // Column 0 reads 7, 4, 10000, 2 from the top. The 7 is dropped because its cell doesn't exist,
    // and the rest is queued from the bottom up, with 10000 keeping its place.
    const auto level = LevelLoaderXML::TryParseLevel(R"(<root><Level>
        <Line><Cell tile="7"/><Cell exists="true"/></Line><Line><Cell exists="true" tile="4"/><Cell exists="true"/></Line>
        <Line><Cell exists="true" tile="10000"/><Cell/></Line><Line><Cell exists="true" tile="2"/><Cell/></Line>
        </Level></root>)",
                                                     "template", LevelFileKind::Template);
    ASSERT_TRUE(level);
    const FieldTPL size(level->width(), level->height());
    const std::vector<chipsInRow> rainbow = FieldTPLAssistant::CreateRainbowFartTPLs(&size, level.get());
    ASSERT_EQ(rainbow.size(), 2u);
    EXPECT_THAT(rainbow[0].chipid, ElementsAre(2, 10000, 4));
    EXPECT_TRUE(rainbow[1].chipid.empty()) << "a random tile";
    EXPECT_TRUE(FieldTPLAssistant::CreateRainbowFartTPLs(nullptr, level.get()).empty());
    // The template is two columns wide, so -1 and 2 are just outside it and give -1 instead of an
    // error.
    EXPECT_EQ(size.GetChip(-1, 0), -1);
    EXPECT_EQ(size.GetChip(2, 0), -1);
}

} // namespace
