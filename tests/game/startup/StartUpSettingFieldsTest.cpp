#include "game/startup/StartUpSettingFields.h"

#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/text/Font.h"
#include "game/startup/StartUpSettings.h"
#include "gametool/content/ContentCheck.h"
#include "support/EngineTest.h"
#include "support/StartRefused.h"

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr char Missing[] = "missing";

/// One field of a shipped settings asset, damaged: left out, or set to the JSON text.
struct FieldDamage {
    const char* path;
    const char* field;
    const char* damage;
    /// What the fault must name, when it is a part of the field.
    const char* part = nullptr;

    std::string Named() const { return part ? part : field; }
};

void PrintTo(const FieldDamage& each, std::ostream* stream)
{
    *stream << each.path << ".asset " << each.field << " " << each.damage;
}

// Each did harm before the start checked it: a returning player's save could not be read and a new account was made,
// the start broke on a message that named no file, the server was asked for bundles that it doesn't have, a new player
// got no lessons, no wallet or no hearts, or the loading screen never ended.
const FieldDamage Damages[] = {
    {"DeploymentSettings", "PPCake", Missing},
    {"DeploymentSettings", "PPCake", "null"},
    {"DeploymentSettings", "PPCake", R"("")"},
    {"DeploymentSettings", "PPCake", "12345"},
    {"DeploymentSettings", "initVector", "null"},
    {"DeploymentSettings", "initVector", R"("")"},
    {"DeploymentSettings", "initVector", "12345"},
    {"GeneralSettings", "majorBundleVersion", Missing},
    {"GeneralSettings", "majorBundleVersion", "null"},
    {"GeneralSettings", "majorBundleVersion", "12345"},
    // A value that it may take, but whose bundle list the build doesn't bring.
    {"GeneralSettings", "majorBundleVersion", R"("Test")"},
    {"GeneralSettings", "bundleVersion", "null"},
    {"GeneralSettings", "bundleVersion", "-1"},
    {"GeneralSettings", "bundleVersion", "12345"},
    {"GeneralSettings", "serverBaseUrls", "null"},
    {"GeneralSettings", "serverBaseUrls", "[]"},
    {"GeneralSettings", "abBaseUrls", R"(["http://127.0.0.1/"])"},
    {"GeneralSettings", "environment", "12345"},
    {"GeneralSettings", "environment", Missing},
    {"GeneralSettings", "androidVersionCode", "null"},
    {"GeneralSettings", "androidVersionCode", R"("")"},
    {"GeneralSettings", "_fueShow", "null"},
    {"FUESettings", "settings", "[]"},
    {"CurrencySettings", "availableCurrency", "null"},
    {"CurrencySettings", "availableCurrency", R"([{"type": "Coins", "startValue": 1000}])"},
    {"PopupsPrefabSettings", "folder", "null"},
    {"PopupsPrefabSettings", "folder", "12345"},
    {"SettingsBundles/GameSettings", "maxHearts", Missing},
    {"SettingsBundles/GameSettings", "maxHearts", "-1"},
    // A returning player is told that there are no more levels.
    {"SettingsBundles/GameSettings", "maxMatch3Levels", Missing},
    {"SettingsBundles/GameSettings", "maxMatch3Levels", "[]"},
    {"SettingsBundles/GameSettings", "maxMatch3Levels", R"([{"type": "Default", "key": "", "level": 0}])"},
    // A null in any field is read as its default, here hearts that come back at once.
    {"SettingsBundles/GameSettings", "heartRecoveryTime", "null"},
    {"SettingsBundles/QuestsDatabase", "quests", "null"},
    // Required by its type: without faces no text shows.
    {"fonts/default", "faces", "[]"},
    {"SettingsBundles/PassersData/Square", "data", "{}"},
    {"SettingsBundles/Waypoints/Square", "Map", "null"},
    // The town breaks when a character first walks.
    {"SettingsBundles/Waypoints/Square", "Map",
     R"([{"nodeName": "WestLane", "position": [-6.4, -3.9, 0], "neighbors_id": [1]},
         {"position": [-3.4, -3.5, 0], "neighbors_id": [0, -5]}])",
     "Map[1].neighbors_id[1] is -5, not the place of a waypoint of the map from 0 to 1"},
    {"match3/ChipIndexDataBase", "folder", R"("")"},
    // The level goals would show no names or pictures.
    {"match3/TaskDataBase", "folder", R"("")"},
    {"match3/TaskDataBase", "folder", "12345"},
    {"match3/TaskDataBase", "folder", Missing},
    // Every start of a player past the threshold, less the levels that are read ahead, waits for ever for a level
    // bundle.
    {"GeneralSettings", "AbLevels", "[null]", "AbLevels[0]"},
    {"GeneralSettings", "AbLevels", "[-5]", "AbLevels[0]"},
    {"GeneralSettings", "AbLevels", "[20]", "AbLevels[0] is 20, not above 70"},
    {"GeneralSettings", "ABLoadForwardNum", "40", "AbLevels[0] is 100, not above 100"},
    // Every text would show blank.
    {"SettingsBundles/LanguageCodeToBundleSettings", "languageCodeToBundleList",
     R"([{"lanCode": "EN", "bundleName": null}])", "languageCodeToBundleList[0].bundleName is null"},
    {"SettingsBundles/LanguageCodeToBundleSettings", "languageCodeToBundleList",
     R"([{"lanCode": "EN", "bundleName": ""}])", "languageCodeToBundleList[0].bundleName"},
    {"SettingsBundles/LanguageCodeToBundleSettings", "languageCodeToBundleList",
     R"([{"lanCode": "EN", "bundleName": 123}])", "languageCodeToBundleList[0].bundleName is 123"},
    {"SettingsBundles/LanguageCodeToBundleSettings", "languageCodeToBundleList",
     R"([{"lanCode": "RU", "bundleName": "lang_ru"}, {"lanCode": "EN", "bundleName": "lang_fr"}])",
     "languageCodeToBundleList[1].bundleName"},
    // A null deep within: an empty gift pack breaks the start, an empty step of a lesson the first level.
    {"SettingsBundles/AllGiftsPacks", "giftsPacks", "[null]", "giftsPacks[0] is null"},
    {"FUESettings", "settings", R"([null, "match3/tutorial/lessons/line_bomb"])", "settings[0] is null"},
    {"match3/tutorial/lessons/first_matches", "steps",
     R"([{"condition": {"match3Level": 1}, "mechanic": {"type": "FUEMechanic", "actions": [null]}}])",
     "steps[0].mechanic.actions[0] is null"},
    // The first lesson breaks where it would place its words.
    {"match3/tutorial/lessons/first_matches", "steps",
     R"([{"condition": {"match3Level": 1}, "mechanic": {"type": "FUEMechanic", "actions": [{"type": "FUETaskPanelAction",
         "data": {"popupTextKey": "match3fue.goal", "popupShownPositions": [], "id": 0}}]}}])",
     "steps[0].mechanic.actions[0].data.popupShownPositions is []"},
    // The town breaks when it sends in a passer-by with nowhere to enter.
    {"SettingsBundles/PassersData/Square", "data",
     R"({"_collection": [{"type": "PassersData", "characterName": "Postman", "weight": 2, "zone": "Quests",
         "logicCollection": {"_collection": [{"name": "PostmanRounds", "weight": 3}]}, "spawnCollection": {}}]})",
     "data._collection[0].spawnCollection._collection is missing"},
    {"SettingsBundles/PassersData/Square", "data",
     R"({"_collection": [{"type": "PassersData", "characterName": "Postman", "weight": 2, "zone": "Quests",
         "logicCollection": {"_collection": [{"name": "PostmanRounds", "weight": 3}]},
         "spawnCollection": {"_collection": [{"name": "Nowhere", "weight": 1}]}}]})",
     "data._collection[0].spawnCollection._collection[0].name is \"Nowhere\", not a named waypoint"},
    // A booster without a price breaks the level whose buttons ask for it; left out, the list gives every booster none.
    {"SettingsBundles/BoosterSettings", "boosterItems", Missing},
    {"SettingsBundles/BoosterSettings", "boosterItems", R"([{"type": "CakeSpade", "minMatch3Level": 21, "price": []}])",
     "boosterItems[0].price is empty"},
    // Hearts that come back at once, prices that pay the player, a gift that takes coins, deals of nothing, free
    // buildings.
    {"SettingsBundles/GameSettings", "heartRecoveryTime", "0"},
    {"SettingsBundles/GameSettings", "heartRecoveryTime", "-1"},
    {"SettingsBundles/GameSettings", "heartRecoveryTime", Missing},
    {"SettingsBundles/GameSettings", "oneHeartPrice", "-1"},
    {"SettingsBundles/GameSettings", "oneHeartPrice", Missing},
    {"SettingsBundles/GameSettings", "ClanCreatePrice", "-100"},
    {"SettingsBundles/GameSettings", "facebook_login_reward_coins", "-500"},
    {"SettingsBundles/GameSettings", "failDeals", R"([{"PackageIndex": 0, "price": -500, "moves": 5, "time": 15}])",
     "failDeals[0].price is -500"},
    {"SettingsBundles/GameSettings", "failDeals", R"([{"PackageIndex": 0, "price": 500, "moves": 0, "time": 15}])",
     "failDeals[0].moves is 0"},
    {"SettingsBundles/GameSettings", "failDeals", R"([{}])", "failDeals[0].price is missing"},
    {"SettingsBundles/GameSettings", "lostLizardDeals", R"([{"PackageIndex": 0, "price": -1}])",
     "lostLizardDeals[0].price is -1"},
    {"SettingsBundles/GameSettings", "speedUpPrices", "[]"},
    {"SettingsBundles/GameSettings", "speedUpPrices", R"([{"timeLeft": 60, "priceValue": -10}])",
     "speedUpPrices[0].priceValue is -10"},
    // Of the wrong kind, reported by the reader, which leaves the field at its default.
    {"GeneralSettings", "cacheExpirationDelay", R"("")"},
    {"SettingsBundles/GameSettings", "oneHeartPrice", R"("")"},
};

std::string FileOf(const FieldDamage& each)
{
    return std::string(each.path) + ".asset";
}

std::string Damaged(const FieldDamage& each)
{
    Json json = Json::Parse(Files::Read(ProjectFolder() + "/assets/" + FileOf(each)).value());
    if (std::string_view(each.damage) == Missing)
        json.Remove(each.field);
    else
        json.Set(each.field, Json::Parse(each.damage));
    return json.Dump();
}

class StartUpSettingFieldsTest : public EngineTest, public testing::WithParamInterface<FieldDamage> {};

TEST_P(StartUpSettingFieldsTest, TheStartEndsNamingTheFileAndTheFieldAndTheContentCheckRefusesIt)
{
    const FieldDamage& each = GetParam();
    const std::string file = FileOf(each);
    AddAsset(file, Damaged(each));
    ExpectTheStartEndsNaming(file, each.Named());
    TakeErrors();

    // Read afresh, as the check reads every file.
    Assets::BuiltIn().ForgetLoaded();
    gametool::CheckFile(Assets::BuiltIn(), file);
    const std::vector<std::string> found = TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(found, [&](const std::string& line) {
        return line.starts_with(file) && line.find(each.Named()) != std::string::npos;
    })) << testing::PrintToString(found);
}

std::string NameOf(const testing::TestParamInfo<FieldDamage>& info)
{
    std::string name = fmt::format("{}_{}_{}", info.param.path, info.param.field, info.index);
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachHarmfulDamage, StartUpSettingFieldsTest, testing::ValuesIn(Damages), NameOf);

class ShippedSettingFieldsTest : public EngineTest {};

TEST_F(ShippedSettingFieldsTest, EveryEssentialFieldAsShippedKeepsItsRuleAndNoneIsNull)
{
    for (const StartUpSetting& setting : StartUpSettings()) {
        EXPECT_THAT(EssentialFieldFaults(Assets::BuiltIn(), setting.path), testing::IsEmpty()) << setting.path;
        EXPECT_THAT(NullFields(Assets::BuiltIn(), setting.path), testing::IsEmpty()) << setting.path;
    }
    for (const EssentialSettingField& field : EssentialSettingFields())
        EXPECT_TRUE(std::ranges::any_of(
            StartUpSettings(),
            [&](const StartUpSetting& setting) { return setting.path == field.path && setting.needed; }))
            << field.path << " is not read by the start as an asset that it needs";
}

TEST_F(ShippedSettingFieldsTest, ABuiltInBundleListThatTheGameCannotReadEndsTheStartAndTheCheckNamingIt)
{
    // The list that the shipped versions name; a new player would wait on the loading screen for the server's.
    const std::string list = "BundlesJson/android/bundles_14.json";
    ASSERT_TRUE(Files::Exists(ProjectFolder() + "/assets/" + list));
    const std::pair<const char*, const char*> damages[] = {
        {"{", "the text is not a JSON object"},
        {R"({"date": {"levels1": 1}})", "data is missing"},
        {R"({"data": null})", "data is null"},
        {R"({"data": {}})", "data is {}"},
        {R"({"data": {"levels1": null, "uibundle": 1}})",
         "data.levels1 is null, not a version of the bundle from 1 on"},
        {R"({"data": {"levels1": 1, "uibundle": "abc"}})", "data.uibundle is \"abc\""},
        {R"({"data": {"levels1": 0}})", "data.levels1 is 0"},
        {R"({"data": {"levels1": {"fs": 3}}})", "data.levels1 is {\"fs\":3}"},
    };
    for (const auto& [text, named] : damages) {
        AddAsset(list, text);
        Assets::BuiltIn().ForgetLoaded();
        try {
            RequireStartUpSettings();
            ADD_FAILURE() << "the start went on with " << text;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), StartsWith(fmt::format("{}: ", list))) << text;
            EXPECT_THAT(error.what(), HasSubstr(named)) << text;
        }
        TakeErrors();
        Assets::BuiltIn().ForgetLoaded();
        gametool::CheckFile(Assets::BuiltIn(), "GeneralSettings.asset");
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(fmt::format("{}: {}", list, named)))) << text;
    }
    // A version may come with the bundle's size.
    AddAsset(list, R"({"data": {"levels1": {"v": 2, "fs": 300}, "uibundle": 1}})");
    Assets::BuiltIn().ForgetLoaded();
    EXPECT_THAT(EssentialFieldFaults(Assets::BuiltIn(), "GeneralSettings"), testing::IsEmpty());
}

TEST_F(ShippedSettingFieldsTest, DealsAfterALostLevelMayGiveSecondsInFractionsOrBeLeftOut)
{
    const auto faults = [&](const char* damage) {
        const FieldDamage each{"SettingsBundles/GameSettings", "failDeals", damage};
        AddAsset(FileOf(each), Damaged(each));
        Assets::BuiltIn().ForgetLoaded();
        return EssentialFieldFaults(Assets::BuiltIn(), each.path);
    };
    // A game without deals offers none after a lost level, as with an empty list.
    for (const char* sound : {R"([{"PackageIndex": 0, "price": 0, "moves": 5, "time": 12.5}])", Missing, "[]"})
        EXPECT_THAT(faults(sound), testing::IsEmpty()) << sound;
    for (const char* harmful :
         {R"([{"price": 0, "moves": 5, "time": 0}])", R"([{"price": 0, "moves": 5, "time": "9"}])",
          R"([{"price": 0, "moves": 5}])", R"([{"price": 0, "moves": 5, "time": 1e-46}])",
          R"([{"price": 0, "moves": 5, "time": 1e39}])"})
        EXPECT_THAT(faults(harmful), testing::Contains(HasSubstr("failDeals[0].time"))) << harmful;
}

TEST_F(ShippedSettingFieldsTest, AMissingLevelFileOfTheMainTrackEndsTheStartAndTheCheckNamingTheFile)
{
    // The shipped settings and levels, but for one.
    const std::string gone = "leveldesign/MainLevels/st021.xml";
    AssetSource source;
    std::vector<std::string> files;
    for (const StartUpSetting& setting : StartUpSettings())
        files.push_back(std::string(setting.path) + ".asset");
    for (const std::string& file : Assets::BuiltIn().FileNames())
        if (file.starts_with("leveldesign/MainLevels/") && file != gone)
            files.push_back(file);
    for (const std::string& file : files)
        source.AddFile(file, [file] { return Files::Read(ProjectFolder() + "/assets/" + file).value(); });
    try {
        RequireStartUpSettings(source);
        ADD_FAILURE() << "the start went on without " << gone;
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), StartsWith(gone + " is missing"));
        EXPECT_THAT(error.what(), HasSubstr("the game cannot go on without its levels"));
    }
    TakeErrors();
    gametool::CheckFile(source, "SettingsBundles/GameSettings.asset");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(StartsWith("SettingsBundles/GameSettings.asset: "),
                                                                  HasSubstr(gone + " is missing"))));
}

TEST_F(ShippedSettingFieldsTest, ALessonStepWithoutWordsIsTakenForItHidesTheTextPanel)
{
    const FieldDamage step = {
        "match3/tutorial/lessons/first_matches", "steps",
        R"([{"condition": {"match3Level": 1}, "mechanic": {"type": "FUEMechanic", "actions": [{"type": "FUETaskPanelAction",
            "data": {"popupShownPositions": [[0, 220]], "id": 0}}]}}])"};
    for (const char* words : {"", R"("popupTextKey": "", )"}) {
        std::string text = Damaged(step);
        if (*words)
            text.replace(text.find(R"("popupShownPositions")"), 0, words);
        AddAsset(FileOf(step), text);
        Assets::BuiltIn().ForgetLoaded();
        EXPECT_NO_THROW(RequireStartUpSettings()) << text;
        Assets::BuiltIn().ForgetLoaded();
        gametool::CheckFile(Assets::BuiltIn(), FileOf(step));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << text;
    }
}

TEST_F(ShippedSettingFieldsTest, ANullFieldOfSettingsThatTheGameCanDoWithoutKeepsItsDefaultWithALogLine)
{
    const std::string file = "AnalyticsSettings.asset";
    Json json = Json::Parse(Files::Read(ProjectFolder() + "/assets/" + file).value());
    AddAsset(file, json.Set("disable", Json()).Dump());
    const std::string logged = Logged([] { RequireStartUpSettings(); });
    EXPECT_THAT(logged, HasSubstr(file + ": disable is null; it keeps its default"));
}

TEST_F(ShippedSettingFieldsTest, AnEmptyRequiredFieldEndsTheStartOnlyInSettingsThatTheGameNeeds)
{
    const std::string cake = "lang_en/Languages/TextStyle/Font/Font_Cake SDF", plain = "fonts/default";
    for (const std::string& font : {cake, plain}) {
        AddAsset(font + ".asset", R"({"type": "Font", "faces": []})");
        Assets::BuiltIn().ForgetLoaded();
        if (font == plain) {
            EXPECT_THAT([] { RequireStartUpSettings(); },
                        testing::ThrowsMessage<Error>(testing::AllOf(
                            StartsWith(font + ".asset: faces is required but empty"), HasSubstr("cannot go on"))));
        } else {
            const std::string logged = Logged([] { RequireStartUpSettings(); });
            EXPECT_THAT(logged, HasSubstr(font + ".asset: faces is required but empty; it keeps its default"));
            EXPECT_NE(Assets::Load<Font>(font)->GlyphOf('A').index, 0) << "it writes in the default font";
        }
        AddAsset(font + ".asset", Files::Read(ProjectFolder() + "/assets/" + font + ".asset").value());
    }
}

} // namespace
