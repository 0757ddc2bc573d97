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

    /// Always the built-in ones.
    static engine::Asset<GeneralSettings> GetGeneralSettings();

    // These prefer the bundle "settings" once it is loaded.
    static engine::Asset<GameSettings> GetGameSettings();
    static engine::Asset<engine::TextAsset> GetProductData();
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
    RESOURCE_GETTER(GetCurrencySettings, CurrencySettings, "CurrencySettings")
    RESOURCE_GETTER(GetBoosterSettings, BoostersSettings, "BoosterSettings")
    RESOURCE_GETTER(GetLocationBuildingCloudSettings, LocationBuildingsCloudSettings, "LocationBuildingCloudSettings")
    RESOURCE_GETTER(GetMatch3Settings, Match3Settings, "Match3Settings")
    RESOURCE_GETTER(GetAdvertisementSettings, AdvertisementSettings, "AdvertisementSettings")
    RESOURCE_GETTER(GetAllGiftsPack, AllGiftsPacks, "AllGiftsPacks")
    RESOURCE_GETTER(GetAllMails, Mails, "Mails")
    RESOURCE_GETTER(GetTooltips, TooltipDatabase, "Tooltips")
    RESOURCE_GETTER(GetTrainingSettings, TrainingSettings, "TrainingSettings")
    RESOURCE_GETTER(GetScreenshotBotSettings, ScreenshotBotSettings, "ScreenshotBotSettings")
    RESOURCE_GETTER(GetLanguageIconSettings, LanguageIconSettings, "Languages/LanguageIconSettings")
    RESOURCE_GETTER(GetPopupPrefabIndexSettings, PopupsPrefabSettings, "PopupsPrefabSettings")
    RESOURCE_GETTER(GetFUESettings, FUESettings, "FUESettings")
    RESOURCE_GETTER(GetGameFueStorage, FueMatch3Storage, "GameFUESettings")
    RESOURCE_GETTER(GetTaskSettings, Match3Engine::TaskDataBase, "Match3/TaskDataBase")
    RESOURCE_GETTER(GetDialogueResource, DialogueResource, "Match3/DialogueResource")
    RESOURCE_GETTER(GetChipIndexSettings, Match3Engine::ChipIndexDataBase, "Match3/ChipIndexDataBase")
    RESOURCE_GETTER(GetBagItemSettings, BagItemResource, "Match3/BagItemResource")
    RESOURCE_GETTER(GetAnalyticsSettings, AnalyticsSettings, "AnalyticsSettings")
    RESOURCE_GETTER(GetQuestDatabase, QuestsDatabase, "QuestsDatabase")

    /// Makes the next request for each resource load it again.
    static void ClearCache();

private:
    static engine::Asset<engine::Resource> GetReferencedAsset(const std::string& reference);
};

#undef RESOURCE_GETTER
