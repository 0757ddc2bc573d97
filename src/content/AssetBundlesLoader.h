/*
 * Finds game assets in loaded bundles and, for many kinds, turns to the built-in copies of
 * `ResourceManager` when the bundle is not to be used. The static getters first ask `Serving` or
 * `Holding` for a loader and work without one when that comes back empty. The non-static ones read
 * straight from the loader they are called on, with no fallback of their own. Typed getters
 * describe `T` through `Loading<T>`, so a shared untyped search can serve them and its result is
 * cast at the end. Paths inside a bundle are full project paths with an extension, while built-in
 * paths start below "Assets/Resources" and have none.
 */
#pragma once

#include "content/ResourceManager.h"
#include "content/bundles/BundleLoader.h"
#include "core/MonoSingleton.h"
#include "ui/windows/AskedBy.h"

class AdmobAdSettings;
class AdvertisementSettings;
class AllGiftsPacks;
class AllScrapsGiftsPacks;
class AreaSettings;
class BusinessSettings;
class DailyBonusSettings;
class DailyQuestPresetSettings;
class EventPackSettings;
class IStagesContainer;
class LevelBoostersSettingsPack;
class MapTipsSettings;
class NPCPresetSettings;
class OpenGraphSharingSettings;
class QuestsDatabase;
class QuickBotLevelsSettings;
class SharingSettings;
class ShopPacksStorage;
class SpecialEventSettings;
class TooltipDatabase;
class TrainingSettings;
class ZephyPassPressSettings;

namespace BuildingSettingsSpace {
class BuildingsSettings;
}

namespace engine {
class Font;
class Sprite;
} // namespace engine

// A getter is a template so that only its callers need the feature's header.
#define SETTINGS_GETTER(Getter, Type)                                                                                  \
    template <class T = Type>                                                                                          \
    static Asset<T> Getter(const std::string& path, const std::string& assetName)                                      \
    {                                                                                                                  \
        engine::Log(#Getter " path = {} assetName = {}", path, assetName);                                             \
        return GetSettingsFromSettingsBundles<T>(path, assetName);                                                     \
    }

/// The game's bundle loader. Its getters know in which bundle each sort of asset lies, and which built-in copy stands
/// in while that bundle, or the loader, is not there. What is missing is empty; a `path` may be "".
class AssetBundlesLoader : public MonoSingleton<AssetBundlesLoader>, public BundleLoader {
public:
    AssetBundlesLoader();

    void Init() override;

    /// With the name of a bundle that has just been loaded.
    Event<const std::string&> OnAssetBundleLoad;

    // Settings: from the bundle "settings", or else from "SettingsBundles".

    template <class T = engine::Resource>
    static Asset<T> GetSettingsFromSettingsBundles(const std::string& path, const std::string& assetName)
    {
        // The search works on an untyped `Resource`, and `From` casts the result back to `T`. An
        // asset of another type therefore comes out as empty, just like a missing one, and callers
        // must check for it. The extension is fixed to "asset", so text files need a getter of
        // their own.
        return Loading<T>::From(FindSettings(Loading<T>::Kind(), path, assetName, "asset"));
    }
    static Asset<engine::TextAsset> GetSettingsXMLAsset(const std::string& path, const std::string& assetName);
    static Asset<BoostersSettings> GetBoosterSettings(const std::string& path, const std::string& assetName);
    static Asset<AllScrapsGiftsPacks> GetAllScrapsGiftsPacksAsset(const std::string& path,
                                                                  const std::string& assetName);

    // These getters differ only in their default type and in the name they log; the search is the
    // same for all of them. `GetLevelBoosterSettingsPack` and `GetLevelBoostersSettings` thus
    // return the same asset for the same arguments. A caller may name another `T`, as the getters
    // below do with `GetScriptableObject<T>`.
    SETTINGS_GETTER(GetActionAsset, IStagesContainer)
    SETTINGS_GETTER(GetEventPackSettingsAsset, EventPackSettings)
    SETTINGS_GETTER(GetBusinessPackSettingsAsset, BusinessSettings)
    SETTINGS_GETTER(GetDailyQuestPresetSettingsAsset, DailyQuestPresetSettings)
    SETTINGS_GETTER(GetAreaDataAsset, AreaSettings)
    SETTINGS_GETTER(GetZephyPassDataAsset, ZephyPassPressSettings)
    SETTINGS_GETTER(GetAdvertisementSettingsAsset, AdvertisementSettings)
    SETTINGS_GETTER(GetAllGiftsPacksAsset, AllGiftsPacks)
    SETTINGS_GETTER(GetTooltipsAsset, TooltipDatabase)
    SETTINGS_GETTER(GetLevelBoosterSettingsPack, LevelBoostersSettingsPack)
    SETTINGS_GETTER(GetLevelBoostersSettings, LevelBoostersSettingsPack)
    SETTINGS_GETTER(GetQuestsDatabase, QuestsDatabase)
    SETTINGS_GETTER(GetBuildingSettings, BuildingSettingsSpace::BuildingsSettings)
    SETTINGS_GETTER(GetShopSettings, ShopPacksStorage)
    SETTINGS_GETTER(GetTrainingSettings, TrainingSettings)
    SETTINGS_GETTER(GetSharingSettings, SharingSettings)
    SETTINGS_GETTER(GetOGSharingSettings, OpenGraphSharingSettings)
    SETTINGS_GETTER(GetDailyBonusSettings, DailyBonusSettings)
    SETTINGS_GETTER(GetScriptableObject, engine::Resource)

    template <class T = AdmobAdSettings>
    static Asset<T> GetAdmobSettingsAsset(const std::string& path, const std::string& assetName)
    {
        // The state of the bundle is asked for here only to log it. The search in the next line
        // decides for itself where to look.
        engine::Log("GetAdmobSettingsAsset settings {}", Serving("settings") ? "loaded" : "not loaded");
        return GetScriptableObject<T>(path, assetName);
    }
    template <class T = engine::Resource>
    static Asset<T> GetPasserDataBase(const std::string& assetName)
    {
        // The folder is fixed, so callers give just the name of the asset inside "PassersData".
        return GetScriptableObject<T>("PassersData", assetName);
    }
    template <class T = SpecialEventSettings>
    static Asset<T> GetSpecialEventsSettings()
    {
        // The empty path means that the asset lies directly in the settings folder, not in a
        // subfolder.
        return GetScriptableObject<T>("", "SpecialEventsSettings");
    }
    /// Falls back on the built-in copy even when the bundle is there.
    template <class T = FUESettings>
    static Asset<T> GetFUESettings(const std::string& /*path*/ = "", const std::string& /*assetName*/ = "")
    {
        // Both arguments are ignored, because there is one such asset and its name is fixed. They
        // only let this getter be called like its neighbours.
        const auto loader = Serving("settings");
        const Asset<T> bundled = loader ? loader->GetBundleAsset<T>("settings", "FUESettings.asset") : nullptr;
        // The built-in getter is a required one: it throws when its copy is missing too. The
        // result is therefore never empty, unlike that of the other settings getters here.
        return bundled ? bundled : ResourceManager::GetFUESettings<T>();
    }

    // Always built in.

    template <class T = NPCPresetSettings>
    static Asset<T> GetNPCPresetSettingsAsset(const std::string& path, const std::string& assetName)
    {
        engine::Log("GetNPCPresetSettingsAsset 取本地配置");
        // No extension is added, since built-in resources are looked up without one.
        // `GetNPCSettingsAsset` below builds the matching path for a bundle, with the extension
        // and the project folders in front.
        return ResourceManager::GetResource<T>(JoinPath("NPCBundles", path, assetName));
    }
    template <class T = MapTipsSettings>
    static Asset<T> GetMapTipsSettings()
    {
        // A bare name is enough: `ResourceManager` tries it as it stands, and then again under
        // "SettingsBundles/".
        return ResourceManager::GetResource<T>("MapTipsSettings");
    }
    template <class T = QuickBotLevelsSettings>
    static Asset<T> GetQuickBotLevelsSettings()
    {
        return ResourceManager::GetResource<T>("SettingsBundles/QuickBotLevelsSettings");
    }

    // From other bundles, or else built in.

    static Asset<AudioContainer> GetAudioContainer(const std::string& assetName);
    static Ref<SceneObject> GetBundleUIAssetByName(const std::string& name);
    static Ref<SceneObject> GetNotificationElementPrefab(const std::string& name);
    // With path "Chips", name "Red" and extension "prefab", the bundle is asked for
    // "Assets/Resources/Prefabs/ResBundles/Chips/Red.prefab", and the built-in resources for
    // "Prefabs/ResBundles/Chips/Red". An asset that may come from either place must keep the same
    // folder and name in both.
    template <class T>
    static Loaded<T> GetResourceAsset(const std::string& bundleName, const std::string& path,
                                      const std::string& assetName, const std::string& extension,
                                      bool useAssetsCache = true)
    {
        // Once the bundle is served, its answer is final: an asset that it lacks comes back empty,
        // even if a built-in copy exists.
        if (const auto loader = Serving(bundleName)) {
            const std::string fullPath =
                JoinPath("Assets/Resources/Prefabs/ResBundles", path, assetName + "." + extension);
            return loader->GetBundleAsset<T>(bundleName, fullPath, useAssetsCache);
        }
        // `extension` and `useAssetsCache` have no effect on this branch, as `ResourceManager`
        // keeps every built-in resource that it has loaded in its own cache.
        return ResourceManager::GetResource<T>(JoinPath("Prefabs/ResBundles", path, assetName));
    }

    // From bundles only.

    static Ref<SceneObject> GetBundleNPCPrefab(const std::string& name);
    /// The template of a window from the UI bundle, or empty. One whose file is damaged is logged, and the player who
    /// asked for it is told that something went wrong, each time they ask.
    static Ref<SceneObject> GetBundleUIPrefab(const std::string& name, AskedBy asker);
    Asset<engine::Sprite> GetSpriteAsset(const std::string& path);
    // Despite the name this returns a sprite, found in the same way as by `GetSpriteAsset`.
    Asset<engine::Sprite> GetTextureAsset(const std::string& path) { return GetSpriteAsset(path); }
    template <class T>
    static Loaded<T> GetAdditionResourceAsset(const std::string& bundleName, const std::string& fullpath,
                                              bool useAssetsCache = true)
    {
        // `Holding` and not `Serving`: these assets have no built-in copy here, so the wish for
        // built-in resources must not hide the bundle. `fullpath` goes to the bundle unchanged, so
        // it has to carry the project folders and the extension.
        if (const auto loader = Holding(bundleName))
            return loader->GetBundleAsset<T>(bundleName, fullpath, useAssetsCache);
        // This only logs. No download starts here, so the empty result is the caller's one sign
        // that the bundle is not loaded.
        engine::Log("本地无此资源，需弹出界面提示下载该资源");
        return {};
    }
    // Call this on a loader obtained from `Holding` or `Serving`, which have checked that the
    // bundle is loaded. An empty path with the name "GameSettings" and the extension "asset" gives
    // "Assets/Resources/SettingsBundles/GameSettings.asset".
    template <class T>
    Loaded<T> GetSettingsAsset(const std::string& bundleName, const std::string& path, const std::string& assetName,
                               const std::string& extension)
    {
        return GetBundleAsset<T>(bundleName, JoinPath(SettingsFolder, path, assetName + "." + extension));
    }
    template <class T>
    Loaded<T> GetNPCSettingsAsset(const std::string& bundleName, const std::string& path, const std::string& assetName,
                                  const std::string& extension)
    {
        const std::string fullPath = JoinPath("Assets/Resources/NPCBundles", path, assetName + "." + extension);
        engine::Log("ABLoader :: GetNPCSettingsAsset<T> ::fullPath = {}", fullPath);
        return GetBundleAsset<T>(bundleName, fullPath);
    }
    template <class T>
    Loaded<T> GetLocationAtlasAsset(const std::string& bundleName, const std::string& assetName)
    {
        // The variant folder is asked for at each call, so the same asset name can lead to
        // different files. It comes from the loader object, which is why this getter is not
        // static.
        return GetBundleAsset<T>(bundleName,
                                 JoinPath("Assets/Art/Locations/Atlases", VariantFolder(), assetName + ".asset"));
    }
    Asset<engine::Material> GetLocationAsset(const std::string& bundleName, const std::string& assetName,
                                             const std::string& assetPath);

    // From the bundle of a language. English is built in, and its texts don't come this way.

    static Asset<engine::TextAsset> GetTextAssetLan(const std::string& bundleName, const std::string& assetName);
    template <class T = engine::Resource>
    static Asset<T> GetScriptableObjectByAssetName(const std::string& assetName)
    {
        // "lang_en/Settings" is the built-in folder for English, which has no bundle to search.
        // The last argument is the text for a miss.
        return Loading<T>::From(FindInLanguage(Loading<T>::Kind(), "lang_en/Settings", assetName,
                                               "return null when loading font asset settings"));
    }
    static Asset<engine::Font> GetFontAssetFromBundle(const std::string& assetName);

    /// The loader, if it exists and has that bundle loaded.
    static Ref<AssetBundlesLoader> Holding(const std::string& bundleName);
    /// `Holding`, unless the settings ask for built-in resources.
    static Ref<AssetBundlesLoader> Serving(const std::string& bundleName);

private:
    // The folder as it is named inside a bundle. The built-in copies of the same files are found
    // under "SettingsBundles" alone.
    static constexpr char SettingsFolder[] = "Assets/Resources/SettingsBundles";

    // The middle part is the one that may be empty, as callers pass their optional `path` there.
    static std::string JoinPath(const std::string& root, const std::string& folder, const std::string& name);
    // Not a template: `kind` carries what the search must know about `T`, so the body can stay out
    // of this header. The caller has to cast the result, as `GetSettingsFromSettingsBundles` does.
    static Asset<engine::Resource> FindSettings(const engine::AssetKind& kind, const std::string& path,
                                                const std::string& assetName, const std::string& extension);
    static Asset<engine::Resource> FindInLanguage(const engine::AssetKind& kind, const std::string& englishFolder,
                                                  const std::string& assetName, const char* missMessage);
    std::string VariantFolder() const;
    // Passes the hook of `BundleLoader` on to the public event, so that other code can learn of a
    // new bundle without deriving from the loader.
    void OnBundleLoaded(const std::string& bundleName) override { OnAssetBundleLoad.Raise(bundleName); }
};

#undef SETTINGS_GETTER
