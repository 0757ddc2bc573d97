#include "game/startup/StartUpSettingFields.h"

#include "content/localization/Language.h"
#include "core/LanguageCode.h"
#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "game/settings/Environment.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/StartUpSettingText.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/Match3Type.h"
#include "player/SoftCurrencyType.h"
#include "player/StorageController.h"
#include "server/ConstantsNetwork.h"

#include <climits>
#include <limits>
#include <set>

using namespace engine;
using namespace SettingText;

namespace SettingText {

std::string Shown(const Json& value)
{
    if (value.IsNull())
        return "null";
    std::string text = value.Dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

bool IsWholeNumber(const Json& value, std::int64_t least)
{
    return value.IsInteger() && value.AsInt64() >= least && value.AsInt64() <= INT_MAX;
}

std::optional<Json> TextOf(AssetSource& source, std::string_view path)
{
    try {
        const Asset<TextAsset> file = source.Load<TextAsset>(fmt::format("{}.asset", path));
        if (!file)
            return std::nullopt;
        std::optional<Json> json = Json::TryParse(file->text);
        return json && json->IsObject() ? json : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace SettingText

namespace {

bool IsPassPhrase(const Json& value)
{
    const std::string text = value.AsString();
    return value.IsString() && text.size() == 16 &&
           std::ranges::all_of(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

/// The cipher takes the text's bytes as they are.
bool IsSixteenBytes(const Json& value)
{
    return value.IsString() && value.AsString().size() == 16;
}

bool IsCount(const Json& value)
{
    return IsWholeNumber(value, 0);
}

bool IsPositive(const Json& value)
{
    return IsWholeNumber(value, 1);
}

bool IsWholeNumberText(const Json& value)
{
    return value.IsString() && TryParseInt(value.AsString()).has_value();
}

template <class E>
bool IsOneOf(const Json& value)
{
    return ValueOf<E>(value).has_value();
}

bool IsAddressOfEach(const Json& value)
{
    return value.IsArray() && value.Size() == EnumValues<Environment>().size() &&
           std::ranges::all_of(value.Items(),
                               [](const Json& item) { return item.IsString() && !item.AsString().empty(); });
}

bool IsTrueOrFalse(const Json& value)
{
    return value.IsBool();
}

bool IsNonEmptyList(const Json& value)
{
    return value.IsArray() && value.Size() > 0;
}

/// The wallet holds each of its own currencies from the start; those of the events come and go.
bool HasEachCurrency(const Json& value)
{
    if (!value.IsArray())
        return false;
    std::vector<std::optional<int>> listed;
    for (const Json& item : value.Items())
        listed.push_back(item.IsObject() ? ValueOf<SoftCurrencyType>(item["type"]) : std::nullopt);
    return std::ranges::all_of(EnumTableOf<SoftCurrencyType>().Entries(), [&](const EnumTable::Entry& currency) {
        return currency.value >= static_cast<int>(SoftCurrencyType::Hallowen) ||
               std::ranges::count(listed, std::optional<int>(currency.value)) > 0;
    });
}

bool IsList(const Json& value)
{
    return value.IsArray();
}

/// The thresholds of the level bundles are levels. A value out of the field's range is taken at its end, and stays a
/// level.
std::string LevelThresholdFault(const Json& list)
{
    for (size_t i = 0; i < list.Size(); ++i)
        if (!list[i].IsInteger() || list[i].AsInt64() < 1)
            return fmt::format("[{}] is {}, not a level number from 1 on", i, Shown(list[i]));
    return {};
}

/// The first record of the list whose named whole numbers are missing, of another kind or below their least, as its
/// place and fault, such as "[0].price is -1, not a whole number from 0 on"; empty when all keep their rule.
std::string RecordNumbersFault(const Json& list, std::initializer_list<std::pair<std::string_view, std::int64_t>> least)
{
    for (size_t i = 0; i < list.Size(); ++i)
        for (const auto& [key, lowest] : least) {
            const std::string name(key);
            if (!list[i].IsObject() || !list[i].Has(name))
                return fmt::format("[{}].{} is missing; it must be a whole number from {} on", i, key, lowest);
            if (!IsWholeNumber(list[i][name], lowest))
                return fmt::format("[{}].{} is {}, not a whole number from {} on", i, key, Shown(list[i][name]),
                                   lowest);
        }
    return {};
}

/// A deal after a lost level sells moves for a level of moves and seconds, which may be a fraction, for a level
/// against the clock, for coins.
std::string FailDealFault(const Json& list)
{
    if (std::string fault = RecordNumbersFault(list, {{"price", 0}, {"moves", 1}}); !fault.empty())
        return fault;
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& time = list[i]["time"];
        if (!list[i].Has("time"))
            return fmt::format("[{}].time is missing; it must be a number of seconds above 0", i);
        // The game keeps seconds as a float: beyond its range, or so small that it reads as 0, a deal sells none.
        if (!time.IsNumber() || !(time.AsDouble() >= std::numeric_limits<float>::min()) ||
            !(time.AsDouble() <= std::numeric_limits<float>::max()))
            return fmt::format("[{}].time is {}, not a number of seconds above 0", i, Shown(time));
    }
    return {};
}

std::string PriceFault(const Json& list)
{
    return RecordNumbersFault(list, {{"price", 0}});
}

/// A building's finish costs the price of the first step whose time left it is within.
std::string SpeedUpPriceFault(const Json& list)
{
    return RecordNumbersFault(list, {{"timeLeft", 0}, {"priceValue", 0}});
}

/// The game starts in English before it could download anything, and reads English from its own texts: from another
/// bundle it would show every text blank. Other languages are not offered.
std::string LanguageBundleFault(const Json& list)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& entry = list[i];
        if (!entry.IsObject() || ValueOf<LanguageCode>(entry["lanCode"]) != static_cast<int>(LanguageCode::EN))
            continue;
        if (const Json& bundle = entry["bundleName"];
            !bundle.IsString() || bundle.AsString() != Language::BuiltInBundle)
            return fmt::format("[{}].bundleName is {}, not \"{}\": English is read from the game's own texts", i,
                               Shown(bundle), Language::BuiltInBundle);
        break;
    }
    return {};
}

/// The last level of the main track, the one of the type Default with an empty key, in the list of tracks.
std::optional<int> LastMainLevelOf(const Json& tracks)
{
    for (const Json& track : tracks.Items())
        if (track.IsObject() && ValueOf<Match3Type>(track["type"]) == static_cast<int>(Match3Type::Default) &&
            (track["key"].IsNull() || track["key"].AsString().empty()) && IsPositive(track["level"]))
            return track["level"].AsInt();
    return std::nullopt;
}

/// The main track's last level is a level.
bool HasMainTrack(const Json& value)
{
    return value.IsArray() && LastMainLevelOf(value).has_value();
}

/// A collection, written as the object that holds its list.
bool IsNonEmptyCollection(const Json& value)
{
    return value.IsObject() && IsNonEmptyList(value["_collection"]);
}

/// A folder of the built-in assets that holds files of the kind, as the game reads them.
bool IsFolderOf(const Json& value, std::string_view extension)
{
    if (!value.IsString() || value.AsString().empty())
        return false;
    const std::string start = value.AsString() + "/";
    return std::ranges::any_of(Assets::BuiltIn().FileNames(), [&](const std::string& file) {
        return file.size() > start.size() && EqualsIgnoreCase(std::string_view(file).substr(0, start.size()), start) &&
               file.ends_with(extension);
    });
}

bool IsTemplateFolder(const Json& value)
{
    return IsFolderOf(value, ".mould");
}

bool IsSettingsFolder(const Json& value)
{
    return IsFolderOf(value, ".asset");
}

constexpr char EnvironmentRule[] = "one of DevelopmentUS Production OfficeLan PersonalHost Localhost DevelopmentCN "
                                   "PersonalLevelDesignHost KelpLevelDesignHost OfficeLevelTestHost "
                                   "LocalhostLevelTestServer KelpLevelTestServer";

constexpr EssentialSettingField Fields[] = {
    // Every save, its backup, the server's token and the player cache are enciphered with these two: with others the
    // game could read none of them and would start the player again as a new one.
    {"DeploymentSettings", "PPCake", "16 lower-case letters or digits", IsPassPhrase},
    {"DeploymentSettings", "initVector", "a text of 16 characters", IsSixteenBytes},
    // They name the list of bundles that the server is asked for; no server has one for another number.
    {"GeneralSettings", "majorBundleVersion", "one of Test Dev Staging Production", IsOneOf<MajorBundleVersion>},
    {"GeneralSettings", "bundleVersion", "a whole number from 0 on", IsCount},
    {"GeneralSettings", "BUNDLE_VERSION_ITERATION", "a whole number from 1 on", IsPositive, true},
    // The build number goes to the server with every request.
    {"GeneralSettings", "androidVersionCode", "the text of a whole number", IsWholeNumberText},
    // Each environment takes its addresses by its number.
    {"GeneralSettings", "serverBaseUrls", "a list of 11 addresses, one for each environment", IsAddressOfEach},
    {"GeneralSettings", "abBaseUrls", "a list of 11 addresses, one for each environment", IsAddressOfEach},
    {"GeneralSettings", "environment", EnvironmentRule, IsOneOf<Environment>},
    {"GeneralSettings", "levelTestEnvironment", EnvironmentRule, IsOneOf<Environment>, true},
    {"GeneralSettings", "levelDesignServer", EnvironmentRule, IsOneOf<Environment>, true},
    // Without it no level shows its lesson, and a new player is left on the first board with no word of what to do.
    {"GeneralSettings", "_fueShow", "true or false", IsTrueOrFalse},
    // The first threshold of the level bundles ends the levels that the game holds itself.
    {"GeneralSettings", "AbLevels", "a list of level numbers", IsList, true, LevelThresholdFault},
    {"FUESettings", "settings", "a list of lessons", IsNonEmptyList},
    // A new player's wallet is made from it.
    {"CurrencySettings", "availableCurrency", "a list with Stars, Coins, Materials, BarrelOfHoney and Shield",
     HasEachCurrency},
    // Every window that is made when it is first asked for lies below it; without them the loading screen never ends.
    {"PopupsPrefabSettings", "folder", "the folder of the window templates", IsTemplateFolder},
    // A new player starts with that many hearts, and without one cannot play.
    {"SettingsBundles/GameSettings", "maxHearts", "a whole number from 1 on", IsPositive},
    // A lost heart comes back after so many seconds: at none, every heart would come back at once.
    {"SettingsBundles/GameSettings", "heartRecoveryTime", "a whole number of seconds from 1 on", IsPositive},
    // Prices and gifts of coins: below 0 a price would pay the player and a gift would take coins.
    {"SettingsBundles/GameSettings", "oneHeartPrice", "a whole number from 0 on", IsCount},
    {"SettingsBundles/GameSettings", "ClanCreatePrice", "a whole number from 0 on", IsCount},
    {"SettingsBundles/GameSettings", "facebook_login_reward_coins", "a whole number from 0 on", IsCount},
    // Without prices every building would finish for nothing.
    // Left out, a lost level offers no deal, as an empty list does.
    {"SettingsBundles/GameSettings", "failDeals", "a list of deals", IsList, true, FailDealFault},
    {"SettingsBundles/GameSettings", "lostLizardDeals", "a list of deals", IsList, false, PriceFault},
    {"SettingsBundles/GameSettings", "speedUpPrices", "a list of prices", IsNonEmptyList, false, SpeedUpPriceFault},
    // Without the last level of the main track, a player of any level is told that there are no more to play.
    {"SettingsBundles/GameSettings", "maxMatch3Levels", "a list with the last level of the main track", HasMainTrack},
    // The texts of every window come from the bundle that it names for the language.
    {"SettingsBundles/LanguageCodeToBundleSettings", "languageCodeToBundleList",
     "a list of languages and their bundles", IsList, true, LanguageBundleFault},
    // The town's passers-by are chosen from it, and walk its paths.
    {"SettingsBundles/PassersData/Square", "data", "a collection of passers-by", IsNonEmptyCollection},
    {"SettingsBundles/Waypoints/Square", "Map", "a list of waypoints", IsNonEmptyList},
    // The templates of every cell and chip of a board lie below it.
    {"match3/ChipIndexDataBase", "folder", "the folder of the board templates", IsTemplateFolder},
    // Every level's goals take their names and pictures from the tables below it; without them a level asks the player
    // to collect what it cannot show.
    {"match3/TaskDataBase", "folder", "the folder of the tables of level goals", IsSettingsFolder},
};

/// The places of the nulls within the value, such as "giftsPacks[0]". The reader gives a null the default of its field,
/// and an empty record where a list holds records of several kinds, which the game takes for one that is there. A
/// record's kind, also null, is the reader's to report.
void AddNullParts(const Json& value, const std::string& place, std::vector<std::string>& parts)
{
    if (value.IsNull())
        parts.push_back(place);
    else if (value.IsArray())
        for (size_t i = 0; i < value.Size(); ++i)
            AddNullParts(value[i], fmt::format("{}[{}]", place, i), parts);
    else if (value.IsObject())
        for (const Json::Member& member : value.Members())
            if (member.key != "type")
                AddNullParts(member.value, fmt::format("{}.{}", place, member.key), parts);
}

const EssentialSettingField* EssentialField(std::string_view path, std::string_view field)
{
    const auto found = std::ranges::find_if(Fields, [&](const EssentialSettingField& each) {
        return EqualsIgnoreCase(each.path, path) && each.field == field;
    });
    return found != std::end(Fields) ? &*found : nullptr;
}

/// The built-in list of bundles, read as the game reads it: an object "data" of at least one bundle, each given its
/// version from 1 on, or a record of it ("v") and its size. Any other list the game cannot read, and a new player waits
/// on the loading screen for the server's.
std::string BundleEntriesFault(const std::string& file)
{
    const Asset<TextAsset> text = Assets::BuiltIn().Load<TextAsset>(file);
    const std::optional<Json> list = text ? Json::TryParse(text->text) : std::nullopt;
    const std::string waits = "the game could not read it and would wait on the loading screen";
    if (!list || !list->IsObject())
        return fmt::format("{}: the text is not a JSON object; {}", file, waits);
    const Json& data = (*list)["data"];
    if (!data.IsObject() || data.Size() == 0)
        return fmt::format("{}: data is {}, not a record of the bundles and their versions; {}", file,
                           list->Has("data") ? Shown(data) : "missing", waits);
    for (const Json::Member& member : data.Members())
        if (const Json& version = member.value.IsObject() ? member.value["v"] : member.value; !IsPositive(version))
            return fmt::format("{}: data.{} is {}, not a version of the bundle from 1 on; {}", file, member.key,
                               Shown(member.value), waits);
    return {};
}

/// The versions name the list of bundles that the game reads first, which is built in; a build whose versions
/// name another list would ask its server for one that no server has.
std::string BundleListFault(const Json& general)
{
    const Json& iteration = general["BUNDLE_VERSION_ITERATION"];
    const std::int64_t times = iteration.IsNull() ? GeneralSettings().BUNDLE_VERSION_ITERATION : iteration.AsInt64();
    const std::int64_t version =
        *ValueOf<MajorBundleVersion>(general["majorBundleVersion"]) + general["bundleVersion"].AsInt64() * times;
    const std::string list = fmt::format("BundlesJson/{}/{}", ConstantsNetwork::GetBundleType(),
                                         Format(StorageController::BUNDLES_FILENAME, version));
    const std::vector<std::string> files = Assets::BuiltIn().FileNames();
    if (const auto file =
            std::ranges::find_if(files, [&](const std::string& each) { return EqualsIgnoreCase(each, list); });
        file != files.end())
        return BundleEntriesFault(*file);
    return fmt::format("GeneralSettings.asset: majorBundleVersion {}, bundleVersion {} and BUNDLE_VERSION_ITERATION {} "
                       "make the bundle version {}, and there is no built-in list {} for it",
                       Shown(general["majorBundleVersion"]), Shown(general["bundleVersion"]), times, version, list);
}

/// Each threshold opens the level bundle of its place, and the first ends the levels that the game holds itself, whose
/// bundle is fetched a few levels before it: the whole main track must lie below that, or a player on it would wait
/// for the download of levels that the game already has.
std::string LevelBundleFault(AssetSource& source, const Json& general)
{
    const Json& levels = general["AbLevels"];
    const std::optional<Json> game = TextOf(source, "SettingsBundles/GameSettings");
    const std::optional<int> last = game ? LastMainLevelOf((*game)["maxMatch3Levels"]) : std::nullopt;
    // Without thresholds every level is the game's own; without a last level the game settings' check names the fault.
    if (levels.Size() == 0 || !last)
        return {};
    const Json& ahead = general["ABLoadForwardNum"];
    const std::int64_t forward = std::clamp<std::int64_t>(
        ahead.IsInteger() ? ahead.AsInt64() : GeneralSettings().ABLoadForwardNum, INT_MIN, INT_MAX);
    const std::int64_t first = std::min<std::int64_t>(levels[0].AsInt64(), INT_MAX);
    if (first - forward > *last)
        return {};
    return fmt::format("GeneralSettings.asset: AbLevels[0] is {}, not above {}: the levels up to {}, the last of the "
                       "main track in SettingsBundles/GameSettings.asset, are built in, and a level bundle is fetched "
                       "from ABLoadForwardNum {} levels before its threshold on",
                       first, *last + forward, *last, forward);
}

/// The square's waypoints name their neighbours by their places in the list: one beyond it breaks the town when a
/// character first walks.
std::string WaypointNeighbourFault(const Json& square)
{
    const Json& map = square["Map"];
    for (size_t i = 0; i < map.Size(); ++i) {
        const Json& neighbours = map[i]["neighbors_id"];
        for (size_t j = 0; j < neighbours.Size(); ++j)
            if (const Json& neighbour = neighbours[j]; !neighbour.IsInteger() || neighbour.AsInt64() < 0 ||
                                                       neighbour.AsInt64() >= static_cast<std::int64_t>(map.Size()))
                return fmt::format("SettingsBundles/Waypoints/Square.asset: Map[{}].neighbors_id[{}] is {}, not the "
                                   "place of a waypoint of the map from 0 to {}",
                                   i, j, Shown(neighbour), map.Size() - 1);
    }
    return {};
}

/// Each booster that the settings list is priced by its list of steps, the last of which stands for every later one:
/// one listed without a price breaks the level whose buttons ask for it. Left out, the list names every booster
/// without a price; a booster that it does not name costs the price of one that is not for sale.
std::string BoosterPriceFault(const Json& settings)
{
    constexpr char file[] = "SettingsBundles/BoosterSettings.asset";
    if (!settings.Has("boosterItems"))
        return fmt::format("{}: boosterItems is missing; every booster would be listed without a price", file);
    const Json& items = settings["boosterItems"];
    for (size_t i = 0; i < items.Size(); ++i)
        if (const Json& item = items[i];
            item.IsObject() && (!item.Has("price") || (item["price"].IsArray() && item["price"].Size() == 0)))
            return fmt::format("{}: boosterItems[{}].price is {}; the booster {} would have no price", file, i,
                               item.Has("price") ? "empty" : "missing", Shown(item["type"]));
    return {};
}

/// Each passer-by enters the town at one of its spawn points, named waypoints of the square: one with none, or with a
/// point that the square lacks, breaks the town when it is sent in.
std::string PasserSpawnFault(AssetSource& source, const Json& passers)
{
    const std::optional<Json> square = TextOf(source, "SettingsBundles/Waypoints/Square");
    // The square's own check names a damaged file or map.
    if (!square || !IsNonEmptyList((*square)["Map"]) || !WaypointNeighbourFault(*square).empty())
        return {};
    std::set<std::string> points;
    for (const Json& node : (*square)["Map"].Items())
        if (node["nodeName"].IsString())
            points.insert(node["nodeName"].AsString());
    const Json& list = passers["data"]["_collection"];
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& spawns = list[i]["spawnCollection"]["_collection"];
        const std::string place = fmt::format("data._collection[{}].spawnCollection._collection", i);
        if (!spawns.IsArray() || spawns.Size() == 0)
            return fmt::format("SettingsBundles/PassersData/Square.asset: {} is {}, and the passer-by would have "
                               "nowhere to enter the town",
                               place, spawns.IsNull() ? "missing" : Shown(spawns));
        for (size_t j = 0; j < spawns.Size(); ++j)
            if (const Json& name = spawns[j]["name"]; !name.IsString() || !points.contains(name.AsString()))
                return fmt::format("SettingsBundles/PassersData/Square.asset: {}[{}].name is {}, not a named waypoint "
                                   "of SettingsBundles/Waypoints/Square.asset",
                                   place, j, name.IsNull() ? "missing" : Shown(name));
    }
    return {};
}

} // namespace

std::span<const EssentialSettingField> EssentialSettingFields()
{
    return Fields;
}

std::vector<std::string> EssentialFieldFaults(AssetSource& source, std::string_view path)
{
    std::vector<std::string> faults;
    const std::optional<Json> json = TextOf(source, path);
    if (!json)
        return faults;
    for (const EssentialSettingField& field : Fields) {
        if (!EqualsIgnoreCase(field.path, path))
            continue;
        const std::string file = fmt::format("{}.asset", path);
        if (!json->Has(field.field)) {
            if (!field.mayBeLeftOut)
                faults.push_back(fmt::format("{}: {} is missing; it must be {}", file, field.field, field.rule));
            continue;
        }
        const Json& value = (*json)[field.field];
        if (!field.keeps(value))
            faults.push_back(fmt::format("{}: {} is {}, not {}", file, field.field, Shown(value), field.rule));
        else if (const std::string part = field.within ? field.within(value) : std::string(); !part.empty())
            faults.push_back(fmt::format("{}: {}{}", file, field.field, part));
    }
    if (faults.empty() && EqualsIgnoreCase(path, "GeneralSettings"))
        for (std::string fault : {BundleListFault(*json), LevelBundleFault(source, *json)})
            if (!fault.empty())
                faults.push_back(std::move(fault));
    if (faults.empty() && EqualsIgnoreCase(path, "SettingsBundles/Waypoints/Square"))
        if (std::string fault = WaypointNeighbourFault(*json); !fault.empty())
            faults.push_back(std::move(fault));
    if (faults.empty() && EqualsIgnoreCase(path, "SettingsBundles/BoosterSettings"))
        if (std::string fault = BoosterPriceFault(*json); !fault.empty())
            faults.push_back(std::move(fault));
    if (faults.empty() && EqualsIgnoreCase(path, "SettingsBundles/PassersData/Square"))
        if (std::string fault = PasserSpawnFault(source, *json); !fault.empty())
            faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> NullFields(AssetSource& source, std::string_view path)
{
    std::vector<std::string> fields;
    if (const std::optional<Json> json = TextOf(source, path))
        for (const Json::Member& member : json->Members()) {
            // An essential field reports a null in its own words, and one that checks its parts those too.
            const EssentialSettingField* essential = EssentialField(path, member.key);
            if (member.key == "type" || (essential && (member.value.IsNull() || essential->within)))
                continue;
            AddNullParts(member.value, member.key, fields);
        }
    return fields;
}

std::vector<std::string> ListedSettings(AssetSource& source, std::string_view path, std::string_view field)
{
    std::vector<std::string> paths;
    if (const std::optional<Json> json = TextOf(source, path))
        for (const Json& item : (*json)[field].Items())
            if (item.IsString() && !item.AsString().empty())
                paths.push_back(item.AsString());
    return paths;
}

std::optional<int> LastMainLevel(AssetSource& source)
{
    const std::optional<Json> game = TextOf(source, "SettingsBundles/GameSettings");
    return game ? LastMainLevelOf((*game)["maxMatch3Levels"]) : std::nullopt;
}

std::vector<std::string> MissingLevelFiles(AssetSource& source)
{
    std::vector<std::string> faults;
    const std::optional<int> last = LastMainLevel(source);
    if (!last)
        return faults;
    int builtIn = *last;
    if (const std::optional<Json> general = TextOf(source, "GeneralSettings"))
        if (const Json& levels = (*general)["AbLevels"]; levels.IsArray() && levels.Size() > 0 && IsPositive(levels[0]))
            builtIn = std::min(builtIn, levels[0].AsInt());
    std::set<std::string> files;
    for (const std::string& file : source.FileNames())
        files.insert(ToLower(file));
    for (int level = 1; level <= builtIn; ++level) {
        const std::string file =
            fmt::format("leveldesign/MainLevels/{}.xml", Match3Engine::LevelPlace::LevelName(level));
        if (!files.contains(ToLower(file)))
            faults.push_back(fmt::format("{} is missing: the main track's levels 1 to {} (the last in "
                                         "SettingsBundles/GameSettings.asset) are built in, and level {} would wait "
                                         "for a download",
                                         file, *last, level));
    }
    return faults;
}
