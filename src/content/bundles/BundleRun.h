#pragma once

#include "content/bundles/BundleTasks.h"
#include "core/Basics.h"

/// Works through a table of bundle tasks and reports when all have completed. It must be held by a shared pointer.
/// A run cannot fail: it keeps asking for what is missing.
class BundleRun : public std::enable_shared_from_this<BundleRun> {
public:
    using Callback = std::function<void(bool)>;

    virtual ~BundleRun() = default;

    bool InLoadingBundles() const { return _bundlesLoading; }
    bool AllBundlesLoaded() const { return !_bundlesLoading; }
    bool HasTasks() const { return !_tasksDict.empty(); }
    /// In bytes.
    int GetBundlesTotalSize() const;
    /// The player waits for this run: a download of it that fails in any way says so and offers another try.
    void Await() const;

protected:
    /// Starts listening to the loader; the tasks are made after this, and then `StartAsking` follows.
    void Begin(Callback assetsLoadCallback);
    bool IsLoadingScreenRequeired() const;
    /// Calls `Ask`, at once and then regularly, until the run has completed.
    void StartAsking();
    virtual void Ask() = 0;
    virtual void OnCompleted() {}

    BundleTasks _tasksDict;

private:
    Routine DoTasks();
    void OnAssetBundleLoad(const std::string& bundleName);
    void CheckAllBundlesLoaded();

    bool _bundlesLoading = false;
    Callback _assetsLoadCallback;
    RoutineHandle asking;
};
