#pragma once

#include "content/Loaded.h"

class AdvertisementSettings;
class AllGiftsPacks;
class AnalyticsSettings;
class AudioContainer;
class BagItemResource;
class BoostersSettings;
class CurrencySettings;
class DailyDealsShopSettings;
class DialogueResource;
class FUESettings;
class FueMatch3Storage;
class GameSettings;
class GeneralSettings;
class LanguageIconSettings;
class LocationBuildingsCloudSettings;
class Mails;
class Match3Settings;
class PopupsPrefabSettings;
class QuestsDatabase;
class RobotLevelScoreSettings;
class RobotSettings;
class ScreenshotBotSettings;
namespace Match3Engine {
class TaskDataBase;
}
class TooltipDatabase;
class TrainingSettings;
class TurnplateSetting;

namespace engine {
class Material;
}
namespace Match3Engine {
class ChipIndexDataBase;
}

// A getter is a template so that only its callers need the feature's header.
#define RESOURCE_GETTER(Getter, Type, path)                                                                            \
    template <class T = Type>                                                                                          \
    static engine::Asset<T> Getter()                                                                                   \
    {                                                                                                                  \
        return GetResource<T>(path);                                                                                   \
    }
// The same for settings that the game ships and cannot do without.
#define REQUIRED_GETTER(Getter, Type, path)                                                                            \
    template <class T = Type>                                                                                          \
    static engine::Asset<T> Getter()                                                                                   \
    {                                                                                                                  \
        return RequireSettings<T>(GetResource<T>(path), path);                                                         \
    }

/// The way to the built-in resources and the settings assets. What is missing, or of another type, is empty.
class ResourceManager {
public:
    /// The built-in resource at `path`, or at "path/name". A file of several assets serves as a folder of them.
    template <class T>
    static Loaded<T> GetResource(const std::string& path, const std::string& name = "")
    {
        return Loading<T>::From(GetResource(Loading<T>::Kind(), name.empty() ? path : path + "/" + name));
    }
    static engine::Asset<engine::Resource> GetResource(const engine::AssetKind& kind, const std::string& path);

    /// The asset that "AssetReferences/reference" stands for; throws when that is no `T`.
    template <class T>
    static Loaded<T> GetAssetByReference(const std::string& reference)
    {
        const auto asset = GetReferencedAsset(reference);
        const Loaded<T> typed = Loading<T>::From(asset);
        if (asset && !typed)
            throw engine::Error("the asset reference {} is of another type", reference);
        return typed;
    }

    /// A settings asset that the game cannot do without: when it is missing, empty or damaged, an error that names
    /// its file, "path.asset", in place of an empty asset that would crash the first caller to use it.
    template <class T>
    static engine::Asset<T> RequireSettings(engine::Asset<T> asset, std::string_view path)
    {
        if (!asset)
            FailForSettings(path);
        return asset;
    }
    [[noreturn]] static void FailForSettings(std::string_view path);

    /// Always the built-in ones.
    static engine::Asset<GeneralSettings> GetGeneralSettings();

    // These prefer the bundle "settings" once it is loaded.
    static engine::Asset<GameSettings> GetGameSettings();
    static engine::Asset<engine::TextAsset> GetProductData();
    /// The names of the product data that `GetProductData` reads on each distribution channel: each must ship, or the
    /// bank of that channel has nothing to sell.
    static std::vector<std::string> ProductDataNames();
    static engine::Asset<engine::TextAsset> GetSpecialOffersData();
    static engine::Ref<engine::SceneObject> GetNavigationPoints();

    static engine::Asset<engine::Material> GetFontMaterials(const std::string& matName);
    static engine::Asset<engine::TextAsset> GetLanguageFile(const std::string& path);
    static engine::Asset<engine::TextAsset> GetBundlesJsonData(const std::string& asset);
    /// A new copy of a template of "RewardPrefabs"; throws when there is none of that name.
    static engine::Ref<engine::SceneObject> GetRewardObject(const std::string& name);

    RESOURCE_GETTER(GetAudioContainer, AudioContainer, "AudioContainer")
    RESOURCE_GETTER(GetTurnplateSettings, TurnplateSetting, "TurnplateSetting")
    RESOURCE_GETTER(GetDailyDealsShopSettings, DailyDealsShopSettings, "DailyDealsShopSettings")
    RESOURCE_GETTER(GetRobotLevelScoreSettings, RobotLevelScoreSettings, "RobotLevelScoreSettings")
    RESOURCE_GETTER(GetRobotSettings, RobotSettings, "RobotSettings")
    REQUIRED_GETTER(GetCurrencySettings, CurrencySettings, "CurrencySettings")
    REQUIRED_GETTER(GetBoosterSettings, BoostersSettings, "BoosterSettings")
    REQUIRED_GETTER(GetLocationBuildingCloudSettings, LocationBuildingsCloudSettings, "LocationBuildingCloudSettings")
    REQUIRED_GETTER(GetMatch3Settings, Match3Settings, "Match3Settings")
    RESOURCE_GETTER(GetAdvertisementSettings, AdvertisementSettings, "AdvertisementSettings")
    REQUIRED_GETTER(GetAllGiftsPack, AllGiftsPacks, "AllGiftsPacks")
    RESOURCE_GETTER(GetAllMails, Mails, "Mails")
    RESOURCE_GETTER(GetTooltips, TooltipDatabase, "Tooltips")
    REQUIRED_GETTER(GetTrainingSettings, TrainingSettings, "TrainingSettings")
    REQUIRED_GETTER(GetScreenshotBotSettings, ScreenshotBotSettings, "ScreenshotBotSettings")
    REQUIRED_GETTER(GetLanguageIconSettings, LanguageIconSettings, "Languages/LanguageIconSettings")
    REQUIRED_GETTER(GetPopupPrefabIndexSettings, PopupsPrefabSettings, "PopupsPrefabSettings")
    REQUIRED_GETTER(GetFUESettings, FUESettings, "FUESettings")
    REQUIRED_GETTER(GetGameFueStorage, FueMatch3Storage, "GameFUESettings")
    REQUIRED_GETTER(GetTaskSettings, Match3Engine::TaskDataBase, "Match3/TaskDataBase")
    REQUIRED_GETTER(GetDialogueResource, DialogueResource, "Match3/DialogueResource")
    REQUIRED_GETTER(GetChipIndexSettings, Match3Engine::ChipIndexDataBase, "Match3/ChipIndexDataBase")
    REQUIRED_GETTER(GetBagItemSettings, BagItemResource, "Match3/BagItemResource")
    RESOURCE_GETTER(GetAnalyticsSettings, AnalyticsSettings, "AnalyticsSettings")
    REQUIRED_GETTER(GetQuestDatabase, QuestsDatabase, "QuestsDatabase")

    /// Makes the next request for each resource load it again.
    static void ClearCache();

private:
    static engine::Asset<engine::Resource> GetReferencedAsset(const std::string& reference);
};

#undef RESOURCE_GETTER
#undef REQUIRED_GETTER
