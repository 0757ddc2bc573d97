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
#include "match3/board/ChipType.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/Match3Type.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "match3/tutorial/FUESettings.h"
#include "match3/tutorial/actions/FUEBoosterUseActions.h"
#include "match3/tutorial/actions/FUELockAction.h"
#include "match3/tutorial/actions/FUEMatchSlotsAction.h"
#include "match3/tutorial/actions/FUEPowerupActions.h"
#include "match3/tutorial/actions/FUERefillMovesAction.h"
#include "match3/tutorial/actions/FUEShowUIActions.h"
#include "match3/tutorial/data/FUECondition.h"
#include "player/SoftCurrencyType.h"
#include "player/StorageController.h"
#include "server/ConstantsNetwork.h"
#include "ui/windows/UIConstants.h"

#include <climits>
#include <set>

using namespace engine;

namespace {

std::string Shown(const Json& value)
{
    if (value.IsNull())
        return "null";
    std::string text = value.Dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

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

/// A track of levels, as a lesson's condition names it: the main track is the default kind with no key.
struct LessonTrack {
    Match3Type type = Match3Type::Default;
    std::string key;

    bool operator==(const LessonTrack&) const = default;
};

std::string TrackName(const LessonTrack& track)
{
    if (track == LessonTrack())
        return "the main track";
    return fmt::format("the track {} \"{}\"", EnumName(track.type), track.key);
}

/// The last level of the track, as the game settings list it; none when they don't.
std::optional<int> LastLevelOf(AssetSource& source, const LessonTrack& track)
{
    const std::optional<Json> game = TextOf(source, "SettingsBundles/GameSettings");
    if (!game)
        return std::nullopt;
    for (const Json& listed : (*game)["maxMatch3Levels"].Items())
        if (listed.IsObject() && ValueOf<Match3Type>(listed["type"]) == static_cast<int>(track.type) &&
            listed["key"].AsString() == track.key && IsPositive(listed["level"]))
            return listed["level"].AsInt();
    return std::nullopt;
}

/// A described field of an object, by its stored name; null when its type has no such field of that C++ type.
template <class T, class Holder>
const T* StoredField(const Holder& object, std::string_view name)
{
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    const FieldInfo* field = type ? type->FindField(name) : nullptr;
    if (!field || field->type->id != typeid(T))
        return nullptr;
    const T* found = nullptr;
    field->Inspect(dynamic_cast<const void*>(&object),
                   [&](const void* value) { found = static_cast<const T*>(value); });
    return found;
}

/// The longest that a lesson's step waits of itself, before it shows or between two steps: as long as a step that
/// waits for a tap stands untapped. A longer wait leaves a new player on the board with no word of what to do.
const float LongestLessonWait = Match3Engine::FUEWaitUntilClickCondition().time;

/// Checks one lesson as the game reads it, against the levels that it plays on. Each fault names the file and the
/// place within it.
class LessonReview {
public:
    LessonReview(AssetSource& source, std::string_view path, std::vector<std::string>& faults)
        : source(source), path(path), faults(faults)
    {
    }

    void Review(const Json& json)
    {
        ReviewStepData(json);
        const Asset<Match3Engine::FUEItem> lesson = source.Load<Match3Engine::FUEItem>(path);
        // The loader has reported a file that it could not read.
        if (!lesson)
            return;
        if (lesson->key.empty())
            Fault("key", "is {}; a lesson without a key never starts", json.Has("key") ? "empty" : "missing");
        if (lesson->steps.empty())
            Fault("steps", "is {}; the lesson would play on no level", json.Has("steps") ? "empty" : "missing");
        for (size_t step = 0; step < lesson->steps.size(); ++step)
            ReviewStep(*lesson, step);
    }

private:
    using Board = std::shared_ptr<Match3Engine::FieldData>;

    template <class... Args>
    void Fault(const std::string& place, fmt::format_string<Args...> problem, Args&&... args)
    {
        faults.push_back(
            fmt::format("{}.asset: {} {}", path, place, fmt::format(problem, std::forward<Args>(args)...)));
    }

    /// A step may give no words: it hides the text panel and shows the rest. But it must have a place for them.
    /// The file's own text: a point of the step data is written as its two numbers. The reader takes one number
    /// for both, and a shorter list for a point whose missing numbers are 0, such as a cell of the bottom row.
    void ReviewPoints(const Json& data, const std::string& place)
    {
        const auto review = [&](const Json& point, const std::string& where) {
            if (!point.IsArray() || point.Size() != 2 || !point[0].IsNumber() || !point[1].IsNumber())
                Fault(where, "is {}, not a point of two numbers [x, y]", Shown(point));
        };
        for (const char* key : {"centerSlot", "nearSlot", "slotPosition"})
            if (data.Has(key))
                review(data[key], fmt::format("{}.{}", place, key));
        for (const char* key : {"popupShownPositions", "availSlots"})
            for (size_t i = 0; i < data[key].Size(); ++i)
                review(data[key][i], fmt::format("{}.{}[{}]", place, key, i));
    }

    void ReviewStepData(const Json& json)
    {
        const Json& steps = json["steps"];
        for (size_t step = 0; step < steps.Size(); ++step) {
            const Json& actions = steps[step]["mechanic"]["actions"];
            for (size_t action = 0; action < actions.Size(); ++action) {
                const Json& data = actions[action]["data"];
                if (!data.IsObject())
                    continue;
                const std::string place = fmt::format("steps[{}].mechanic.actions[{}].data", step, action);
                wordPlacesReviewed.insert(place);
                ReviewPoints(data, place);
                if (const Json& places = data["popupShownPositions"]; !places.IsArray() || places.Size() == 0)
                    Fault(place + ".popupShownPositions", "is {}; the lesson's words would have no place",
                          data.Has("popupShownPositions") ? Shown(places) : "missing");
            }
        }
    }

    /// The game plays the mechanic of a lesson's first step on a track on every level of that track that the lesson
    /// names: a later step of the same track only adds its level, and its own mechanic is never read.
    void ReviewStep(const Match3Engine::FUEItem& lesson, size_t index)
    {
        const Match3Engine::FUELevel& step = lesson.steps[index];
        const std::string place = fmt::format("steps[{}]", index);
        const Board board = ReviewLevel(step.condition, place);
        const auto played = std::ranges::find_if(lesson.steps, [&](const Match3Engine::FUELevel& each) {
            return each.condition.match3Type == step.condition.match3Type &&
                   each.condition.match3TypeKey == step.condition.match3TypeKey;
        });
        const auto first = static_cast<size_t>(played - lesson.steps.begin());
        if (first == index) {
            boardName = "its level's board";
            ReviewActions(step, place, board);
            return;
        }
        // Its own faults are named with the step that holds it; only those of this step's board are new.
        if (!board)
            return;
        boardName = fmt::format("the board of level {}, where {} plays it too,", step.condition.match3Level, place);
        std::vector<std::string> own;
        std::swap(own, faults);
        ReviewActions(*played, fmt::format("steps[{}]", first), board);
        std::swap(own, faults);
        for (std::string& fault : own)
            if (std::ranges::find(faults, fault) == faults.end())
                faults.push_back(std::move(fault));
    }

    /// The board of the step's level, when it has one that the game holds itself.
    Board ReviewLevel(const LevelCondition& condition, const std::string& place)
    {
        // Without the main track the game settings' own check names the fault.
        if (!LastMainLevel(source))
            return nullptr;
        const LessonTrack track{condition.match3Type, condition.match3TypeKey};
        const std::optional<int> last = LastLevelOf(source, track);
        if (!last) {
            Fault(place + ".condition",
                  "names {}, which SettingsBundles/GameSettings.asset does not list; the step would play on no level",
                  TrackName(track));
            return nullptr;
        }
        if (condition.match3Level < 1 || condition.match3Level > *last) {
            Fault(place + ".condition.match3Level",
                  "is {}, not a level of {} from 1 to {}; the step would play on no level", condition.match3Level,
                  TrackName(track), *last);
            return nullptr;
        }
        ReviewFirstForItsLevel(track, condition.match3Level, place);
        return BoardOf(track, condition.match3Level);
    }

    void ReviewActions(const Match3Engine::FUELevel& step, const std::string& place, const Board& board)
    {
        if (!step.mechanic) {
            Fault(place + ".mechanic", "is missing; the step would teach nothing");
            return;
        }
        const std::string mechanic = place + ".mechanic.actions";
        if (step.mechanic->actions.empty())
            Fault(mechanic, "is empty; the step would teach nothing");
        // A pause shows nothing of itself.
        else if (std::ranges::all_of(step.mechanic->actions, [](const Asset<Match3Engine::FUEAction>& action) {
                     return dynamic_cast<const Match3Engine::FUELockAction*>(action.get());
                 }))
            Fault(mechanic, "holds only pauses; the step would show nothing");
        // Until the player moves, the board is the one that the level's file builds.
        bool asBuilt = true;
        for (size_t action = 0; action < step.mechanic->actions.size(); ++action) {
            const std::string here = fmt::format("{}[{}]", mechanic, action);
            if (const Asset<Match3Engine::FUEAction>& each = step.mechanic->actions[action]) {
                if (asBuilt)
                    ReviewTapOnTheBoardAsBuilt(*each, board, here);
                ReviewAction(*each, here, board);
                asBuilt = asBuilt && !LetsThePlayerMove(*each);
            } else {
                Fault(here, "is missing; the lesson would stop before it");
            }
        }
    }

    /// Whether the board may have changed once the step is over: the player has moved, or has played on freely.
    static bool LetsThePlayerMove(Match3Engine::FUEAction& action)
    {
        using namespace Match3Engine;
        const FUECondition& condition = action.GetActionFinishCondition();
        const auto* move = dynamic_cast<const FUEWaitUntilMoveCondition*>(&condition);
        const int* freeMoves = StoredField<int>(action, "waitMovesBeforeShowFUE");
        return (move && move->movesCount > 0) || (freeMoves && *freeMoves > 0) ||
               dynamic_cast<const FUEWaitUntilBoosterWasteStepData*>(&condition) ||
               dynamic_cast<const FUELockExitAction*>(&action) || dynamic_cast<const FUERefillMovesAction*>(&action);
    }

    /// A step for a tap shows only when its cell holds a bomb or a rainbow. Before the player has moved, that must
    /// come with the level's own board: a step that should have made it is missing.
    void ReviewTapOnTheBoardAsBuilt(Match3Engine::FUEAction& action, const Board& board, const std::string& place)
    {
        using namespace Match3Engine;
        const auto* tap = dynamic_cast<FUETapBombAction*>(&action);
        if (!tap || !board)
            return;
        const Vec2 point = tap->data.centerSlot;
        if (!IsCellOf(*board, point))
            return;
        const CellData& cell = board->BoardCell(static_cast<int>(point.x), static_cast<int>(point.y));
        const int kind = cell.id != -1 ? cell.id : cell.tile;
        constexpr std::array TapSpecials{ChipType::Bomb_H, ChipType::Bomb_V,       ChipType::Bomb_Square,
                                         ChipType::Bomb_X, ChipType::Bomb_FishFly, ChipType::Bomb_Rainbow};
        if (std::ranges::find(TapSpecials, kind) == TapSpecials.end())
            Fault(place + ".data.centerSlot",
                  "is [{}, {}], which holds no bomb or rainbow on its level's board, and no step before it lets the "
                  "player make one; the step would not show",
                  point.x, point.y);
    }

    /// The game plays the first lesson listed for a level: a later one for the same level is never seen.
    void ReviewFirstForItsLevel(const LessonTrack& track, int level, const std::string& place)
    {
        for (const std::string& other : ListedSettings(source, "FUESettings", "settings")) {
            if (EqualsIgnoreCase(other, path))
                return;
            const Asset<Match3Engine::FUEItem> earlier = source.Load<Match3Engine::FUEItem>(other);
            if (earlier && std::ranges::any_of(earlier->steps, [&](const Match3Engine::FUELevel& each) {
                    return each.condition.IsEqual(track.type, track.key, level);
                })) {
                Fault(place + ".condition",
                      "names level {} of {}, whose lesson is {}, listed before it in FUESettings.asset; the step would "
                      "never play",
                      level, TrackName(track), other);
                return;
            }
        }
    }

    /// The level's board as the game builds it from its built-in file; none for a level that only a bundle holds, or
    /// whose file the level check refuses.
    Board BoardOf(const LessonTrack& track, int level)
    {
        if (track != LessonTrack())
            return nullptr;
        const std::string file =
            fmt::format("leveldesign/MainLevels/{}.xml", Match3Engine::LevelPlace::LevelName(level));
        const std::vector<std::string> files = source.FileNames();
        if (std::ranges::none_of(files, [&](const std::string& each) { return EqualsIgnoreCase(each, file); }))
            return nullptr;
        const Asset<TextAsset> text = source.Load<TextAsset>(file);
        return text ? Match3Engine::LevelLoaderXML::TryParseLevel(text->text, file) : nullptr;
    }

    static bool IsCellOf(const Match3Engine::FieldData& board, Vec2 point)
    {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        if (static_cast<float>(x) != point.x || static_cast<float>(y) != point.y || x < 0 || y < 0 ||
            x >= board.width() || y >= board.height())
            return false;
        // The cells that the board builder makes.
        const Match3Engine::CellData& cell = board.BoardCell(x, y);
        return cell.exists || cell.isWater || cell.isPassable;
    }

    void ReviewCell(const Board& board, Vec2 point, const std::string& place)
    {
        if (board && !IsCellOf(*board, point))
            Fault(place, "is [{}, {}], not a cell of {} of {} columns and {} rows; the step would not show", point.x,
                  point.y, boardName, board->width(), board->height());
    }

    /// A step for a tap or a booster lights one cell: only a swap has a partner for it.
    void ReviewCells(const Match3Engine::FUESlotStepData& data, bool swap, const Board& board, const std::string& place)
    {
        ReviewCell(board, data.centerSlot, place + ".centerSlot");
        if (swap)
            ReviewCell(board, data.nearSlot, place + ".nearSlot");
        if (data.availSlots.empty()) {
            Fault(place + ".availSlots", "is empty; the player could touch nothing the step asks for");
            return;
        }
        for (size_t cell = 0; cell < data.availSlots.size(); ++cell)
            ReviewCell(board, data.availSlots[cell], fmt::format("{}.availSlots[{}]", place, cell));
        // The step shows only when the player may touch both of the cells that it teaches.
        for (const auto& [name, point] : {std::pair("centerSlot", data.centerSlot), {"nearSlot", data.nearSlot}})
            if ((swap || std::string_view(name) == "centerSlot") &&
                std::ranges::find(data.availSlots, point) == data.availSlots.end())
                Fault(place + ".availSlots", "lacks the {} [{}, {}]; the step would not show", name, point.x, point.y);
    }

    void ReviewWait(float seconds, float least, const std::string& place)
    {
        if (seconds < least || seconds > LongestLessonWait)
            Fault(place, "is {}, not a number of seconds from {} to {}", seconds, least, LongestLessonWait);
    }

    void ReviewAction(Match3Engine::FUEAction& action, const std::string& place, const Board& board)
    {
        using namespace Match3Engine;
        const FUEBaseStepData* data = nullptr;
        try {
            data = &action.GetActionData();
        } catch (const std::exception&) {
            // Some steps have nothing to show.
        }
        if (const auto* cells = dynamic_cast<const FUESlotStepData*>(data)) {
            const auto* slots = dynamic_cast<const FUEBaseSlotAction*>(&action);
            ReviewCells(*cells, !slots || slots->SwapsWithNearCell(), board, place + ".data");
        }
        if (const auto* cell = dynamic_cast<const FUESearchSlotItemStepData*>(data);
            cell &&
            (dynamic_cast<FUEShowItemAtPositionAction*>(&action) || dynamic_cast<FUEColorBottleAction*>(&action)))
            ReviewCell(board, cell->slotPosition, place + ".data.slotPosition");
        // These choose the place of their words by where their target lies: the rainbow's step takes the third
        // place only for the two middle rows of a board of an odd number of rows.
        const bool middleRows = !board || board->height() % 2 == 1;
        const size_t places = dynamic_cast<FUEUseEnergyAction*>(&action)  ? (middleRows ? 3 : 2)
                              : dynamic_cast<FUEFindBombAction*>(&action) ? 2
                                                                          : 1;
        if (data)
            ReviewWordPlaces(*data, places, place + ".data");
        if (const float* delay = StoredField<float>(action, "delayBeforeBlackMask"))
            ReviewWait(*delay, 0, place + ".delayBeforeBlackMask");
        if (const int* moves = StoredField<int>(action, "waitMovesBeforeShowFUE"))
            ReviewFreeMoves(*moves, board, place + ".waitMovesBeforeShowFUE");
        if (const auto* panel = dynamic_cast<FUEBoosterPanelAction*>(&action);
            panel && (panel->boosterType < BoosterType::WoodenSpoon || panel->boosterType > BoosterType::CakeSpade))
            Fault(place + ".boosterType",
                  "is {}, not a booster of the level's panel: WoodenSpoon, OvenMitten, PastryBag or CakeSpade",
                  EnumName(panel->boosterType));
        ReviewCondition(action, place + ".condition");
    }

    void ReviewWordPlaces(const Match3Engine::FUEBaseStepData& data, size_t needed, const std::string& place)
    {
        const std::vector<Vec2>& points = data.popupShownPositions;
        // Given as a record without its list, it would have none.
        if (points.empty() && !wordPlacesReviewed.contains(place))
            Fault(place + ".popupShownPositions", "is missing; the lesson's words would have no place");
        else if (!points.empty() && points.size() < needed)
            Fault(place + ".popupShownPositions", "has {} place, and this step needs {}", points.size(), needed);
        // The words stand there, around the middle of the screen, and must be on it for their button to be tapped.
        for (size_t i = 0; i < points.size(); ++i)
            if (std::abs(points[i].x) > UIConstants::DesignWidth / 2 ||
                std::abs(points[i].y) > UIConstants::DesignHeight / 2)
                Fault(fmt::format("{}.popupShownPositions[{}]", place, i),
                      "is [{}, {}], not a place on the screen of {} by {} around its middle", points[i].x, points[i].y,
                      UIConstants::DesignWidth, UIConstants::DesignHeight);
    }

    void ReviewFreeMoves(int moves, const Board& board, const std::string& place)
    {
        const std::optional<int> limit = board && board->levelBalance ? board->levelBalance->moves : std::nullopt;
        if (moves < 0 || (board && moves > 0 && !limit) || (limit && moves >= *limit))
            Fault(place, "is {}, and its level gives {}; the step would never show", moves,
                  limit ? fmt::format("{} moves", *limit) : std::string("no moves to count"));
    }

    void ReviewCondition(Match3Engine::FUEAction& action, const std::string& place)
    {
        using namespace Match3Engine;
        const FUECondition& condition = action.GetActionFinishCondition();
        if (const auto* seconds = dynamic_cast<const FUEWaitForSecondsCondition*>(&condition))
            ReviewWait(seconds->time, 0, place + ".time");
        // The words stand until they are tapped, or this long.
        if (const auto* click = dynamic_cast<const FUEWaitUntilClickCondition*>(&condition); click && click->time <= 0)
            Fault(place + ".time", "is {}; the step's words would close before they could be read", click->time);
        // The step leaves the player only its own cells, and those for its one move.
        if (const auto* move = dynamic_cast<const FUEWaitUntilMoveCondition*>(&condition);
            move && (move->movesCount < 0 || move->movesCount > 1))
            Fault(place + ".movesCount", "is {}, not 0 or 1; the step leaves the player its own cells for one move",
                  move->movesCount);
    }

    AssetSource& source;
    const std::string path;
    std::vector<std::string>& faults;
    /// How the faults of cells name the board of the step under review.
    std::string boardName;
    /// The step data whose places of words the file's own text has shown already.
    std::set<std::string> wordPlacesReviewed;
};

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

std::vector<std::string> LessonFaults(AssetSource& source, std::string_view path)
{
    std::vector<std::string> faults;
    if (const std::optional<Json> json = TextOf(source, path))
        LessonReview(source, path, faults).Review(*json);
    return faults;
}

std::vector<std::string> LessonWordFaults(AssetSource& source, std::string_view path)
{
    std::vector<std::string> faults;
    // Only the texts that come with the game answer for its lessons: a language of a bundle of its own may lack some.
    const Asset<Match3Engine::FUEItem> lesson =
        TextOf(source, path) ? source.Load<Match3Engine::FUEItem>(path) : nullptr;
    if (!lesson || Language::BundleOf(Language::CurrentLanguage()) != Language::BuiltInBundle)
        return faults;
    for (size_t step = 0; step < lesson->steps.size(); ++step) {
        const Asset<Match3Engine::FUEMechanic>& mechanic = lesson->steps[step].mechanic;
        for (size_t action = 0; mechanic && action < mechanic->actions.size(); ++action) {
            const Asset<Match3Engine::FUEAction>& each = mechanic->actions[action];
            const Match3Engine::FUEBaseStepData* data = nullptr;
            try {
                data = each ? &each->GetActionData() : nullptr;
            } catch (const std::exception&) {
                // Some steps have nothing to show.
            }
            // Before the texts are read there is nothing to look the key up in.
            if (const std::string key = data ? data->popupTextKey : "";
                !key.empty() && !Language::Has(key, "FUE") && !Language::Get(key, "FUE").empty())
                faults.push_back(fmt::format("{}.asset: steps[{}].mechanic.actions[{}].data.popupTextKey is \"{}\", "
                                             "which names no text; the step would show the key for its words",
                                             path, step, action, key));
        }
    }
    return faults;
}

std::vector<std::string> UnlistedLessons(AssetSource& source)
{
    std::vector<std::string> faults;
    const std::vector<std::string> listed = ListedSettings(source, "FUESettings", "settings");
    std::set<std::string> folders, lessons;
    for (const std::string& lesson : listed) {
        lessons.insert(ToLower(lesson));
        folders.insert(ToLower(lesson.substr(0, lesson.rfind('/') + 1)));
    }
    for (const std::string& file : source.FileNames()) {
        const std::string name = ToLower(file);
        const std::string folder = name.substr(0, name.rfind('/') + 1);
        if (!name.ends_with(".asset") || !folders.contains(folder) || lessons.contains(name.substr(0, name.size() - 6)))
            continue;
        if (const std::optional<Json> json = TextOf(source, file.substr(0, file.size() - 6));
            json && (*json)["type"].AsString() == "FUESettingsItem")
            faults.push_back(fmt::format("FUESettings.asset: settings lacks {}, a lesson beside those that it lists; "
                                         "it would never play",
                                         file.substr(0, file.size() - 6)));
    }
    return faults;
}
