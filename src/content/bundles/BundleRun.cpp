/*
 * Carries a set of bundle tasks from start to finish while the loader does the downloading. Begin
 * subscribes to the loader, the tasks then go into _tasksDict, and StartAsking launches the
 * routine that asks for them. Both that routine and the loader's event lead to
 * CheckAllBundlesLoaded, which closes the run once no task is left open.
 */
#include "content/bundles/BundleRun.h"

#include "content/AssetBundlesLoader.h"
#include "core/EventHelper.h"

using namespace engine;

namespace {

constexpr float AskInterval = 0.1f;

} // namespace

int BundleRun::GetBundlesTotalSize() const
{
    // Summed in 64 bits and then capped: two bundles of 1,500,000,000 bytes make 3,000,000,000 and
    // return 2,147,483,647. A negative size counts as zero.
    int64_t total = 0;
    for (const auto& [name, task] : _tasksDict)
        total += std::max(AssetBundlesLoader::Instance()->GetBundleSize(name), 0);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void BundleRun::Begin(Callback assetsLoadCallback)
{
    if (!AssetBundlesLoader::HasInstance())
        Log("ab-- BackGroundBundlesLoader !HasInstance");
    const auto loader = AssetBundlesLoader::CreateInstance(true);
    // A second call during a run replaces the callback but does not subscribe again.
    if (!std::exchange(_bundlesLoading, true))
        loader->OnAssetBundleLoad.Add(this, &BundleRun::OnAssetBundleLoad);
    _assetsLoadCallback = std::move(assetsLoadCallback);
}

void BundleRun::Await() const
{
    for (const auto& [name, task] : _tasksDict)
        if (!task->IsCompleted())
            AssetBundlesLoader::Instance()->AwaitBundle(name);
}

bool BundleRun::IsLoadingScreenRequeired() const
{
    return std::ranges::any_of(_tasksDict, [](const auto& entry) { return entry.second->IsLoadingScreenRequeired(); });
}

void BundleRun::StartAsking()
{
    asking.Stop();
    asking = AssetBundlesLoader::Instance()->StartRoutine(DoTasks());
}

Routine BundleRun::DoTasks()
{
    while (_bundlesLoading) {
        Ask();
        CheckAllBundlesLoaded();
        co_await Seconds(AskInterval);
    }
}

void BundleRun::OnAssetBundleLoad(const std::string& bundleName)
{
    // The callback or OnCompleted may drop the last outside pointer to this run, so it holds
    // itself until the method ends.
    const auto keepAlive = shared_from_this();
    if (const auto task = _tasksDict.Get(bundleName); task && !task->IsCompleted())
        task->Do();
    CheckAllBundlesLoaded();
}

void BundleRun::CheckAllBundlesLoaded()
{
    if (!_bundlesLoading) {
        Log("CheckAllBundlesLoaded :: !this._bundlesLoading  没有在下载");
        return;
    }
    if (!std::ranges::all_of(_tasksDict, [](const auto& entry) { return entry.second->IsCompleted(); }))
        return;
    // The table is emptied before the post actions, so HasTasks is already false inside them. An
    // empty table passes the test above and completes at once.
    for (const auto& [name, task] : std::exchange(_tasksDict, {}))
        task->DoPostAction();
    _bundlesLoading = false;
    AssetBundlesLoader::Instance()->OnAssetBundleLoad.RemoveAll(this);
    EventHelper::SafeCall(_assetsLoadCallback, true);
    OnCompleted();
}
