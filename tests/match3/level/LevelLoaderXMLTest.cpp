#include "match3/level/records/LevelLoaderXML.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "gametool/board/LevelSketch.h"
#include "match3/level/records/LevelBalance.h"
#include "support/EngineTest.h"

using namespace Match3Engine;
using testing::HasSubstr;
using testing::Not;

using LevelLoaderXMLTest = EngineTest;

TEST_F(LevelLoaderXMLTest, WritesOnlyWhatDiffersAndReadsItBack)
{
    auto level = std::make_shared<FieldData>(
        gametool::SketchLevel("L# r.", {{'L', R"(clb_clr="0" h_bns_clr="x" wr="true")"}}, R"(
        <LevelBalance mvs="many" time="30" lvlp="x"/><CountdownBombChips type="47"/><CollectibleItem id="-1"/>
        <Trucks><Truck x="1" trkSpd="2.5"/></Trucks><CollectChip3 CollectChipColor3="6" CollectChipCount3="4"/>)"));
    const std::string path = engine::DataFolder() + "/level.xml";
    LevelLoaderXML::Save(LevelDataXML{level}, path);
    const std::string text = engine::Files::Read(path).value();
    EXPECT_THAT(text, testing::ContainsRegex("<Cell ?/>"));
    EXPECT_THAT(text, HasSubstr(R"(lvlp="0")"));
    for (const char* absent : {"mvs", "h_bns_clr", "Curtains", "CollectChip2"})
        EXPECT_THAT(text, Not(HasSubstr(absent)));

    const FieldData read = *LevelLoaderXML(path).Load<LevelDataXML>().fieldData;
    EXPECT_EQ(read.BoardCell(0, 1).lizardColor, 0);
    EXPECT_TRUE(read.BoardCell(0, 1).wallRight);
    EXPECT_EQ(read.BoardCell(0, 0).tile, 0);
    EXPECT_EQ(read.levelBalance->time, 30);
    EXPECT_EQ(read.countdownBombChips->type, 47);
    EXPECT_EQ(read.collectibleItems.at(0).id, -1);
    EXPECT_EQ(read.lawnMowers.at(0).truckSpd, 2.5f);
    EXPECT_EQ(read.goal3->count, 4);
}

TEST_F(LevelLoaderXMLTest, ADamagedDocumentIsNoLevel)
{
    for (const char* document :
         {"<root><Level>", "<root/>", R"(<root><Level><Line><Cell tile="red"/></Line></Level></root>)",
          "<root><Level><Line><Cell/><Cell/></Line><Line><Cell/></Line></Level></root>"})
        EXPECT_EQ(LevelLoaderXML::TryParseLevel(document, "test"), nullptr) << document;
    EXPECT_ANY_THROW(LevelLoaderXML("no such file").Load<LevelDataXML>());
}

TEST_F(LevelLoaderXMLTest, ABalanceTableWrittenBackDiffersOnlyWhereALevelChanged)
{
    auto table = LevelLoaderXML(engine::ProjectFolder() + "/assets/leveldesign/Match3Levels.xml").Load<LevelsBalance>();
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
    table.groups.at(0).Find("st003")->moves = 30;
    const std::vector<std::string> after = lines();
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i]);
    EXPECT_THAT(changed, testing::ElementsAre(testing::AllOf(HasSubstr("st003"), HasSubstr(R"(mvs="30")"))));
}
