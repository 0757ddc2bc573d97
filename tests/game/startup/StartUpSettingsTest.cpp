/*
 * Damages or leaves out each settings asset that StartUpSettings() lists and checks how the start
 * takes it. A needed asset must end the start with an Error that names the file, while another one
 * must only be logged. Cases run from EachDamageOfEach through the parameterized test, which puts
 * the damaged text in place before it creates the managers. A missing asset goes another way: the
 * test builds an AssetSource without it and calls RequireStartUpSettings alone. Two further tests
 * cover a broken waypoint graph and the check that lists missing files.
 */
#include "game/startup/StartUpSettings.h"

#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/data/Json.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "gametool/LocalServer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The order matters: NameOf uses the value as an index into its own list of names, so a new kind
// needs a name at the same place there and an entry in EachDamageOfEach.
enum class Damage { RandomBytes, Empty, NullType, Missing };

struct Case {
    StartUpSetting setting;
    Damage damage;
};

// GoogleTest finds this by argument lookup when it prints a parameter. The damage appears as its
// number, so NullType reads as 2.
void PrintTo(const Case& each, std::ostream* stream)
{
    *stream << each.setting.path << " damaged in way " << static_cast<int>(each.damage);
}

std::string FileOf(const StartUpSetting& setting)
{
    return std::string(setting.path) + ".asset";
}

// A file that can't be opened gives an empty string rather than an error.
std::string Shipped(const StartUpSetting& setting)
{
    std::ifstream stream(ProjectFolder() + "/assets/" + FileOf(setting), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string Damaged(const StartUpSetting& setting, Damage damage)
{
    switch (damage) {
    case Damage::RandomBytes: {
        // The seed comes from the path, so a failing case gets the same bytes again when it is
        // rerun with the same standard library.
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string_view>()(setting.path)));
        std::string bytes(300, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }
    // Only the type changes, so what is tested is the handling of a bad type in text that still
    // parses.
    case Damage::NullType: return Json::Parse(Shipped(setting)).Set("type", Json()).Dump();
    case Damage::Empty:
    case Damage::Missing: break;
    }
    return "";
}

/// The start with one of its settings assets damaged.
class StartUpSettingsTest : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    static bool Started() { return GameController::HasInstance() && Scenes::IsLoaded(SceneLoader::Town); }

    gametool::LocalServer server;
};

TEST_P(StartUpSettingsTest, EndsTheStartNamingTheFileOrGoesOnWithoutIt)
{
    const auto [setting, damage] = GetParam();
    const std::string file = FileOf(setting);
    const auto start = [&] {
        if (damage != Damage::Missing)
            return CreateStartUpManagers();
        // The others as shipped, this one left out, and the levels.
        AssetSource source;
        // The loader captures its own copy of the setting, so it doesn't depend on the loop
        // variable when the source calls it later.
        for (const StartUpSetting& other : StartUpSettings())
            if (other.path != setting.path)
                source.AddFile(FileOf(other), [other] { return Shipped(other); });
        for (const std::string& level : Assets::BuiltIn().FileNames())
            if (level.starts_with("leveldesign/MainLevels/"))
                source.AddFile(level, [level] { return Assets::BuiltIn().Load<TextAsset>(level)->text; });
        RequireStartUpSettings(source);
    };
    if (damage != Damage::Missing)
        AddAsset(file, Damaged(setting, damage));

    // The loader reports what is wrong with a damaged file as it finds it, and so do the assets that refer to it.
    const auto expectReported = [&] {
        const std::vector<std::string> errors = TakeErrors();
        if (damage == Damage::Missing) {
            EXPECT_THAT(errors, testing::IsEmpty());
            return;
        }
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.front(), testing::StartsWith(file));
        // Takes what follows the last slash: "SettingsBundles/BoosterSettings" gives
        // "BoosterSettings". Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole
        // path stays. Later errors need only hold this short name, while the first must start with
        // the full file name.
        const std::string_view name = setting.path.substr(setting.path.rfind('/') + 1);
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr(std::string(name))));
    };
    if (setting.needed) {
        try {
            start();
            // This records a failure without throwing, so the handler below can't swallow it.
            ADD_FAILURE() << "the start went on without " << file;
        } catch (const Error& error) {
            expectReported();
            EXPECT_THAT(error.what(), testing::StartsWith(file));
            EXPECT_THAT(error.what(), testing::HasSubstr("cannot go on without these settings"));
            if (damage == Damage::Missing)
                EXPECT_THAT(error.what(), testing::HasSubstr("is missing"));
            if (damage == Damage::NullType)
                EXPECT_THAT(error.what(), testing::HasSubstr("type"));
        }
        return;
    }
    const std::string logged = Logged(start);
    EXPECT_THAT(logged, testing::HasSubstr(file));
    EXPECT_THAT(logged, testing::HasSubstr("the game goes on without these settings"));
    expectReported();
    // For a missing file only the requirement check has run and no managers were created here, so
    // there is no game to take into the town.
    if (damage == Damage::Missing)
        return;
    // The game does without it: a new player reaches the town and the first level, with no error on the way.
    Scenes::Load(SceneLoader::SplashFile);
    EXPECT_TRUE(RunUntil(Started, 120));
    EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneLoader::Level); }, 60));
}

class StartUpWaypointsTest : public EngineTest {};

TEST_F(StartUpWaypointsTest, ADamagedWaypointGraphOfTheTownEndsTheStartNamingItsFile)
{
    // Cut short, as a half-written file is.
    const std::string file = "SettingsBundles/Waypoints/Square.asset";
    // The one node is closed, but the nodes array and the outer object are not.
    AddAsset(file, R"({"type": "WaypointPathfinder", "nodes": [{"name": "a", "position": [0, 0, 0]})");
    try {
        CreateStartUpManagers();
        ADD_FAILURE() << "the start went on without the town's waypoints";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(file));
        EXPECT_THAT(error.what(), testing::HasSubstr("cannot go on without these settings"));
    }
    ExpectError(file);
}

// GoogleTest calls this while it registers the tests, before a fixture exists, so it can't rely on
// anything that EngineTest sets up.
std::vector<Case> EachDamageOfEach()
{
    std::vector<Case> cases;
    for (const StartUpSetting& setting : StartUpSettings())
        for (const Damage damage : {Damage::RandomBytes, Damage::Empty, Damage::NullType, Damage::Missing})
            cases.push_back({setting, damage});
    return cases;
}

// Test names may hold only letters, digits and underscores and must be unique.
// "SettingsBundles/BoosterSettings" with Empty becomes "SettingsBundles_BoosterSettings_Empty";
// two paths that differ only in punctuation would collide.
std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    constexpr const char* damageNames[] = {"RandomBytes", "Empty", "NullType", "Missing"};
    std::string path(info.param.setting.path);
    // The cast is needed because isalnum is undefined for negative char values.
    std::ranges::replace_if(path, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return path + "_" + damageNames[static_cast<int>(info.param.damage)];
}

/// The content check passed content without them, while the start ended or waited on the loading screen for ever.
using StartUpFilesTest = EngineTest;

TEST_F(StartUpFilesTest, ASettingsFileThatTheStartNeedsAndEachSceneThatItLoadsIsNamedWhenMissing)
{
    // Builds a source with the settings and scenes except the one named, then returns what the
    // check reports. The files have no content, so the check is tested on their presence alone.
    const auto missingWithout = [](const std::string& gone) {
        AssetSource source;
        std::vector<std::string> files;
        for (const StartUpSetting& setting : StartUpSettings())
            files.push_back(FileOf(setting));
        // This list is kept by hand: if the check asks for another scene, it must be added here or
        // the expectation that nothing is missing fails.
        for (const char* scene : {"game/SplashScreen.scene", "town/MapScene.scene", "match3/scene/Match3Scene.scene"})
            files.emplace_back(scene);
        for (const std::string& file : files)
            if (file != gone)
                source.AddFile(file, [] { return std::string(); });
        return MissingStartUpFiles(source);
    };
    EXPECT_THAT(missingWithout(""), testing::IsEmpty());
    // ElementsAre also fixes the count, so one missing file must give exactly one message.
    EXPECT_THAT(missingWithout("SettingsBundles/BoosterSettings.asset"),
                testing::ElementsAre("SettingsBundles/BoosterSettings.asset is missing; the game cannot go on without "
                                     "these settings"));
    EXPECT_THAT(missingWithout("match3/scene/Match3Scene.scene"),
                testing::ElementsAre(testing::HasSubstr("the scene Match3Scene is missing")));
    EXPECT_THAT(missingWithout("town/MapScene.scene"), testing::ElementsAre(testing::HasSubstr("MapScene")));
    // Those that it can do without are not asked for.
    EXPECT_THAT(missingWithout("SettingsBundles/AdvertisementSettings.asset"), testing::IsEmpty());
    // Nor are the shipped files missing.
    EXPECT_THAT(MissingStartUpFiles(Assets::BuiltIn()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachSetting, StartUpSettingsTest, testing::ValuesIn(EachDamageOfEach()), NameOf);

} // namespace
