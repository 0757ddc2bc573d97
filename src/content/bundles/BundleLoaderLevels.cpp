#include "content/bundles/BundleLoader.h"

#include "content/ResourceManager.h"
#include "core/KelpConstants.h"
#include "engine/data/Strings.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/records/LevelLoaderXML.h"

using namespace engine;
using namespace KelpConstants;
using Match3Engine::LevelDataXML;
using Match3Engine::LevelFileKind;

namespace {

constexpr char MainLevels[] = "leveldesign/MainLevels/";
constexpr char EventsBundle[] = "LevelEventsResources";
constexpr char MissingLevel[] = "092411.3 .. 关卡加载错误";

/// A refusal names the file that the document came from.
std::shared_ptr<LevelDataXML> Parse(const Asset<TextAsset>& document, const std::string& assetName, LevelFileKind kind)
{
    if (!document)
        return nullptr;
    const std::string fileName = (document->AssetPath().empty() ? assetName : document->AssetPath()) + ".xml";
    return Match3Engine::LevelLoaderXML::TryParseLevelDocument(document->text, fileName, kind);
}

} // namespace

Asset<TextAsset> BundleLoader::ReadLevelDesign(const std::string& path)
{
    if (IsAssetBundleLoaded(LEVEL_SETTINGS_BUNDLE_NAME))
        return GetBundleAsset<TextAsset>(LEVEL_SETTINGS_BUNDLE_NAME, PATH_TO_RESOURCES + path + ".xml");
    return ResourceManager::GetResource<TextAsset>(path);
}

std::shared_ptr<LevelDataXML> BundleLoader::GetMatch3LevelData(int levelNum, const std::string& assetName)
{
    Log("ABLoader :: GetMatch3LevelData  levelNum = {}  assetName = {}", levelNum, assetName);
    const auto settings = ResourceManager::GetGeneralSettings();
    if (!settings->AbLevels.empty() && levelNum <= settings->AbLevels.front()) {
        if (const auto shipped = ReadLevelDesign(MainLevels + assetName))
            return Parse(shipped, assetName, LevelFileKind::Level);
    }

    const std::string bundleName = ToLower(GetBundleResourceNameByLevel(levelNum));
    if (!IsAssetBundleLoaded(bundleName)) {
        if (!bundleName.empty() && GameController::HasInstance())
            GameController::Instance()->TryDownloadUnloadedBundles(bundleName);
        return {};
    }
    const std::string fullPath = std::string(PATH_TO_RESOURCES) + MainLevels + assetName + ".xml";
    Log("ABLoader :: GetMatch3LevelData  fullPath = {}  bundleName = {}", fullPath, bundleName);
    const auto document = GetBundleAsset<TextAsset>(bundleName, fullPath);
    if (!document)
        Log(MissingLevel);
    return Parse(document, assetName, LevelFileKind::Level);
}

std::shared_ptr<LevelDataXML> BundleLoader::GetMatch3LevelTPLData(int /*levelNum*/, const std::string& assetName)
{
    return Parse(ReadLevelDesign("leveldesign/MainTPLs/" + assetName), assetName, LevelFileKind::Template);
}

std::shared_ptr<LevelDataXML> BundleLoader::GetMatch3LevelDataForEvents(int levelNum, const std::string& assetName)
{
    Log("ABLoader :: GetMatch3LevelData  levelNum = {}  assetName = {}", levelNum, assetName);
    const auto document =
        IsAssetBundleLoaded(EventsBundle)
            ? GetBundleAsset<TextAsset>(EventsBundle, "Assets/LevelEventsResources/Levels/" + assetName + ".xml")
            : ResourceManager::GetResource<TextAsset>("leveldesign", assetName);
    Log("{}", document ? "092411.3 .. 准备加载它" : MissingLevel);
    return Parse(document, assetName, LevelFileKind::Level);
}

Asset<TextAsset> BundleLoader::GetMatch3TextData(const std::string& path, const std::string& assetName)
{
    Log("ABLoader :: GetMatch3TextData  path = {}  assetName = {}", path, assetName);
    return ReadLevelDesign(path.empty() ? assetName : path + "/" + assetName);
}

std::string BundleLoader::GetBundleResourceNameByLevel(int levelNum)
{
    const auto settings = ResourceManager::GetGeneralSettings();
    const auto& names = settings->AbBundleResourceNames;
    if (names.size() != settings->AbLevels.size()) {
        Log("ab配置文件错误！");
        return {};
    }
    for (size_t i = names.size(); i-- > 0;) {
        if (settings->AbLevels[i] < levelNum || i == 0)
            return names[i];
    }
    return {};
}
