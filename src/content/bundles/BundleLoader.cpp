#include "content/bundles/BundleLoader.h"

#include "analytics/AnalyticsController.h"
#include "content/ResourceManager.h"
#include "core/CoreExtensions.h"
#include "core/ErrorReports.h"
#include "core/EventHelper.h"
#include "engine/bundles/Bundle.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// A screen with a side of at most this many pixels gets the small art.
constexpr int LargestSmallSide = 900;
constexpr float SettleSeconds = 0.3f;
constexpr int NotFound = 404;

bool IsDebugMode()
{
    return ResourceManager::GetGeneralSettings()->DebugMode();
}

/// Tells when a transfer has made no progress for too long.
class StallGuard {
public:
    bool HasStalled(float progress)
    {
        elapsed += Time::UnscaledDelta();
        ++frames;
        if (elapsed < BundleLoader::CHECK_TIMEOUT_TIME)
            return false;
        if (progress <= mark && frames > BundleLoader::MIN_FRAME_COUNT)
            return true;
        mark = progress;
        elapsed = 0;
        frames = 0;
        return false;
    }

private:
    float mark = 0;
    float elapsed = 0;
    int frames = 0;
};

} // namespace

void BundleLoader::InitLoader()
{
    UnloadAssetBundles();
    _variant = CalculateAssetBundleVariant();
    Log("Bundle Variant {}", EnumName(_variant));
    Scenes::KeepAcrossScenes(host.Owner());
    Log("{}/Init()执行", host.Type().Name());
}

BundleLoader::AssetBundlesVariant BundleLoader::CalculateAssetBundleVariant()
{
    if (Screen::Height() <= LargestSmallSide || Screen::Width() <= LargestSmallSide)
        return AssetBundlesVariant::GraphicsSD;
    return AssetBundlesVariant::GraphicsHD;
}

void BundleLoader::UnloadAssetBundles()
{
    while (!_bundlesCache.empty())
        UnloadAssetBundle(std::string(_bundlesCache.begin()->first), false);
}

BundleParams BundleLoader::GetServerBundleParams(const std::string& bundleName) const
{
    return IsServerContainsBundle(bundleName) ? Listed(bundleName) : BundleParams();
}

const BundleParams& BundleLoader::Listed(const std::string& bundleName) const
{
    if (!IsServerContainsBundle(bundleName))
        throw Error(bundleName);
    return _serverBundles.at(bundleName);
}

CacheVersion BundleLoader::CacheVersionOf(const std::string& bundleName) const
{
    return CacheVersion::Parse(std::to_string(GetBundleFullVersion(bundleName)));
}

bool BundleLoader::IsBundleCached(const std::string& bundleName) const
{
    return DownloadCache::Contains(GetBundleURL(bundleName), CacheVersionOf(bundleName)) && DownloadCache::IsReady();
}

void BundleLoader::LoadAssetBundle(const std::string& bundleName, bool necessaryLoad)
{
    LoadAssetBundleWithCallback(bundleName, necessaryLoad, {});
}

void BundleLoader::LoadAssetBundleWithCallback(const std::string& bundleName, bool necessaryLoad, Action callback)
{
    if (IsAssetBundleLoaded(bundleName))
        EventHelper::SafeCall(callback);
    else if (IsGivenUp(bundleName))
        Log("The bundle {} came damaged {} times and is not asked for again", bundleName, MaxDamagedDownloads);
    else if (!_bundlesLoadingWWW.contains(bundleName))
        host.StartRoutine(LoadAssetBundleWWW(bundleName, necessaryLoad, std::move(callback)));
}

Routine BundleLoader::LoadAssetBundleWWW(std::string bundleName, bool necessaryLoad, Action callback)
{
    co_await Until(DownloadCache::IsReady);
    if (IsAssetBundleLoaded(bundleName) || _bundlesLoadingWWW.contains(bundleName)) {
        Log("ab-- LoadAssetBundleWWW 222 _bundlesCache contain || _bundlesLoadingWWW contain - {}", bundleName);
        co_return;
    }
    DownloadCache::SetExpirationDelay(ResourceManager::GetGeneralSettings()->cacheExpirationDelay);
    if (IsDebugMode())
        Log("ab-- Load Asset Bundle:: {}", bundleName);
    const std::string url = GetBundleURL(bundleName);
    const CacheVersion version = CacheVersionOf(bundleName);
    Log("ab-- LoadAssetBundleWWW:: bundleURL = {} \n hash128bundleVersion={}", url, version.ToString());
    const auto request = BundleRequest::Send(url, version);
    _bundlesLoadingWWW.emplace(bundleName, request);

    co_await Seconds(SettleSeconds);
    bool timedOut = false;
    for (StallGuard guard; !request.IsDone();) {
        co_await NextFrame();
        if (!request.IsDone() && guard.HasStalled(request.Progress())) {
            timedOut = true;
            request.Abort();
        }
    }
    co_await EndOfFrame();
    co_await Seconds(SettleSeconds);

    if (IsDebugMode())
        Log("ab-- bundleName = {} ------- w.responseCode = {}", bundleName, request.Status());
    if (request.Status() == NotFound)
        Log("ab-- responseCode == 404 文件不存在,请检查Json文件或者bundle包目录! 或者 没有上传 bundle 文件到服务器");
    if (request.Status() == CACHE_DOWNLOAD_RESPONCE_CODE)
        co_await NextFrame();
    else
        Log("ab-- 222222.....  w.responseCode != 0L");

    _bundlesLoadingWWW.erase(bundleName);
    if (request.Failed()) {
        OnDownloadFailed(bundleName, necessaryLoad, request, timedOut);
        co_return;
    }
    Register(bundleName, {request.Content(), version});
    EventHelper::SafeCall(callback);
}

void BundleLoader::Register(const std::string& bundleName, const AssetBundleCached& bundle)
{
    Log("ab-- 55555 w = {}", bundle.Bundle->Name());
    Log("ab-- !!!!!!!!!!!!! no exception!!!!! good news");
    if (IsDebugMode())
        Log("ab-- 66666 Finish load Asset Bundle = {}  content= {}", bundleName, bundle.Bundle->Name());
    _bundlesCache[bundleName] = bundle;
    _damagedAssets.erase(bundleName);
    _damagedNames.erase(bundleName);
    _damagedDownloads.erase(bundleName);
    _bundlesAwaited.erase(bundleName);
    Log("ab-- 7777 {}._bundlesCache.Add bundleName = {}", host.Type().Name(), bundleName);
    Log("ab-- 11Remove bundle name =  {}", bundleName);
    OnBundleLoaded(bundleName);
}

void BundleLoader::OnDownloadFailed(const std::string& bundleName, bool necessaryLoad, const BundleRequest& request,
                                    bool timedOut)
{
    Log("ab-- 3333333  w.isError - {}|| timeOutError - {} || w.responseCode = {} [未知错误]", request.IsNetworkError(),
        timedOut, request.Status());
    // Without any answer the player is offline, and plays on undisturbed, unless they are waiting for the bundle.
    if (request.IsDamaged()) {
        LogError("The bundle {} is damaged: {}", GetBundleURL(bundleName), request.Error());
        ++_damagedDownloads[bundleName];
    }
    if (necessaryLoad && (request.Status() != 0 || _bundlesAwaited.contains(bundleName))) {
        // Another try of a file that keeps coming damaged would only bring the notice back, again and again.
        const bool again = !IsGivenUp(bundleName);
        if (again)
            CoreExtensions::MergeList(_bundlesLoadFailed, {bundleName});
        else
            LogError("The bundle {} came damaged {} times: the game goes on without it", bundleName,
                     MaxDamagedDownloads);
        const auto retry = [this, again, alive = Ref<Component>(&host)](const PopupCallbackParameters&) {
            if (alive && again)
                TryReloadFailesBundles();
        };
        const auto popup =
            UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
        // The connection was fine when the whole file came and was no bundle.
        if (popup && request.IsDamaged())
            popup->OpenPopupSomethingWentWrong(retry);
        else if (popup)
            popup->OpenPopupCheckConnection(retry);
    }
    if (IsDebugMode())
        Log("ab-- 44444 WWW download {}.  w.error = {}, w.responseCode = {}", bundleName, request.Error(),
            request.Status());
}

bool BundleLoader::IsAwaitingRetry(const std::string& bundleName) const
{
    if (std::ranges::count(_bundlesLoadFailed, bundleName) == 0)
        return false;
    // Someone else may have taken the popup over, and then no answer comes.
    const auto popup = UIMainController::Instance()->GetWindow(UIConstants::POPUP_LOST_CONNECTION);
    return popup && popup->IsWindowVisible();
}

TrackBundlesData BundleLoader::DescribeBuild()
{
    const auto settings = ResourceManager::GetGeneralSettings();
    return {AppUtils::GetGameVersion(), EnumName(settings->environment), EnumName(settings->majorBundleVersion)};
}

void BundleLoader::TryReloadFailesBundles()
{
    AnalyticsController::TrackTryAgainBundlesLoading(DescribeBuild());
    for (const std::string& bundleName : std::exchange(_bundlesLoadFailed, {}))
        LoadAssetBundle(bundleName, true);
}

void BundleLoader::AbortAssetBundle(const std::string& bundleName)
{
    if (const auto loading = _bundlesLoadingWWW.find(bundleName); loading != _bundlesLoadingWWW.end())
        loading->second.Abort();
}

void BundleLoader::UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects)
{
    if (const auto loaded = _bundlesCache.extract(bundleName)) {
        _assetsCache.erase(bundleName);
        _damagedAssets.erase(bundleName);
        _damagedNames.erase(bundleName);
        loaded.mapped().Bundle->Unload(unloadAllLoadedObjects);
    }
}

float BundleLoader::GetBundleLoadingProgress(const std::string& bundleName) const
{
    if (IsAssetBundleLoaded(bundleName))
        return 1;
    // A refusal comes whole, but brings nothing.
    const auto loading = _bundlesLoadingWWW.find(bundleName);
    return loading != _bundlesLoadingWWW.end() && !loading->second.Failed() ? loading->second.Progress() : 0;
}

Asset<Resource> BundleLoader::ReadAsset(const AssetKind& kind, const std::string& bundleName, const std::string& key,
                                        Lookup lookup, bool useAssetCache)
{
    if (!IsAssetBundleLoaded(bundleName)) {
        if (lookup == Lookup::ByName)
            throw Error(bundleName);
        Log("LoadAssetFromBundle Exception..... {}: the bundle {} is not loaded", key, bundleName);
        return {};
    }
    const std::pair cacheKey(std::type_index(kind.type), key);
    if (const auto cached = _assetsCache[bundleName].find(cacheKey); cached != _assetsCache[bundleName].end())
        return cached->second;

    const Asset<Resource> asset = lookup == Lookup::ByName ? LoadAssetFromBundleByName(kind, bundleName, key)
                                                           : LoadAssetFromBundle(kind, bundleName, key);
    if (useAssetCache)
        _assetsCache[bundleName][cacheKey] = asset;
    return asset;
}

Asset<Resource> BundleLoader::LoadAssetFromBundle(const AssetKind& kind, const std::string& bundleName,
                                                  const std::string& path)
{
    Log("_____LoadAssetFromBundle<T>  path=[{}]   bundleName = [{}] ", path, bundleName);
    Log("{} result; bundleName = {}path = {}", TypeInfo::NameOf(kind.type), bundleName, path);
    // A file that cannot be read reports its fault the first time, and gives nothing from then on.
    const ErrorReports reports;
    Asset<Resource> asset;
    std::string fault;
    try {
        asset = _bundlesCache.at(bundleName).Bundle->Load(kind, path);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    if (!asset && fault.empty() && !reports.Lines().empty())
        fault = reports.Lines().front();
    if (!fault.empty()) {
        LogError("The file {} of the bundle {} is damaged: {}", path, bundleName, fault);
        _damagedAssets[bundleName].insert(ToLower(path));
    }
    return asset;
}

bool BundleLoader::IsAssetDamaged(const std::string& bundleName, const std::string& fullPath) const
{
    const auto damaged = _damagedAssets.find(bundleName);
    return damaged != _damagedAssets.end() && damaged->second.contains(ToLower(fullPath));
}

Asset<Resource> BundleLoader::LoadAssetFromBundleByName(const AssetKind& kind, const std::string& bundleName,
                                                        const std::string& assetName)
{
    Log("{}result bundleName = {}, assetName = {}", TypeInfo::NameOf(kind.type), bundleName, assetName);
    // Only the first read of a damaged file throws or reports its fault; later ones find nothing, and what is
    // remembered here tells them apart from a name that the bundle lacks.
    const ErrorReports reports;
    try {
        const Asset<Resource> asset = _bundlesCache.at(bundleName).Bundle->LoadByName(kind, assetName);
        Log("result 111=={}", asset ? asset->Name() : std::string("null"));
        if (!asset && !reports.Lines().empty())
            _damagedNames[bundleName][ToLower(assetName)] = reports.Lines().front();
        return asset;
    } catch (const std::exception& error) {
        _damagedNames[bundleName][ToLower(assetName)] = error.what();
        std::throw_with_nested(Error(bundleName));
    }
}

std::string BundleLoader::NamedAssetFault(const std::string& bundleName, const std::string& assetName) const
{
    const auto bundle = _damagedNames.find(bundleName);
    if (bundle == _damagedNames.end())
        return {};
    const auto damaged = bundle->second.find(ToLower(assetName));
    return damaged != bundle->second.end() ? damaged->second : std::string();
}
