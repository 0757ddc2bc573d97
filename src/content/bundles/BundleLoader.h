#pragma once

#include "content/Loaded.h"
#include "core/Basics.h"
#include "engine/bundles/BundleRequest.h"

#include <map>
#include <set>
#include <typeindex>

struct TrackBundlesData;

namespace Match3Engine {
struct LevelDataXML;
}

/// A bundle as the server lists it.
struct BundleParams {
    std::string name;
    /// The download address.
    std::string fileName;
    int version = 0;
    /// In bytes; 0 when it is not known.
    int filesize = 0;
    std::string crc;
    /// Includes the major bundle version; the download cache goes by it.
    int fullVersion = 0;
};

/// Downloads content bundles, keeps them open and reads assets and levels from them, on behalf of a component.
class BundleLoader {
public:
    ENGINE_NESTED_ENUM(AssetBundlesVariant, GraphicsHD, GraphicsSD);

    struct AssetBundleCached {
        std::shared_ptr<engine::Bundle> Bundle;
        engine::CacheVersion Version;
    };
    using Registry = std::map<std::string, AssetBundleCached>;

    /// A transfer fails when it makes no progress for this many seconds, spread over more than this many frames.
    static constexpr float CHECK_TIMEOUT_TIME = 30;
    static constexpr int MIN_FRAME_COUNT = 5;
    static constexpr int CACHE_DOWNLOAD_RESPONCE_CODE = 0;
    /// A bundle whose file comes damaged this many times, with no good download between, is given up until the next
    /// start.
    static constexpr int MaxDamagedDownloads = 3;

    virtual ~BundleLoader() = default;

    // The server's list. The first entry of a name stays.
    void AddBundleParams(const BundleParams& bp) { _serverBundles.emplace(bp.name, bp); }
    void ClearBundleParams() { _serverBundles.clear(); }
    bool IsServerContainsBundle(const std::string& bundleName) const { return _serverBundles.contains(bundleName); }
    /// Empty for a name that is not listed.
    BundleParams GetServerBundleParams(const std::string& bundleName) const;
    int GetBundleSize(const std::string& bundleName) const { return GetServerBundleParams(bundleName).filesize; }
    // These four throw for a name that is not listed.
    std::string GetBundleURL(const std::string& bundleName) const { return Listed(bundleName).fileName; }
    int GetBundleVersion(const std::string& bundleName) const { return Listed(bundleName).version; }
    int GetBundleFullVersion(const std::string& bundleName) const { return Listed(bundleName).fullVersion; }
    bool IsBundleCached(const std::string& bundleName) const;

    bool IsAssetBundleLoaded(const std::string& bundleName) const { return _bundlesCache.contains(bundleName); }
    /// When the server refuses a necessary bundle, the player is offered another try.
    void LoadAssetBundle(const std::string& bundleName, bool necessaryLoad);
    /// The callback only hears of success, and is dropped if the bundle is on its way already.
    void LoadAssetBundleWithCallback(const std::string& bundleName, bool necessaryLoad, Action callback);
    void AbortAssetBundle(const std::string& bundleName);
    void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
    float GetBundleLoadingProgress(const std::string& bundleName) const;
    /// Whether the player has yet to answer the offer of another try.
    bool IsAwaitingRetry(const std::string& bundleName) const;
    /// Whether its file came damaged too often to be asked for again: the game goes on without it.
    bool IsGivenUp(const std::string& bundleName) const
    {
        const auto count = _damagedDownloads.find(bundleName);
        return count != _damagedDownloads.end() && count->second >= MaxDamagedDownloads;
    }
    /// The player waits for this bundle until it is in: every failed download of it offers another try, also one
    /// that got no answer at all.
    void AwaitBundle(const std::string& bundleName) { _bundlesAwaited.insert(bundleName); }
    void TryReloadFailesBundles();
    /// What every report of a download starts with.
    static TrackBundlesData DescribeBuild();

    AssetBundlesVariant GetAssetBundleVariant() const { return _variant; }
    static bool UseCacheToDownload(const std::string& /*bundleName*/) { return true; }
    static bool IsBundlesDisabled() { return false; }
    /// No bundle has variants at present.
    static std::string AppendVariantName(const std::string& bundleName) { return bundleName; }

    /// Empty when the bundle is not loaded or lacks the asset.
    template <class T>
    Loaded<T> GetBundleAsset(const std::string& bundleName, const std::string& fullPath, bool useAssetCache = true)
    {
        return Loading<T>::From(ReadAsset(Loading<T>::Kind(), bundleName, fullPath, Lookup::ByPath, useAssetCache));
    }
    /// Whether reading the file at that path of the loaded bundle failed because the file is damaged.
    bool IsAssetDamaged(const std::string& bundleName, const std::string& fullPath) const;
    /// Why the asset of that name could not be read from the loaded bundle, its file being damaged; empty if it could.
    std::string NamedAssetFault(const std::string& bundleName, const std::string& assetName) const;
    /// Throws when the bundle is not loaded.
    template <class T>
    Loaded<T> GetBundleAssetByName(const std::string& bundleName, const std::string& assetName,
                                   bool useAssetCache = true)
    {
        return Loading<T>::From(ReadAsset(Loading<T>::Kind(), bundleName, assetName, Lookup::ByName, useAssetCache));
    }

    // Levels; null when one is missing or malformed. Asking for a main level whose bundle is missing starts its
    // download.
    std::shared_ptr<Match3Engine::LevelDataXML> GetMatch3LevelData(int levelNum, const std::string& assetName);
    std::shared_ptr<Match3Engine::LevelDataXML> GetMatch3LevelTPLData(int levelNum, const std::string& assetName);
    std::shared_ptr<Match3Engine::LevelDataXML> GetMatch3LevelDataForEvents(int levelNum, const std::string& assetName);
    /// A table of the level design; `path` may be "".
    Asset<engine::TextAsset> GetMatch3TextData(const std::string& path, const std::string& assetName);
    static std::string GetBundleResourceNameByLevel(int levelNum);

protected:
    enum class Lookup { ByPath, ByName };

    /// The registry belongs to the component's class, and so outlives the component.
    BundleLoader(Component& host, Registry& registry) : host(host), _bundlesCache(registry) {}

    void InitLoader();
    virtual void OnBundleLoaded(const std::string& bundleName) = 0;
    Asset<engine::Resource> ReadAsset(const engine::AssetKind& kind, const std::string& bundleName,
                                      const std::string& key, Lookup lookup, bool useAssetCache);

private:
    using AssetCache = std::map<std::pair<std::type_index, std::string>, Asset<engine::Resource>>;

    const BundleParams& Listed(const std::string& bundleName) const;
    engine::CacheVersion CacheVersionOf(const std::string& bundleName) const;
    /// Small screens get the small art.
    static AssetBundlesVariant CalculateAssetBundleVariant();
    /// Unloads every bundle but keeps the objects already taken from them.
    void UnloadAssetBundles();
    /// Empty when the load fails; a file that cannot be read is logged and remembered as damaged.
    Asset<engine::Resource> LoadAssetFromBundle(const engine::AssetKind& kind, const std::string& bundleName,
                                                const std::string& path);
    /// Throws an error named after the bundle when the load fails.
    Asset<engine::Resource> LoadAssetFromBundleByName(const engine::AssetKind& kind, const std::string& bundleName,
                                                      const std::string& assetName);
    Routine LoadAssetBundleWWW(std::string bundleName, bool necessaryLoad, Action callback);
    void Register(const std::string& bundleName, const AssetBundleCached& bundle);
    void OnDownloadFailed(const std::string& bundleName, bool necessaryLoad, const engine::BundleRequest& request,
                          bool timedOut);
    Asset<engine::TextAsset> ReadLevelDesign(const std::string& path);

    Component& host;
    Registry& _bundlesCache;
    std::map<std::string, BundleParams> _serverBundles;
    std::map<std::string, engine::BundleRequest> _bundlesLoadingWWW;
    std::vector<std::string> _bundlesLoadFailed;
    std::set<std::string> _bundlesAwaited;
    /// The downloads that brought a damaged file since the last good one, by bundle.
    std::map<std::string, int> _damagedDownloads;
    std::map<std::string, AssetCache> _assetsCache;
    /// By bundle, the paths of the files that could not be read, in lower case.
    std::map<std::string, std::set<std::string>> _damagedAssets;
    /// By bundle and name asked for in lower case, why the file could not be read.
    std::map<std::string, std::map<std::string, std::string>> _damagedNames;
    AssetBundlesVariant _variant = AssetBundlesVariant::GraphicsHD;
};
