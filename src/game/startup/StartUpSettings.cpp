#include "game/startup/StartUpSettings.h"

#include "core/ErrorReports.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "game/SceneLoader.h"
#include "game/startup/StartUpSettingFields.h"

using namespace engine;

namespace {

// From the program's start to the town, and on into the first level of a new player.
constexpr StartUpSetting Settings[] = {
    {"GeneralSettings"},
    {"DeploymentSettings"},
    // Every text is written in it, and without it windows would show none.
    {"fonts/default"},
    {"analytics/AppTrackerSettings", false},
    {"AnalyticsSettings", false},
    {"BundleAudio/AudioContainer", false},
    {"BundleAudio/AmbientAudioContainer", false},
    {"CurrencySettings"},
    {"FUESettings"},
    {"GameFUESettings"},
    {"lang_en/Languages/TextStyle/Font/Font_Cake SDF", false},
    {"LocationBuildingCloudSettings"},
    {"Match3Settings"},
    {"PopupsPrefabSettings"},
    {"NPCBundles/NPCPresetSettings"},
    {"SettingsBundles/AdvertisementSettings", false},
    {"SettingsBundles/AllGiftsPacks"},
    {"SettingsBundles/AreaSettings"},
    {"SettingsBundles/BoosterSettings"},
    {"SettingsBundles/BuildingsSettings"},
    {"SettingsBundles/ClanBadgeSettings"},
    {"SettingsBundles/DailyBonusSettings"},
    {"SettingsBundles/DailyQuestPresetSettings"},
    {"SettingsBundles/EventPackSettings"},
    {"SettingsBundles/Events/HalloweenFinish"},
    {"SettingsBundles/Events/HalloweenLantern"},
    {"SettingsBundles/Events/HalloweenStart"},
    {"SettingsBundles/Events/NewYearFinish"},
    {"SettingsBundles/Events/NewYearStart"},
    {"SettingsBundles/GameSettings"},
    {"SettingsBundles/LanguageCodeToBundleSettings"},
    {"SettingsBundles/LanguageCodeToFontAssetSettings", false},
    {"SettingsBundles/LevelBoostersSettingsPack"},
    {"SettingsBundles/LocalizationSettings"},
    {"SettingsBundles/OpenGraphSharingSettings", false},
    {"SettingsBundles/PassersData/Square"},
    {"SettingsBundles/QuestsDatabase"},
    {"SettingsBundles/SharingSettings", false},
    {"SettingsBundles/ShopSettings"},
    {"SettingsBundles/SpecialEventsSettings"},
    {"SettingsBundles/Tooltips", false},
    {"SettingsBundles/TrainingSettings"},
    // Nothing in the town can take a step without it.
    {"SettingsBundles/Waypoints/Square"},
    {"SettingsBundles/ZephyPassPresetSettings"},
    {"match3/BagItemResource"},
    {"match3/ChipIndexDataBase"},
    {"match3/DialogueResource"},
    {"match3/TaskDataBase"},
    {"match3/helper/QuestTargetIcons"},
};

constexpr char CannotGoOn[] = "the game cannot go on without these settings";

/// The fields of start-up settings that name further settings, which the start reads with them.
constexpr std::pair<std::string_view, std::string_view> ListingFields[] = {{"FUESettings", "settings"}};

/// The first fault that the loader reported in the file, maybe while it read another asset that refers to it; empty
/// when there is none. A value of the wrong kind is reported so, and its field keeps its default.
std::string ReadFault(std::string_view path, const std::vector<std::string>& reports)
{
    const std::string file = fmt::format("{}.asset", path);
    const auto report = std::ranges::find_if(reports, [&](const std::string& line) { return line.starts_with(file); });
    return report != reports.end() ? *report : std::string();
}

/// The first of the asset's own fields that its type requires and that it leaves empty, such as a font without faces.
std::string EmptyRequiredField(const Resource& asset)
{
    const TypeInfo* type = TypeInfo::Find(typeid(asset));
    if (!type)
        return {};
    for (const FieldInfo& field : type->Fields()) {
        bool empty = false;
        field.Inspect(dynamic_cast<const void*>(&asset), [&](const void* value) {
            empty = field.use == FieldUse::Required && field.type->isEmpty(value);
        });
        if (empty)
            return field.name;
    }
    return {};
}

/// What is wrong with the file, given what the loader has reported so far; empty when nothing is.
std::string Problem(AssetSource& source, std::string_view path, const std::vector<std::string>& reports)
{
    if (source.Load<Resource>(path))
        return {};
    // The loader reports a damaged file as an engine error that names the file and the fault.
    if (std::string report = ReadFault(path, reports); !report.empty())
        return report;
    const std::string file = fmt::format("{}.asset", path);
    const std::vector<std::string> files = source.FileNames();
    const bool there =
        std::ranges::any_of(files, [&](const std::string& name) { return EqualsIgnoreCase(name, file); });
    return fmt::format("{} is {}", file, there ? "damaged" : "missing");
}

} // namespace

std::span<const StartUpSetting> StartUpSettings()
{
    return Settings;
}

void RequireStartUpSettings()
{
    RequireStartUpSettings(Assets::BuiltIn());
    // The needed settings have been read by now: only a scene can be missing.
    if (const std::vector<std::string> missing = MissingStartUpFiles(Assets::BuiltIn()); !missing.empty())
        throw Error("{}", missing.front());
}

std::vector<std::string> MissingStartUpFiles(AssetSource& source)
{
    const std::vector<std::string> files = source.FileNames();
    const auto holds = [&](const auto& matches) { return std::ranges::any_of(files, matches); };
    std::vector<std::string> missing;
    for (const StartUpSetting& setting : Settings)
        if (const std::string file = fmt::format("{}.asset", setting.path);
            setting.needed && !holds([&](const std::string& name) { return EqualsIgnoreCase(name, file); }))
            missing.push_back(fmt::format("{} is missing; {}", file, CannotGoOn));
    // Scenes are found by their name, in any folder.
    for (const std::string_view scene : {SceneLoader::SplashFile, SceneLoader::Town, SceneLoader::Level})
        if (!holds([&](const std::string& name) {
                return name.ends_with(".scene") && EqualsIgnoreCase(Files::StemOf(name), scene);
            }))
            missing.push_back(fmt::format("the scene {} is missing; the game cannot go on without it", scene));
    return missing;
}

void RequireStartUpSettings(AssetSource& source)
{
    const ErrorReports reports;
    for (const StartUpSetting& setting : Settings) {
        const std::string problem = Problem(source, setting.path, reports.Lines());
        if (problem.empty()) {
            // Read as it is, a damaged field gets a default that the game may not be able to go on with.
            if (const std::string fault = ReadFault(setting.path, reports.Lines()); !fault.empty() && setting.needed)
                throw Error("{}; {}", fault, CannotGoOn);
            if (const std::vector<std::string> faults = EssentialFieldFaults(source, setting.path); !faults.empty())
                throw Error("{}; {}", faults.front(), CannotGoOn);
            // A null is no value of any field: the reader would give it a default, such as no levels to play or
            // hearts that come back at once, where the file meant to set one. Left out, a field keeps its default.
            for (const std::string& field : NullFields(source, setting.path)) {
                if (setting.needed)
                    throw Error("{}.asset: {} is null; {}", setting.path, field, CannotGoOn);
                LogWarning("{}.asset: {} is null; it keeps its default", setting.path, field);
            }
            // Read with the file, the lessons of the first levels play before anything could be mended.
            for (const auto& [path, field] : ListingFields)
                if (EqualsIgnoreCase(path, setting.path))
                    for (const std::string& listed : ListedSettings(source, setting.path, field)) {
                        if (const std::string fault = ReadFault(listed, reports.Lines()); !fault.empty())
                            throw Error("{}; {}", fault, CannotGoOn);
                        if (const std::vector<std::string> nulls = NullFields(source, listed); !nulls.empty())
                            throw Error("{}.asset: {} is null; {}", listed, nulls.front(), CannotGoOn);
                        if (const std::vector<std::string> faults = LessonFaults(source, listed); !faults.empty())
                            throw Error("{}; {}", faults.front(), CannotGoOn);
                    }
            if (EqualsIgnoreCase(setting.path, "FUESettings"))
                if (const std::vector<std::string> unlisted = UnlistedLessons(source); !unlisted.empty())
                    throw Error("{}; {}", unlisted.front(), CannotGoOn);
            if (const std::string field = EmptyRequiredField(*source.Load<Resource>(setting.path)); !field.empty()) {
                if (setting.needed)
                    throw Error("{}.asset: {} is required but empty; {}", setting.path, field, CannotGoOn);
                // As with a null: a font without faces writes in the default font.
                LogWarning("{}.asset: {} is required but empty; it keeps its default", setting.path, field);
            }
            continue;
        }
        if (setting.needed)
            throw Error("{}; {}", problem, CannotGoOn);
        // Loaded once, its failure is kept: those who ask for it later find nothing and do without.
        LogWarning("{}; the game goes on without these settings", problem);
    }
    if (const std::vector<std::string> missing = MissingLevelFiles(source); !missing.empty())
        throw Error("{}; the game cannot go on without its levels", missing.front());
    // The lessons' words are looked up in the texts, which the settings of the languages read above give.
    for (const std::string& lesson : ListedSettings(source, "FUESettings", "settings"))
        if (const std::vector<std::string> faults = LessonWordFaults(source, lesson); !faults.empty())
            throw Error("{}; {}", faults.front(), CannotGoOn);
}
