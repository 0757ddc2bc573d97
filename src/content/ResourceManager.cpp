/*
 * Loads the game's built-in resources and caches them by type and path, and chooses between bundle
 * and built-in copies for a few settings files. The typed getters end in the untyped
 * `GetResource`, which asks `LoadBuiltIn` on a cache miss. `SettingsFile` and `FromSettingsBundle`
 * try the settings bundle first, but differ in when they fall back. Missing assets come back
 * empty, except where the game cannot go on without them, and there an error is thrown.
 */
#include "content/ResourceManager.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/AssetReferenceSO.h"
#include "core/KelpConstants.h"
#include "engine/graphics/Material.h"
#include "game/app/AppUtils.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "server/ConstantsNetwork.h"

using namespace engine;
using namespace KelpConstants;

namespace {

/// The channel whose store sells products of its own, and the data of those products; every other channel sells the
/// common ones.
constexpr char OwnStoreChannel[] = "CP_QVX_GP_VN";
// Bare names: `SettingsFile` adds the folder, and for the bundle also the extension.
constexpr char OwnStoreProductData[] = "PellumarStoreProductsData";
constexpr char ProductData[] = "StoreProductsData";

// The type is part of the key because one path may be asked for as different types, each with its
// own result. The entries share ownership, so a resource stays in memory at least until
// `ClearCache`.
std::map<std::pair<std::type_index, std::string>, Asset<Resource>> _cache;

/// The bundle's copy if it has one, else the built-in one.
template <class T>
Asset<T> SettingsFile(const std::string& name, const std::string& extension)
{
    // `Serving` respects the setting that asks for built-in resources, while `FromSettingsBundle`
    // below uses `Holding` and so takes the bundle regardless.
    const auto loader = AssetBundlesLoader::Serving(COMMON_SETTINGS_BUNDLE_NAME);
    const Asset<T> bundled =
        loader ? loader->GetSettingsAsset<T>(COMMON_SETTINGS_BUNDLE_NAME, "", name, extension) : nullptr;
    return bundled ? bundled : ResourceManager::GetResource<T>("SettingsBundles", name);
}

/// The bundle's copy once the bundle is loaded, even if it has none.
template <class T>
Loaded<T> FromSettingsBundle(const std::string& path, const std::string& extension)
{
    // An empty result from the bundle is returned as it is, so a file dropped from the bundle is
    // not replaced by the older one that was shipped.
    if (const auto loader = AssetBundlesLoader::Holding(COMMON_SETTINGS_BUNDLE_NAME))
        return loader->GetBundleAsset<T>(COMMON_SETTINGS_BUNDLE_NAME, PATH_TO_RESOURCES + path + "." + extension);
    return ResourceManager::GetResource<T>(path);
}

// Tries the exact path, then one substitute. "GameSettings" becomes
// "SettingsBundles/GameSettings", and "Match3/TaskDataBase" becomes "Match3#TaskDataBase", the
// asset TaskDataBase inside the file Match3. A path that already has a '#' gets no second try.
// `path` is taken by value because it is edited here.
Asset<Resource> LoadBuiltIn(const AssetKind& kind, std::string path)
{
    if (Asset<Resource> resource = Assets::BuiltIn().Load(kind, path))
        return resource;
    const size_t lastSlash = path.rfind('/');
    if (path.find('#') != std::string::npos)
        return {};
    // Settings that are asked for both here and there are shipped once.
    if (lastSlash == std::string::npos)
        return Assets::BuiltIn().Load(kind, "SettingsBundles/" + path);
    // Only the last slash changes, so "a/b/c" turns into "a/b#c" and the folders before the file
    // stay intact.
    path[lastSlash] = '#';
    return Assets::BuiltIn().Load(kind, path);
}

} // namespace

Asset<Resource> ResourceManager::GetResource(const AssetKind& kind, const std::string& path)
{
    // The key holds the path as asked for, not the substitute under which the resource may have
    // been found, so a repeated request hits the cache at once.
    const std::pair key(std::type_index(kind.type), path);
    if (const auto cached = _cache.find(key); cached != _cache.end())
        return cached->second;
    const Asset<Resource> resource = LoadBuiltIn(kind, path);
    // Only successes are cached. A miss is searched for and logged again at each request, and can
    // succeed later.
    if (resource)
        _cache.emplace(key, resource);
    else
        Log("The built-in resource {} failed to load: it is missing, or its type is not set", path);
    return resource;
}

Asset<Resource> ResourceManager::GetReferencedAsset(const std::string& reference)
{
    // Two steps: the record is loaded by its name, and the asset it points to is returned. A
    // missing record and a record without an asset give the same log line and the same empty
    // result, which `GetAssetByReference` passes on without throwing.
    const auto record = GetResource<AssetReferenceSO>(AssetReferenceSO::Folder, reference);
    if (record && record->asset)
        return record->asset;
    Log("asset is null {}", reference);
    return {};
}

void ResourceManager::FailForSettings(std::string_view path)
{
    throw Error("{}.asset: the game cannot go on without these settings, which are missing, empty or damaged", path);
}

Asset<GeneralSettings> ResourceManager::GetGeneralSettings()
{
    return RequireSettings(GetResource<GeneralSettings>("GeneralSettings"), "GeneralSettings");
}

Asset<GameSettings> ResourceManager::GetGameSettings()
{
    // The error names the built-in file, since that is the last place searched: by then the
    // bundle, if served, had no usable copy either.
    return RequireSettings(SettingsFile<GameSettings>("GameSettings", FILE_EXTENSION_ASSET),
                           "SettingsBundles/GameSettings");
}

Asset<TextAsset> ResourceManager::GetProductData()
{
    // A channel added with product data of its own must also be added to `ProductDataNames`, which
    // lists the files for both outcomes of this test.
    const bool ownStore = AppUtils::GetCHN() == OwnStoreChannel;
    return SettingsFile<TextAsset>(ownStore ? OwnStoreProductData : ProductData, "txt");
}

std::vector<std::string> ResourceManager::ProductDataNames()
{
    return {ProductData, OwnStoreProductData};
}

Asset<TextAsset> ResourceManager::GetSpecialOffersData()
{
    return FromSettingsBundle<TextAsset>("SpecialOffers", "txt");
}

Ref<SceneObject> ResourceManager::GetNavigationPoints()
{
    Log("GetNavigationPoints 资源加载  Assets/Resources/{{0}}.prefab");
    return FromSettingsBundle<SceneObject>(PATH_TO_NAVIGATIONPATH, "prefab");
}

Asset<Material> ResourceManager::GetFontMaterials(const std::string& matName)
{
    return GetResource<Material>("lang_en/Languages/TextStyle/Material", matName);
}

Asset<TextAsset> ResourceManager::GetLanguageFile(const std::string& path)
{
    return GetResource<TextAsset>(path);
}

Asset<TextAsset> ResourceManager::GetBundlesJsonData(const std::string& asset)
{
    return GetResource<TextAsset>("BundlesJson/" + ConstantsNetwork::GetBundleType(), asset);
}

Ref<SceneObject> ResourceManager::GetRewardObject(const std::string& name)
{
    const auto source = GetResource<SceneObject>("RewardPrefabs", name);
    if (!source)
        throw Error("there is no reward template {}", name);
    // The template itself is shared through the cache, so callers get a copy that they can change
    // or destroy without affecting the next reward.
    return Instantiate(source);
}

void ResourceManager::ClearCache()
{
    // Both stores are emptied, since a reload goes through `Assets::BuiltIn()` as well. Assets
    // that callers still hold stay alive, so old and new copies can exist side by side.
    _cache.clear();
    Assets::BuiltIn().ForgetLoaded();
}
