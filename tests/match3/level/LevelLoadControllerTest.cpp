/*
 * Loads levels by seed, number, key and file, and checks which source answers and what the loader
 * makes of it. Where several files could answer, each carries its own seed, so the seed that comes
 * back tells which one was read. The loader keeps its type, key, colours and balance in static
 * state, so later calls in a test depend on the earlier ones.
 */
#include "match3/level/LevelLoadController.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "game/PersistentManagers.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/script/Script.h"
#include "gametool/soak/DataComplaints.h"
#include "match3/level/FieldTPLAssistant.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/level/LevelPlace.h"
#include "match3/refill/DodController.h"
#include "player/StorageController.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

using Loader = LevelLoadController;
using LevelLoadControllerTest = BoardTest;

/// A level of two colours and one cell, which is the least that the loader takes.
std::string Document(std::string_view content)
{
    // No balance is included unless the content brings one, and the content stands before the
    // cells.
    return fmt::format(R"(<root><Level><ChipSet><chip number="0" probability="1"/><chip number="1" probability="1"/>)"
                       R"(</ChipSet>{}<Line><Cell exists="true"/></Line></Level></root>)",
                       content);
}

} // namespace

TEST_F(LevelLoadControllerTest, TheSeedDecidesTheBoardAndHeadsTheMoveRecord)
{
    // A level whose cells draw their colours.
    gametool::OpenLevel(12, 4242);
    const std::string first = Picture();
    // The record starts with the level's number and its seed, from which the same board can be
    // built again.
    EXPECT_THAT(Session().manualMoves, testing::StartsWith("12|4242|"));

    // Built again while the first chips are still on their way to their cells.
    Loader::LoadCurrLevel();
    // Proves that chips are still falling, or the second load would not test an interrupted one.
    ASSERT_GT(Session().gravity, 0);
    Loader::LoadCurrLevel();
    Rest();
    // Chips thrown away in mid-fall must give back their share of this count; left above zero, it
    // would say that the board still moves.
    EXPECT_EQ(Session().gravity, 0);
    EXPECT_EQ(Picture(), first);
    EXPECT_EQ(SceneObject::FindAll<Chip>().size(), Board().allSlots.size());

    gametool::OpenLevel(12, 4243);
    EXPECT_NE(Picture(), first);
}

TEST_F(LevelLoadControllerTest, AScriptsRestartLinesUpTheLevelsTemplateAnewAsARetryDoes)
{
    // Level 3's template lines up the chips that fall first, so that its opening plays the same each time.
    const auto lined = [] {
        size_t chips = 0;
        for (const chipsInRow& column : FieldTPLAssistant::main->chipsInFuePresetTplRowLists)
            chips += column.chipid.size();
        return chips;
    };
    gametool::OpenLevel(3, 4242);
    const size_t fresh = lined();
    ASSERT_GT(fresh, 0u);
    gametool::Play("swap --any\nrest");
    // The swap has drawn chips from the queue, so a restart that kept the old queue would be
    // noticed.
    ASSERT_LT(lined(), fresh);
    gametool::Play("restart");
    EXPECT_EQ(lined(), fresh);
}

TEST_F(LevelLoadControllerTest, OnlyRealColoursWithAWeightCount)
{
    Start("... ... ...", {},
          R"(<ChipSet><chip number="0" probability="10"/><chip number="1"/><chip number="2" probability="5"/>
                                <chip number="3" probability="5"/></ChipSet>)");
    ASSERT_EQ(Loader::LevelDefaultChipSetList.size(), 3u);
    // Number 1 has no probability and is dropped, so number 2 moves up to index 1.
    EXPECT_EQ(Loader::LevelDefaultChipSetList[1].colorid, 2);
    // Numbers 0, 2 and 3 draw as r, b and y; the space parts the rows.
    EXPECT_EQ(Picture().find_first_not_of("rby "), std::string::npos) << Picture();
}

TEST_F(LevelLoadControllerTest, SourcesGoInOrderAndNoBalanceIsInherited)
{
    CreatePersistentManagers();
    const auto settings = ResourceManager::GetGeneralSettings();
    // A number that no shipped level has, in each of three places.
    AddAsset("leveldesign/MainLevels/st981.xml", Document(R"(<LevelBalance mvs="20"/><seed>3</seed>)"));
    engine::Files::Write(engine::DataFolder() + "/MainLevels/st981.xml", Document("<seed>1</seed>")).OrThrow();
    engine::Files::Write(engine::DataFolder() + "/st981.xml", Document("<seed>2</seed>")).OrThrow();

    // While _useResourcesLevels holds, the asset wins over both files in the data folder.
    EXPECT_EQ(Loader::GetFieldData(981)->seed, 3);
    EXPECT_NE(Loader::currLevelBalance, nullptr);
    settings->_useResourcesLevels = false;
    EXPECT_EQ(Loader::GetFieldData(981)->seed, 1);
    // This file has no balance, and the one from the asset before it must not linger.
    EXPECT_EQ(Loader::currLevelBalance, nullptr);
    // Level 2 has no file in the data folder, so the shipped one answers.
    EXPECT_EQ(Loader::GetFieldData(2)->LevelId, "st002");
    settings->_levelDesignMode = true;
    // Design mode reads from the data folder itself, ahead of its MainLevels folder.
    EXPECT_EQ(Loader::GetFieldData(981)->seed, 2);
    EXPECT_EQ(Loader::GetFieldData(4321), nullptr);
}

TEST_F(LevelLoadControllerTest, ALevelThatCannotFinishIsRefusedFromEverySourceWithItsFile)
{
    CreatePersistentManagers();
    const auto settings = ResourceManager::GetGeneralSettings();
    // A real level serves as the base, so each spoilt copy differs from a playable one in a single
    // respect.
    const std::string sound =
        engine::Files::Read(engine::ProjectFolder() + "/assets/leveldesign/MainLevels/st001.xml").value();
    // The whole block with both its tags; 10 is the length of the closing one.
    const std::string chips =
        sound.substr(sound.find("<ChipSet>"), sound.find("</ChipSet>") + 10 - sound.find("<ChipSet>"));
    // Without colours every chip that falls completes a match, and the board never comes to rest.
    const std::pair<std::string, const char*> spoilt[] = {
        {engine::Replace(sound, "probability=\"100\"", "probability=\"0\""), "makes chips of 0 colours"},
        {engine::Replace(sound, chips, ""), "makes chips of 0 colours"},
        {engine::Replace(sound, "ChipSet>", "ChipSets>"), "makes chips of 0 colours"},
        {engine::Replace(sound, chips, R"(<ChipSet><chip number="2" probability="100"/></ChipSet>)"),
         "makes chips of 1 colour;"},
        {engine::Replace(sound, "<Cell exists=\"true\" tile=\"0\"/></Line>", "</Line>"),
         "a line is shorter than the first"},
        // A goal that never counts: the level could not be won.
        {engine::Replace(sound, "CollectChipColor1=\"0\"", "CollectChipColor1=\"-5\""),
         "goal 1 asks for 18 of -5, which names nothing to collect"},
        {engine::Replace(sound, "CollectChipColor1=\"0\"", "CollectChipColor1=\"77777\""),
         "goal 1 asks for 18 of 77777, which names nothing to collect"},
    };
    // The seven documents take 983 to 989, which leaves 990 for the unspoilt file below.
    int number = 983;
    for (const auto& [document, problem] : spoilt) {
        // Catches a replacement that found nothing to replace and left the level playable.
        ASSERT_NE(document, sound) << problem;
        const std::string name = LevelPlace::LevelName(number);
        AddAsset("leveldesign/MainLevels/" + name + ".xml", document);
        engine::Files::Write(fmt::format("{}/MainLevels/{}.xml", engine::DataFolder(), name), document).OrThrow();
        // The built-in file, the level bundle's copy of it, and a downloaded one.
        settings->_useResourcesLevels = true;
        // Made anew in each pass, so it holds the complaints about this document alone.
        const gametool::DataComplaints complaints;
        EXPECT_EQ(Loader::GetFieldData(number), nullptr) << problem;
        settings->_useResourcesLevels = false;
        settings->AbLevels = {1000};
        EXPECT_EQ(Loader::GetFieldData(number), nullptr) << problem;
        // With the downloaded file gone the loader turns to the asset again, which is why the
        // first and third complaints name the same path.
        engine::Files::Delete(fmt::format("{}/MainLevels/{}.xml", engine::DataFolder(), name));
        EXPECT_EQ(Loader::GetFieldData(number), nullptr) << problem;
        EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("leveldesign/MainLevels/" + name + ".xml"),
                                                  HasSubstr(fmt::format("MainLevels/{}.xml", name)),
                                                  HasSubstr("leveldesign/MainLevels/" + name + ".xml")))
            << problem;
        for (const std::string& line : complaints.lines)
            EXPECT_THAT(line, HasSubstr(problem));
        ++number;
    }
    // The same file unspoilt is played.
    AddAsset("leveldesign/MainLevels/st990.xml", sound);
    EXPECT_NE(Loader::GetFieldData(990), nullptr);
}

TEST_F(LevelLoadControllerTest, AKeyNamesAFolderButCannotLeaveIt)
{
    AddAsset("leveldesign/event/spring/st001.xml", Document("<seed>7</seed>"));
    Loader::SetMatch3Type(Match3Type::Event);
    // The folder is spelt in lower case, and the key finds it all the same.
    Loader::SetKey("Spring");
    EXPECT_EQ(Loader::GetFieldData(1)->seed, 7);
    Loader::SetKey("../MainLevels");
    // Level 1 does exist in MainLevels, so null shows that the key was refused and not that a file
    // was absent.
    EXPECT_EQ(Loader::GetFieldData(1), nullptr);

    // The bundles keep the additional levels without a folder; the save says which is next.
    CreatePersistentManagers();
    // The save holds 4 as the next level, so asking for level 1 below reads st004 and its seed 8.
    StorageController::Instance()->Progress().additionalMatch3Levels.push_back({Match3Type::Additional, "Garden", 4});
    AddAsset("leveldesign/st004.xml", Document("<seed>8</seed>"));
    ResourceManager::GetGeneralSettings()->_useResourcesLevels = false;
    Loader::SetMatch3Type(Match3Type::Additional);
    Loader::SetKey("Garden");
    EXPECT_EQ(Loader::GetFieldData(1)->seed, 8);
    EXPECT_EQ(Loader::LevelKey, "Garden");
}

TEST_F(LevelLoadControllerTest, DrawsAVariantOfATestedLevel)
{
    CreatePersistentManagers();
    AddAsset("leveldesign/ABTestScheme.xml",
             R"(<root><LevelGroups><LevelGroup type="Default" key=""><ABGroups><ABGroup name="B">
        <Levels><Level key="st003"><Variants><Variant filename="easy"/></Variants></Level></Levels>
        </ABGroup></ABGroups></LevelGroup></LevelGroups></root>)");
    EXPECT_EQ(Loader::GetABTestVariant(Match3Type::Default, "", "B", "st003").value().filename, "easy");
    // Group A is not in the scheme, which gives an empty result and not group B's variant.
    EXPECT_FALSE(Loader::GetABTestVariant(Match3Type::Default, "", "A", "st003"));
}

TEST_F(LevelLoadControllerTest, ATemplatePresetsWhatFalls)
{
    // A template names no colours of its own.
    AddAsset("leveldesign/MainTPLs/tp900.xml", R"(<root><Level><Line><Cell exists="true" tile="4"/></Line>
        <Line><Cell exists="true" tile="10000"/></Line><Line><Cell tile="1"/></Line><Line><Cell exists="true" tile="5"/></Line></Level></root>)");
    // The template has to be in place by now, as it is looked for while the level loads.
    Start("rrbr gbyg ygbb");
    // The template's column is queued from the bottom up: 5, then 4. The tile 10000 and the cell
    // that does not exist add nothing.
    EXPECT_THAT(FieldTPLAssistant::main->chipsInFuePresetTplRowLists.at(0).chipid, ElementsAre(5, 4));
    EXPECT_TRUE(DodController::Instance()->usingTPL);
}

TEST_F(LevelLoadControllerTest, SummarisesGoalsInOrder)
{
    const FieldData level = gametool::SketchLevel("DDd JF.",
                                                  {{'D', R"(grd="GROUND_WITH_DOUBLE_DIAMONDS")"},
                                                   {'d', R"(grd="GROUND_WITH_DIAMONDS")"},
                                                   {'J', R"(jam="1")"},
                                                   {'F', R"(isFrige="true")"}},
                                                  R"(<CarryChips tile="7" total="6"/><SlimeLikes count="2"/>)" +
                                                      GoalXml(ChipType::Coin, 0) + GoalXml(1, 0, 2) + GoalXml(2, 9, 3));
    const auto tasks = Loader::GetLevelTasks(level);
    // Checked as a sequence, so the order counts too. The Coin goal stays with its count of 0, as
    // the pair 14 and 0, while the goal for 1 with a count of 0 is left out.
    EXPECT_THAT(std::vector(tasks.begin(), tasks.end()),
                ElementsAre(Pair(7, 6), Pair(14, 0), Pair(2, 9), Pair(16, 2), Pair(12, 7), Pair(36, 5), Pair(1001, 1)));

    // A damaged file is no level, and asks for nothing.
    AddAsset("leveldesign/MainLevels/st982.xml", "<root><Level><Line>");
    EXPECT_TRUE(Loader::GetLevelTasks(982).empty());
}

TEST(LevelMapAssistantTest, MarksHardLevels)
{
    // The values sit on either side of the changes: 35 is unmarked and 45 gives 1, 49 gives 1 and
    // 59 gives 2, while 70 falls back to 0.
    for (const auto [level, mark] :
         {std::pair{15, 0}, {35, 0}, {39, 1}, {45, 1}, {49, 1}, {59, 2}, {65, 1}, {69, 2}, {70, 0}})
        EXPECT_EQ(LevelMapAssistant::getkvLevelBalanceLevelDiffcult(level), mark) << level;
}

// The goals shown before a level come from the file's honey count, and the level itself asks for every honey layer
// on its board that can be cleared: the two must agree, or the player is told of one honey and must clear eighteen.
TEST_F(LevelLoadControllerTest, EachCampaignLevelWithAHoneyGoalNamesAllTheHoneyOnItsBoard)
{
    int honeyLevels = 0;
    for (int number = 1; number <= 60; ++number) {
        const auto level = Loader::GetFieldData(number);
        ASSERT_TRUE(level) << "level " << number;
        if (!level->slimes || level->slimes->count <= 0)
            continue;
        ++honeyLevels;
        int honey = 0;
        // Counts cells, not layers: a cell whose slime is 2 adds 1, and a slimeBase cell adds
        // nothing.
        for (const auto& line : level->lines)
            honey += static_cast<int>(std::ranges::count_if(
                line.cells, [](const CellData& cell) { return cell.exists && cell.slime > 0 && !cell.slimeBase; }));
        // 16 is the key of the honey goal, and the lookup throws if the summary lacks it.
        EXPECT_EQ(Loader::GetLevelTasks(*level).at(16), honey) << "level " << number;
    }
    // Keeps the test from passing merely because no level had such a goal.
    EXPECT_GT(honeyLevels, 0);
}
