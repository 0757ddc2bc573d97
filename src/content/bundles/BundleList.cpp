#include "player/StorageController.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "content/TextFiles.h"
#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/GeneralSettings.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/ConstantsNetwork.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int VersionsPerMajor = 100000;

int MajorVersion()
{
    return ResourceManager::GetGeneralSettings()->MajorBundleVersionInt();
}

std::string ListName()
{
    return Format(StorageController::BUNDLES_FILENAME, MajorVersion());
}

std::string ListPath()
{
    return DataFolder() + "/" + ListName();
}

/// The value is the version, or an object of the version and the size.
BundleParams ReadEntry(const std::string& name, const Json& value)
{
    if (value.AsInt() == 0 && !value.IsObject())
        throw Error("the bundle {} has no version", name);
    const int version = value.IsObject() ? value["v"].AsInt() : value.AsInt();
    return {.name = name,
            .fileName = fmt::format("{}v2-bundles/{}/gv{}/v{}/{}.bundle", ConstantsNetwork::GetBaseURL(),
                                    ConstantsNetwork::GetBundleType(), MajorVersion(), version, name),
            .version = version,
            .filesize = value["fs"].AsInt(),
            .fullVersion = StorageController::GetFullBundleVersion(version)};
}

/// Nothing for a text that is not a bundle list.
std::optional<std::vector<BundleParams>> ParseList(std::string_view text, const std::string& source)
{
    try {
        const Json list = Json::Parse(text, source);
        if (!list["data"].IsObject())
            throw Error("it has no data");
        std::vector<BundleParams> bundles;
        for (const auto& [name, value] : list["data"].Members()) {
            if (Files::IsPlainName(name) && !Contains(name, ".."))
                bundles.push_back(ReadEntry(name, value));
            else
                LogError("The bundle name {} would lead to another address", name);
        }
        return bundles;
    } catch (const std::runtime_error& failure) {
        const std::string_view problem = failure.what();
        Log("Exception reading bundles json {}{}", problem.starts_with(source) ? "" : source + ": ", problem);
        return {};
    }
}

/// A player who is past the built-in levels cannot do with the built-in list.
bool NeedsServersList()
{
    const auto save = GlobalStorageController::Instance().LocalStorage.GetLocalSaves();
    const std::vector<int>& thresholds = ResourceManager::GetGeneralSettings()->AbLevels;
    return save && !thresholds.empty() && save->progressData.MaxMatch3Level >= thresholds.front();
}

/// The list's text and the file that it came from.
std::optional<std::pair<std::string, std::string>> ListText()
{
    if (Files::Exists(ListPath()))
        return std::pair(Files::Read(ListPath()).value_or(""), ListPath());
    if (const auto builtIn =
            NeedsServersList() ? nullptr : ResourceManager::GetBundlesJsonData(Files::StemOf(ListName())))
        return std::pair(builtIn->text, TextFileName(*builtIn, "json", ListName()));
    if (const auto screen =
            UIMainController::Instance()->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN))
        screen->StartProgress();
    return {};
}

} // namespace

int StorageController::GetFullBundleVersion(int version)
{
    return static_cast<int>(version + int64_t(MajorVersion()) * VersionsPerMajor);
}

bool StorageController::ReadBundlesJson()
{
    const auto text = ListText();
    const auto bundles = text ? ParseList(text->first, text->second) : std::nullopt;
    if (!bundles)
        return false;
    const auto loader = AssetBundlesLoader::CreateInstance(true);
    loader->ClearBundleParams();
    for (const BundleParams& bundle : *bundles)
        loader->AddBundleParams(bundle);
    return !bundles->empty();
}

bool StorageController::ProcessBundleList(const std::string& bytes)
{
    if (const auto bundles = ParseList(bytes, "the server's bundle list"); !bundles || bundles->empty())
        return false;

    const bool hadList = Files::Exists(ListPath());
    Log("dataVersionPath {} Caching.CleanCache();", hadList ? "存在 不清理" : "不存在 需清理");
    if (!ReadBundlesJson() || !hadList) {
        Log("ReadBundlesJson 返回 false   清理本地缓存");
        DownloadCache::Clear();
    }
    if (!Files::Write(ListPath(), bytes)) {
        UIMainController::Instance()
            ->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION)
            ->OpenPopupDiskFullTooltip({});
        return false;
    }
    return ReadBundlesJson();
}
