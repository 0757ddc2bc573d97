#pragma once

#include "analytics/TrackData.h"
#include "content/bundles/BundleRun.h"

struct InitialBundlesLoader {};

/// Downloads bundles one after another while the game goes on. A start during a run is ignored. The first callback of
/// a start is called only if something has to be downloaded; either may be unset.
class BackGroundBundlesLoader : public BundleRun {
public:
    /// The settings, the UI, and the levels that the player is near.
    void LoadInitialBundles(int maxLevel, const Action& assetsStartLoadCallback, Callback assetsLoadCallback);
    void LoadSingleBundle(int maxLevel, const Action& assetsStartLoadCallback, Callback assetsLoadCallback,
                          const std::string& singleBundleName);
    /// Runs the tasks that are there already.
    void UpdateBundles(const Action& assetsStartLoadCallback, Callback assetsLoadCallback);
    void UpdateTasks() {}
    void AddTaskByLanguage() { AddTask("lang_zh_cn"); }

    /// Of the download under way, 0 to 1.
    float GetProgressValue() const;
    int GetBundlesTotalCount() const { return static_cast<int>(_tasksDict.size()); }
    int GetBundlesCompleteCount() const;

private:
    void NoteStart();
    /// A single bundle's run logs its heading where the others say what stopped or started them.
    void Run(bool single, const Action& createTasks, const Action& assetsStartLoadCallback,
             Callback assetsLoadCallback);
    void CreateTasks(int maxLevel);
    /// The level bundles that the player has come near.
    void AddTasksByMaxLevel(int maxLevel);
    /// Adds to the tasks there are.
    void CreateSingTasks(const std::string& bundleName);
    void AddTask(const std::string& bundleName);
    BaseBundleAssetTask* FirstOpenTask() const;
    void Ask() override;
    void OnCompleted() override;

    TrackBundlesData report;
    bool sendToAnalytic = false;
};
