/*
 * Finds settings, sounds, prefabs, sprites, materials, texts and fonts in loaded asset bundles or
 * among the built-in resources. Holding gives the loader if a bundle is loaded, and Serving also
 * requires that local resources are not switched on. Where Serving gives null, the getters turn to
 * the built-in copy, except for window prefabs, which come back empty. Texts and fonts of a
 * language depend on that language's own bundle and go through Holding.
 */
#include "content/AssetBundlesLoader.h"

#include "audio/AudioContainer.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Font.h"
#include "game/settings/GeneralSettings.h"
#include "player/boosters/BoostersSettings.h"
#include "player/gifts/AllGiftsPacks.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace KelpConstants;

ENGINE_TYPE(AssetBundlesLoader, Component);

namespace {

// At file scope, so it already exists when the component's base class is constructed; a member
// would not.
BundleLoader::Registry loadedBundles;

// A bundle in use decides alone: if it gives nothing for the name, the built-in folder is not
// tried here.
template <class T>
Loaded<T> ByNameOrBuiltIn(const std::string& bundleName, const std::string& folder, const std::string& name)
{
    if (const auto loader = AssetBundlesLoader::Serving(bundleName))
        return loader->GetBundleAssetByName<T>(bundleName, name);
    return ResourceManager::GetResource<T>(folder, name);
}

/// The error and every error it was raised for, outermost first.
std::string FullMessage(const std::exception& error)
{
    std::string text = error.what();
    try {
        // Does nothing when no cause is nested, which ends the recursion. A raised for B raised
        // for C reads "A: B: C"; a cause that is no std::exception is left out.
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        text += ": " + FullMessage(cause);
    } catch (...) {
    }
    return text;
}

} // namespace

AssetBundlesLoader::AssetBundlesLoader() : BundleLoader(*this, loadedBundles) {}

void AssetBundlesLoader::Init()
{
    InitLoader();
}

// Tests only that the manager exists and the bundle is loaded; the local resources switch plays no
// part, unlike in Serving.
Ref<AssetBundlesLoader> AssetBundlesLoader::Holding(const std::string& bundleName)
{
    return HasInstance() && Instance()->IsAssetBundleLoaded(bundleName) ? Instance() : nullptr;
}

Ref<AssetBundlesLoader> AssetBundlesLoader::Serving(const std::string& bundleName)
{
    return ResourceManager::GetGeneralSettings()->UseLocalResources() ? nullptr : Holding(bundleName);
}

// An empty folder adds no second slash: "root", "" and "name" give "root/name", while the folder
// "a" gives "root/a/name".
std::string AssetBundlesLoader::JoinPath(const std::string& root, const std::string& folder, const std::string& name)
{
    return root + "/" + (folder.empty() ? name : folder + "/" + name);
}

Asset<Resource> AssetBundlesLoader::FindSettings(const AssetKind& kind, const std::string& path,
                                                 const std::string& assetName, const std::string& extension)
{
    if (const auto loader = Serving(COMMON_SETTINGS_BUNDLE_NAME)) {
        // The bundle is searched by full path with the extension, the built-in resources by a path
        // without one.
        const std::string fullPath = JoinPath(SettingsFolder, path, assetName + "." + extension);
        return loader->ReadAsset(kind, COMMON_SETTINGS_BUNDLE_NAME, fullPath, Lookup::ByPath, true);
    }
    return ResourceManager::GetResource(kind, JoinPath("SettingsBundles", path, assetName));
}

Asset<TextAsset> AssetBundlesLoader::GetSettingsXMLAsset(const std::string& path, const std::string& assetName)
{
    Log("GetSettingsXMLAsset path = {} assetName = {}", path, assetName);
    if (!Serving(COMMON_SETTINGS_BUNDLE_NAME)) {
        // By its extension: a settings asset of the same name ("Mails" beside "mails") is no XML file.
        return Loading<TextAsset>::From(ResourceManager::GetResource(
            AssetKind::Of<TextAsset>(), JoinPath("SettingsBundles", path, assetName + "." + FILE_EXTENSION_XML)));
    }
    return Loading<TextAsset>::From(FindSettings(AssetKind::Of<TextAsset>(), path, assetName, FILE_EXTENSION_XML));
}

Asset<BoostersSettings> AssetBundlesLoader::GetBoosterSettings(const std::string& path, const std::string& assetName)
{
    return GetSettingsFromSettingsBundles<BoostersSettings>(path, assetName);
}

Asset<AllScrapsGiftsPacks> AssetBundlesLoader::GetAllScrapsGiftsPacksAsset(const std::string& path,
                                                                           const std::string& assetName)
{
    Log("GetAllScrapsGiftsPacksAsset {}", Serving(COMMON_SETTINGS_BUNDLE_NAME) ? "取ab包配置" : "取本地配置");
    return GetScriptableObject<AllScrapsGiftsPacks>(path, assetName);
}

Asset<AudioContainer> AssetBundlesLoader::GetAudioContainer(const std::string& assetName)
{
    return ByNameOrBuiltIn<AudioContainer>(AUDIO_BUNDLE_NAME, "BundleAudio", assetName);
}

Ref<SceneObject> AssetBundlesLoader::GetBundleUIAssetByName(const std::string& name)
{
    return ByNameOrBuiltIn<SceneObject>(COMMON_UI_BUNDLE_NAME, "BundleUI/Goods", name);
}

Ref<SceneObject> AssetBundlesLoader::GetNotificationElementPrefab(const std::string& name)
{
    return ByNameOrBuiltIn<SceneObject>(COMMON_UI_BUNDLE_NAME, "BundleUI/SpecialOffer", name);
}

Ref<SceneObject> AssetBundlesLoader::GetBundleNPCPrefab(const std::string& name)
{
    constexpr char Bundle[] = "npcspine";
    // Holding and not Serving: there is no built-in copy to turn to here, so a loaded bundle is
    // used even under local resources.
    const auto loader = Holding(Bundle);
    return loader ? loader->GetBundleAssetByName<SceneObject>(Bundle, name) : nullptr;
}

// An absent prefab is passed over quietly; a damaged one is logged and, if the player asked for
// it, also shown as a notice. Both return an empty Ref, as does a bundle not in use, so callers
// have to test the result.
Ref<SceneObject> AssetBundlesLoader::GetBundleUIPrefab(const std::string& name, AskedBy asker)
{
    const auto loader = Serving(COMMON_UI_BUNDLE_NAME);
    if (!loader) {
        Log("The UI bundle is not in use, so it cannot give {}", name);
        return {};
    }
    Log("Get________prefab 从ba包中加载");
    try {
        if (const Ref<SceneObject> prefab = loader->GetBundleAssetByName<SceneObject>(COMMON_UI_BUNDLE_NAME, name))
            return prefab;
        // A damaged file throws, or reports its fault, only the first time it is read.
        const std::string fault = loader->NamedAssetFault(COMMON_UI_BUNDLE_NAME, name);
        // No fault means that the prefab is simply absent, which is not reported.
        if (fault.empty())
            return {};
        LogError("The window {} of the bundle {} cannot be made: {}", name, COMMON_UI_BUNDLE_NAME, fault);
    } catch (const std::exception& error) {
        LogError("The window {} of the bundle {} cannot be made: {}", name, COMMON_UI_BUNDLE_NAME, FullMessage(error));
    }
    if (asker == AskedBy::Player && UIMainController::HasInstance())
        UIMainController::Instance()->ShowDamagedWindowNotice();
    return {};
}

Asset<Sprite> AssetBundlesLoader::GetSpriteAsset(const std::string& path)
{
    return GetBundleAsset<Sprite>("textures", path);
}

std::string AssetBundlesLoader::VariantFolder() const
{
    // An empty name makes JoinPath leave out the folder level.
    return GetAssetBundleVariant() == AssetBundlesVariant::GraphicsSD ? "SD" : "";
}

Asset<Material> AssetBundlesLoader::GetLocationAsset(const std::string& bundleName, const std::string& assetName,
                                                     const std::string& assetPath)
{
    // Both the bundle and the folder follow the variant: GraphicsSD takes the SD postfix and
    // assetPath/SD/name, other variants the HD postfix and assetPath/name.
    const bool small = GetAssetBundleVariant() == AssetBundlesVariant::GraphicsSD;
    return GetBundleAsset<Material>(bundleName + (small ? BUNDLES_POSTFIX_SD : BUNDLES_POSTFIX_HD),
                                    JoinPath(assetPath, VariantFolder(), assetName + "." + FILE_EXTENSION_MATERIAL));
}

Asset<TextAsset> AssetBundlesLoader::GetTextAssetLan(const std::string& bundleName, const std::string& assetName)
{
    // The built-in language is not read from a bundle, so null is the expected answer and is not
    // logged.
    if (bundleName == Language::BuiltInBundle)
        return {};
    if (const auto loader = Holding(bundleName))
        return loader->GetBundleAssetByName<TextAsset>(bundleName, assetName);
    Log("AssetBundlesLoader: GetTextAssetLan___Failed to load text asset {} from {}", assetName, bundleName);
    return {};
}

Asset<Resource> AssetBundlesLoader::FindInLanguage(const AssetKind& kind, const std::string& englishFolder,
                                                   const std::string& assetName, const char* missMessage)
{
    // The built-in language reads from englishFolder. Other languages need their bundle loaded and
    // get null until it is, with no English substitute.
    const std::string bundleName = Language::BundleOf(Language::CurrentLanguage());
    if (bundleName == Language::BuiltInBundle)
        return ResourceManager::GetResource(kind, englishFolder + "/" + assetName);
    const auto loader = Holding(bundleName);
    if (!loader)
        return {};
    Asset<Resource> asset = loader->ReadAsset(kind, bundleName, assetName, Lookup::ByName, true);
    // The message marks an asset that a loaded bundle did not give; a bundle that is not loaded
    // has already returned above without a log.
    if (!asset)
        Log("{}", missMessage);
    return asset;
}

Asset<Font> AssetBundlesLoader::GetFontAssetFromBundle(const std::string& assetName)
{
    // The search returns a plain Resource, so the kind passed in and the type given to Loading
    // have to agree.
    return Loading<Font>::From(FindInLanguage(AssetKind::Of<Font>(), "lang_en/Languages/TextStyle/Font", assetName,
                                              "return null when loading font asset from asset bundle"));
}
