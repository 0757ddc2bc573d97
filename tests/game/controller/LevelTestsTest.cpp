/*
 * Checks how level tests are asked of the server and how the answers are taken in. Requests go to
 * a loopback server that records them, while the answers are not fetched: they are written as
 * JSON, decoded into the answer record and handed straight to RequestLevelAbTestCallback. From
 * there the tests follow the group into the save and the server object, the level files into the
 * data folder, and the level versions into the balance group in memory. Files and versions are
 * looked at two frames after the callback.
 */
#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/reflect/Codec.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/LevelBalance.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

using namespace engine;
using Match3Engine::LevelLoadController;

namespace {

class LevelTestsTest : public PlayerTest {
protected:
    // Members are built before this body runs, so the server can already give its address. It goes
    // into the entry of the environment in use, before a test makes its first request.
    LevelTestsTest() { settings.serverBaseUrls.at(static_cast<int>(settings.environment)) = server.Url(); }

    /// By level, as requests may overtake each other.
    std::vector<Json> Asked() const
    {
        std::vector<Json> bodies;
        for (const auto& request : server.Requests("/v2/level.abtest"))
            bodies.push_back(Json::Parse(request.body));
        // Compares the levels as numbers, since as text 10 would come before 2. A request without
        // a level counts as 0 and comes first.
        std::ranges::sort(bodies, {}, [](const Json& body) { return std::stoi(body["level"].AsString("0")); });
        return bodies;
    }

    static RequestLevelABTestResonse Answer(const std::string& json)
    {
        return *TryParseJson<RequestLevelABTestResonse>(json);
    }
    // The number is padded to at least three digits: 7 becomes st007 and 1250 stays st1250. The
    // written files are numbered in the same way.
    static std::string Shipped(int level)
    {
        return Assets::Load<TextAsset>(fmt::format("leveldesign/MainLevels/st{:03}", level))->text;
    }
    // A missing file reads as empty text, so a comparison with a shipped level fails with a plain
    // mismatch.
    static std::string Written(const std::string& file) { return Files::Read(DataFolder() + "/" + file).value_or(""); }

    LoopbackServer server;
    // Held by reference, so what a test changes here reaches the shared settings object and not a
    // copy.
    GeneralSettings& settings = *ResourceManager::GetGeneralSettings();
};

TEST_F(LevelTestsTest, OnlyTheFirstLevelOfABlockAsksAndItSendsTheVersionsOfTheBlock)
{
    for (const int level : {27, 2, 26})
        Game().TryGetABTestGroup(level, "b");
    ASSERT_TRUE(RunUntil([&] { return Asked().size() == 2; }));
    // A third request, sent by mistake, gets a few frames to arrive before the count is checked
    // again.
    RunFrames(5);
    const std::vector<Json> asked = Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["level"].AsString(), "1");
    EXPECT_EQ(asked[1]["level"].AsString(), "26");
    EXPECT_EQ(asked[0]["prevariant"].AsString(), "b");
    // Levels that do not exist count as version 0.
    const std::string versions = asked[1]["levelver"].AsString();
    // Twenty-four separators part twenty-five versions, one for each level from 26 to 50.
    EXPECT_EQ(std::ranges::count(versions, '|'), 24);
    EXPECT_TRUE(versions.ends_with("|0"));
}

TEST_F(LevelTestsTest, AGroupIsStoredAndItsReadableFilesAreWrittenInPlaceOfTheShippedOnes)
{
    Json files = Json::Array();
    // The usable entries carry different texts, so a file written under the wrong name is noticed.
    // Lower-case tpl means a template, while TPL is filed with the main levels as st004. A level
    // that is not a number, an empty text and broken XML are each passed over.
    for (const auto& [level, type, xml] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"7", "main", Shipped(1)},
             {"1250", "main", Shipped(2)},
             {"3", "tpl", Shipped(3)},
             {"4", "TPL", Shipped(4)},
             {"x", "main", Shipped(5)},
             {"8", "main", ""},
             {"9", "main", "<Level><broken"},
         })
        files.Add(Json::Object({{"level", level}, {"leveltype", type}, {"xml", xml}}));
    const Json rule = Json::Object({{"abgroupname", "spring"}, {"levelstart", "1"}, {"te", "99"}});
    Game().RequestLevelAbTestCallback(Answer(Json::Object({{"status", "ok"},
                                                           {"message", "B"},
                                                           {"abtestrule", rule},
                                                           {"data", Json::Object({{"xmldatalist", files}})}})
                                                 .Dump()));
    RunFrames(2);

    EXPECT_EQ(Game().GetABTestGroupName(), "spring");
    // The message B is not a number and gives variant 0, whereas the 2 in the last test gives 2.
    EXPECT_EQ(Game().GetABTestVariant(), 0);
    EXPECT_EQ(Storage().Data().abData.te, "99");
    EXPECT_EQ(GameServer::Instance().GetABTestGroupNames(), std::vector<std::string>{"spring"});
    EXPECT_EQ(Written("MainLevels/st007.xml"), Shipped(1));
    EXPECT_EQ(Written("MainLevels/st1250.xml"), Shipped(2));
    EXPECT_EQ(Written("MainTPLs/tp003.xml"), Shipped(3));
    EXPECT_EQ(Written("MainLevels/st004.xml"), Shipped(4));
    for (const char* skipped : {"MainLevels/st008.xml", "MainLevels/st009.xml", "MainTPLs/tp004.xml"})
        EXPECT_FALSE(Files::Exists(DataFolder() + "/" + skipped)) << skipped;
    // Levels 7, 1250 and 4 make three, so a file written for level x would also be noticed.
    EXPECT_EQ(Files::List(DataFolder() + "/MainLevels").size(), 3u);

    // Unless the shipped levels are forced, the file goes before the shipped level from now on.
    settings._useResourcesLevels = false;
    // The file of level 7 holds the text of level 1, so equal seeds show that the written file was
    // read.
    EXPECT_EQ(LevelLoadController::GetFieldData(7)->seed, LevelLoadController::GetFieldData(1)->seed);
}

TEST_F(LevelTestsTest, AWrittenFilePatchesTheBalanceOfItsLevelInTheCurrentGroupOnly)
{
    // The group has to be loaded before the answers come, as this test is about patching entries
    // already in memory.
    LevelLoadController::SetLevelsBalanceDataFromResourcesOrPersistent();
    Match3Engine::LevelBalanceGroup* group = LevelLoadController::CurrLevelBalanceGroup();
    ASSERT_TRUE(group);
    ASSERT_TRUE(group->Find("st003"));
    ASSERT_FALSE(group->Find("st1250"));
    const size_t entries = group->levels.size();

    std::string xml = Shipped(3);
    const size_t balance = xml.find("<LevelBalance ");
    ASSERT_NE(balance, std::string::npos);
    // The offset 14 is the length of the searched text, so the version becomes the first attribute
    // of the element.
    xml.insert(balance + 14, "ver=\"41\" ");
    // The second answer for the same level must still find its entry.
    for (const int version : {41, 42}) {
        // Steps over the five characters up to the opening quote and overwrites two digits, which
        // fits because 41 and 42 are equally long.
        xml.replace(xml.find("ver=\"") + 5, 2, std::to_string(version));
        Json files = Json::Array();
        for (const char* level : {"3", "1250"})
            files.Add(Json::Object({{"level", level}, {"leveltype", "main"}, {"xml", xml}}));
        Game().RequestLevelAbTestCallback(
            Answer(Json::Object({{"status", "ok"}, {"data", Json::Object({{"xmldatalist", files}})}}).Dump()));
        RunFrames(2);
        ASSERT_TRUE(group->Find("st003"));
        EXPECT_EQ(group->Find("st003")->levelVersion, version);
    }
    EXPECT_TRUE(Files::Exists(DataFolder() + "/MainLevels/st1250.xml"));
    // A patch changes an entry that it finds but adds none, so level 1250 gets its file and
    // nothing more.
    EXPECT_FALSE(group->Find("st1250"));
    EXPECT_EQ(group->levels.size(), entries);
}

TEST_F(LevelTestsTest, AFailedAnswerChangesNothingAndAGroupNeedsNoFiles)
{
    // The answer names a group, yet its status must keep that name out of both places where a
    // group is remembered.
    Game().RequestLevelAbTestCallback(
        Answer(R"({"status": "error", "message": "2", "abtestrule": {"abgroupname": "x"}})"));
    EXPECT_EQ(Game().GetABTestGroupName(), "");
    EXPECT_TRUE(GameServer::Instance().GetABTestGroupNames().empty());

    // This answer has no data at all, which must not stop the group and its variant from being
    // taken over.
    Game().RequestLevelAbTestCallback(
        Answer(R"({"status": "ok", "message": "2", "abtestrule": {"abgroupname": "y"}})"));
    EXPECT_EQ(Game().GetABTestGroupName(), "y");
    EXPECT_EQ(Game().GetABTestVariant(), 2);
}

} // namespace
