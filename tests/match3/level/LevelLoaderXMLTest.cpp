/*
 * Checks how level documents and balance tables pass between XML and their records, and which ones
 * the loader turns down. The first test saves a sketched level to the data folder and loads it
 * again, so it exercises writing and reading together. The middle tests build small documents in
 * memory and hold the parser to two outcomes: a null level, or a message that names the file and
 * the problem. The last test saves a whole table twice and compares the two texts line by line.
 */
#include "match3/level/records/LevelLoaderXML.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/XmlMapper.h"
#include "gametool/board/LevelSketch.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelBalance.h"
#include "support/EngineTest.h"

using namespace Match3Engine;
using testing::HasSubstr;
using testing::Not;

using LevelLoaderXMLTest = EngineTest;

// Unreadable numbers in the sketch must do no harm: "many" for mvs and "x" for h_bns_clr leave
// nothing in the saved text, while lvlp="x" ends up as a written 0.
TEST_F(LevelLoaderXMLTest, WritesOnlyWhatDiffersAndReadsItBack)
{
    // The rows of the sketch run from the top, so 'L' lands at (0, 1) and 'r' at (0, 0), which is
    // where the checks below look for them.
    auto level = std::make_shared<FieldData>(
        gametool::SketchLevel("L# r.", {{'L', R"(clb_clr="0" h_bns_clr="x" wr="true")"}}, R"(
        <LevelBalance mvs="many" time="30" lvlp="x"/><CountdownBombChips type="47"/><CollectibleItem id="-1"/>
        <Trucks><Truck x="1" trkSpd="2.5"/></Trucks><CollectChip3 CollectChipColor3="6" CollectChipCount3="4"/>)"));
    const std::string path = engine::DataFolder() + "/level.xml";
    LevelLoaderXML::Save(LevelDataXML{level}, path);
    const std::string text = engine::Files::Read(path).value();
    // A cell with nothing to record is written as a bare tag without attributes.
    EXPECT_THAT(text, testing::ContainsRegex("<Cell ?/>"));
    EXPECT_THAT(text, HasSubstr(R"(lvlp="0")"));
    // Sections that the sketch never mentions must be missing too, not written out empty.
    // CollectChip2 is looked for because the sketch has a third goal but no second.
    for (const char* absent : {"mvs", "h_bns_clr", "Curtains", "CollectChip2"})
        EXPECT_THAT(text, Not(HasSubstr(absent)));

    // The record is copied out of the loader's result, because that result is a temporary that
    // ends with this statement.
    const FieldData read = *LevelLoaderXML(path).Load<LevelDataXML>().fieldData;
    // Colour 0 is a real value and has to survive the trip, so the writer may not drop it merely
    // for being zero.
    EXPECT_EQ(read.BoardCell(0, 1).lizardColor, 0);
    EXPECT_TRUE(read.BoardCell(0, 1).wallRight);
    EXPECT_EQ(read.BoardCell(0, 0).tile, 0);
    EXPECT_EQ(read.levelBalance->time, 30);
    EXPECT_EQ(read.countdownBombChips->type, 47);
    EXPECT_EQ(read.collectibleItems.at(0).id, -1);
    // 2.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(read.lawnMowers.at(0).truckSpd, 2.5f);
    // The third goal comes back as the third, though no second was written: goals are told apart
    // by their number and not by their order in the file.
    EXPECT_EQ(read.goal3->count, 4);
}

TEST_F(LevelLoaderXMLTest, ADamagedDocumentIsNoLevel)
{
    // In turn: tags left open, a root without a level, a tile that is not a number, and a second
    // line that is shorter than the first. The document is streamed on failure, since the loop
    // alone would not tell which one was accepted.
    for (const char* document :
         {"<root><Level>", "<root/>", R"(<root><Level><Line><Cell tile="red"/></Line></Level></root>)",
          "<root><Level><Line><Cell/><Cell/></Line><Line><Cell/></Line></Level></root>"})
        EXPECT_EQ(LevelLoaderXML::TryParseLevel(document, "test"), nullptr) << document;
    // Load throws where TryParseLevel gives null, so a caller of Load has to be ready for an
    // exception when the file can't be read.
    EXPECT_ANY_THROW(LevelLoaderXML("no such file").Load<LevelDataXML>());
}

TEST_F(LevelLoaderXMLTest, AValueThatTheBoardCannotPlayIsRefusedWithItsFileLineAndField)
{
    // The value goes on the third line, into a level that is sound without it.
    const auto level = [](const std::string& sections, const std::string& cell) {
        return fmt::format("<root><Level>\n<ChipSet><chip number=\"0\" probability=\"100\"/>"
                           "<chip number=\"1\" probability=\"100\"/><chip number=\"2\" probability=\"100\"/>"
                           "</ChipSet>\n{}<Line><Cell exists=\"true\" {}/><Cell exists=\"true\"/></Line>"
                           "<Line><Cell exists=\"true\"/><Cell exists=\"true\"/></Line></Level></root>",
                           sections, cell);
    };
    // Two by two cells, which fills the whole board of the document above, so the rack itself fits
    // and only its bx_lvl or inbox can be at fault.
    const std::string rack = R"(tile="51" width="2" height="2")";
    // Each case holds sections, attributes for the first cell, and the start of the expected
    // message. One of the first two is empty, so a single value is wrong at a time.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {R"(<ChipSet><chip number="-1" probability="100"/></ChipSet>)", "", "<chip>: -1 is out of range for number"},
        {R"(<ChipSet><chip number="34" probability="100"/></ChipSet>)", "", "<chip>: 34 is out of range for number"},
        {R"(<ChipSet><chip number="90" probability="100"/></ChipSet>)", "", "<chip>: 90 is out of range for number"},
        {R"(<ChipSet><chip number="3" probability="-5"/></ChipSet>)", "",
         "<chip>: -5 is out of range for probability, which takes 0 or more"},
        {R"(<CarryChips tile="7" chance="-40" total="3"/>)", "", "<CarryChips>: -40 is out of range for chance"},
        {R"(<CountdownBombChips dropsId="47" chance="-1"/>)", "",
         "<CountdownBombChips>: -1 is out of range for chance"},
        {"", R"(tile="90")", "<Cell>: tile 90 is no kind of chip"},
        {"", R"(tile="-3")", "<Cell>: tile -3 is no kind of chip"},
        {"", R"(id="90")", "<Cell>: id 90 is no kind of chip"},
        {"", R"(isG="true" gID="90" gWt="30")", "<Cell>: gID 90 is no kind of chip"},
        {"", R"(isG="true" gID="7" gWt="-30")", "<Cell>: -30 is out of range for gWt"},
        {"", rack + R"( bx_lvl="5")", "<Cell>: bx_lvl 5 does not suit a bottle rack"},
        {"", rack + R"( bx_lvl="0")", "<Cell>: bx_lvl 0 does not suit a bottle rack"},
        {"", rack + R"( bx_lvl="4" inbox="0,x,2,3")", R"(<Cell>: inbox "0,x,2,3": "x" is not a whole number)"},
        // Grass that no player clears, whose hits overflowed the count of what the board still holds.
        {"", R"(grs="2147483647")", "<Cell>: 2147483647 is out of range for grs, which takes 0 to 9"},
        {"", R"(grs="-1")", "<Cell>: -1 is out of range for grs"},
        // Limits whose bonus phase at the end would run for hours, or that are less than none.
        {R"(<LevelBalance mvs="1002"/>)", "", "<LevelBalance>: 1002 is out of range for mvs, which takes 0 to 999"},
        {R"(<LevelBalance mvs="-1"/>)", "", "<LevelBalance>: -1 is out of range for mvs"},
        {R"(<LevelBalance time="99999"/>)", "", "<LevelBalance>: 99999 is out of range for time, which takes 0 to 999"},
        {R"(<LevelBalance time="2147483647"/>)", "", "<LevelBalance>: 2147483647 is out of range for time"},
    };
    for (const auto& [sections, cell, problem] : cases) {
        // The second chip set takes the place of the first.
        const std::string document = sections.starts_with("<ChipSet>")
                                         ? engine::Replace(level("", cell), "<ChipSet>", sections + "<ChipSet>")
                                         : level(sections, cell);
        EXPECT_THAT([&] { engine::XmlMapper::Read<LevelDataXML>(document, "root", "st901.xml"); },
                    testing::ThrowsMessage<std::exception>(
                        HasSubstr(fmt::format("st901.xml:{}: {}", sections.starts_with("<ChipSet>") ? 2 : 3, problem))))
            << document;
        // The same document goes through the entry point that reports by null, which must not let
        // the exception out.
        EXPECT_EQ(LevelLoaderXML::TryParseLevel(document, "st901.xml"), nullptr);
    }
    // What such a level may hold: a random or no chip, a rack's pictures of its own, a placeholder of a preset.
    EXPECT_NE(LevelLoaderXML::TryParseLevel(
                  level(R"(<CarryChips tile="7" chance="0"/>)", rack + R"( bx_lvl="3" inbox="3,2,1,0")"), "st901.xml"),
              nullptr);
    // These sit next to refused values: tile -1 passes where -3 does not, and 9 is the highest
    // grs.
    for (const char* cell :
         {R"(tile="-1")", R"(tile="32" id="47")", R"(tile="10000")", R"(gID="0" gWt="100")", R"(grs="9")"})
        EXPECT_NE(LevelLoaderXML::TryParseLevel(level("", cell), "st901.xml"), nullptr) << cell;
    // Both ends of the range 0 to 999 are accepted; 1002 and -1 are refused above.
    for (const char* balance :
         {R"(<LevelBalance mvs="0"/>)", R"(<LevelBalance mvs="1"/>)", R"(<LevelBalance mvs="999"/>)",
          R"(<LevelBalance mvs="0" time="1"/>)", R"(<LevelBalance time="999"/>)"})
        EXPECT_NE(LevelLoaderXML::TryParseLevel(level(balance, ""), "st901.xml"), nullptr) << balance;
}

TEST_F(LevelLoaderXMLTest, ABoardTooWideForTheRefillOrWithoutACellIsRefusedWithItsFile)
{
    // With no columns the lines are still written, but empty; with no lines the level holds only
    // its chip set.
    const auto level = [](int columns, const std::string& cell, int lines = 2) {
        std::string rows;
        for (int line = 0; line < lines; ++line) {
            rows += "<Line>";
            for (int x = 0; x < columns; ++x)
                rows += "<Cell " + cell + "/>";
            rows += "</Line>";
        }
        return "<root><Level><ChipSet><chip number=\"0\" probability=\"100\"/><chip number=\"1\" probability=\"100\"/>"
               "</ChipSet>" +
               rows + "</Level></root>";
    };
    // The board of 40 columns has no existing cell either, yet its width is what gets reported, so
    // that check speaks first.
    const std::pair<std::string, const char*> refused[] = {
        {level(10, R"(exists="true")"), "st902.xml: its lines are 10 cells long, and a board has at most 9 columns"},
        {level(40, "", 1), "st902.xml: its lines are 40 cells long"},
        {level(7, ""), "st902.xml: the board has no cell"},
        {level(0, "", 0), "st902.xml: the board has no cell"},
        {level(0, "", 3), "st902.xml: the board has no cell"},
    };
    for (const auto& [document, problem] : refused) {
        std::string refusal;
        EXPECT_EQ(LevelLoaderXML::TryParseLevelDocument(document, "st902.xml", LevelFileKind::Level, &refusal), nullptr)
            << document;
        EXPECT_THAT(refusal, HasSubstr(problem)) << document;
    }
    // A cell of water or one that chips pass through is a cell; a template is no board.
    for (const std::string& cell : {R"(exists="true")", R"(isW="true")", R"(psble="true")"})
        EXPECT_NE(LevelLoaderXML::TryParseLevel(level(9, cell), "st902.xml"), nullptr) << cell;
    // Twelve columns and not one existing cell would break both rules for a level, so this passes
    // only because of the kind given.
    EXPECT_NE(LevelLoaderXML::TryParseLevel(level(12, ""), "tp902.xml", LevelFileKind::Template), nullptr);
}

TEST_F(LevelLoaderXMLTest, ABalanceTableWrittenBackDiffersOnlyWhereALevelChanged)
{
    // The table is the project's own, but it is saved to the data folder, so the asset stays as it
    // is.
    auto table = LevelLoaderXML(engine::ProjectFolder() + "/assets/leveldesign/Match3Levels.xml").Load<LevelsBalance>();
    // The table is captured by reference, so the second call writes the changed moves.
    const auto lines = [&table] {
        const std::string path = engine::DataFolder() + "/balance.xml";
        LevelLoaderXML::Save(table, path);
        std::vector<std::string> lines;
        std::istringstream text(engine::Files::Read(path).value());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> before = lines();
    // This needs a level st003 in the first group whose moves are not 30 already; otherwise no
    // line would differ and the last check would fail.
    table.groups.at(0).Find("st003")->moves = 30;
    const std::vector<std::string> after = lines();
    // Stops the test on a mismatch, since the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i]);
    EXPECT_THAT(changed, testing::ElementsAre(testing::AllOf(HasSubstr("st003"), HasSubstr(R"(mvs="30")"))));
}
