#include "game/startup/StartUpSettingFields.h"

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "game/settings/Environment.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/Match3Type.h"
#include "player/SoftCurrencyType.h"
#include "player/StorageController.h"
#include "server/ConstantsNetwork.h"

#include <climits>

using namespace engine;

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

bool IsWholeNumber(const Json& value, std::int64_t least)
{
    return value.IsInteger() && value.AsInt64() >= least && value.AsInt64() <= INT_MAX;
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

/// The value that the enumeration's name or number stands for, as the files write them; none for another.
template <class E>
std::optional<int> ValueOf(const Json& value)
{
    const EnumTable& table = EnumTableOf<E>();
    if (value.IsString())
        return table.ValueOf(value.AsString());
    if (value.IsInteger() &&
        std::ranges::any_of(table.Entries(), [&](const auto& entry) { return entry.value == value.AsInt64(); }))
        return value.AsInt();
    return std::nullopt;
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

/// The main track is the one of the type Default with an empty key; its last level is a level.
bool HasMainTrack(const Json& value)
{
    return value.IsArray() && std::ranges::any_of(value.Items(), [](const Json& track) {
               return track.IsObject() && ValueOf<Match3Type>(track["type"]) == static_cast<int>(Match3Type::Default) &&
                      (track["key"].IsNull() || track["key"].AsString().empty()) && IsPositive(track["level"]);
           });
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
    {"FUESettings", "settings", "a list of lessons", IsNonEmptyList},
    // A new player's wallet is made from it.
    {"CurrencySettings", "availableCurrency", "a list with Stars, Coins, Materials, BarrelOfHoney and Shield",
     HasEachCurrency},
    // Every window that is made when it is first asked for lies below it; without them the loading screen never ends.
    {"PopupsPrefabSettings", "folder", "the folder of the window templates", IsTemplateFolder},
    // A new player starts with that many hearts, and without one cannot play.
    {"SettingsBundles/GameSettings", "maxHearts", "a whole number from 1 on", IsPositive},
    // Without the last level of the main track, a player of any level is told that there are no more to play.
    {"SettingsBundles/GameSettings", "maxMatch3Levels", "a list with the last level of the main track", HasMainTrack},
    // The town's passers-by are chosen from it, and walk its paths.
    {"SettingsBundles/PassersData/Square", "data", "a collection of passers-by", IsNonEmptyCollection},
    {"SettingsBundles/Waypoints/Square", "Map", "a list of waypoints", IsNonEmptyList},
    // The templates of every cell and chip of a board lie below it.
    {"match3/ChipIndexDataBase", "folder", "the folder of the board templates", IsTemplateFolder},
    // Every level's goals take their names and pictures from the tables below it; without them a level asks the player
    // to collect what it cannot show.
    {"match3/TaskDataBase", "folder", "the folder of the tables of level goals", IsSettingsFolder},
};

/// The top-level members of the file, or none when it cannot be read or parsed.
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

std::string Shown(const Json& value)
{
    if (value.IsNull())
        return "null";
    std::string text = value.Dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

bool IsEssential(std::string_view path, std::string_view field)
{
    return std::ranges::any_of(Fields, [&](const EssentialSettingField& each) {
        return EqualsIgnoreCase(each.path, path) && each.field == field;
    });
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
    if (std::ranges::any_of(files, [&](const std::string& file) { return EqualsIgnoreCase(file, list); }))
        return {};
    return fmt::format("GeneralSettings.asset: majorBundleVersion {}, bundleVersion {} and BUNDLE_VERSION_ITERATION {} "
                       "make the bundle version {}, and there is no built-in list {} for it",
                       Shown(general["majorBundleVersion"]), Shown(general["bundleVersion"]), times, version, list);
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
    }
    if (faults.empty() && EqualsIgnoreCase(path, "GeneralSettings"))
        if (std::string fault = BundleListFault(*json); !fault.empty())
            faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> NullFields(AssetSource& source, std::string_view path)
{
    std::vector<std::string> fields;
    if (const std::optional<Json> json = TextOf(source, path))
        for (const Json::Member& member : json->Members())
            if (member.value.IsNull() && member.key != "type" && !IsEssential(path, member.key))
                fields.push_back(member.key);
    return fields;
}
