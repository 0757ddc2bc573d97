#pragma once

#include "engine/data/OrderedMap.h"
#include <memory>
#include <string>

/// Something to do about one bundle, in a run of several.
class BaseBundleAssetTask {
public:
    explicit BaseBundleAssetTask(std::string bundleName) : bundleName(std::move(bundleName)) {}
    virtual ~BaseBundleAssetTask() = default;

    const std::string& BundleName() const { return bundleName; }
    bool IsCompleted() const { return completed; }

    virtual bool IsLoadingScreenRequeired() const { return false; }
    /// Called again and again until it has completed.
    virtual void Do() = 0;
    /// Called when the whole run has completed.
    virtual void DoPostAction() {}

protected:
    void Complete() { completed = true; }
    /// Whether the bundle can be had, but not from the cache.
    bool NeedsDownload() const;
    /// Completes once the bundle is loaded, and until then asks for it. A bundle that the server doesn't list would
    /// never come, and so is given up.
    void RequireBundle();

private:
    std::string bundleName;
    bool completed = false;
};

using BundleTasks = engine::OrderedMap<std::string, std::shared_ptr<BaseBundleAssetTask>>;

/// Loads a bundle that the game needs.
class LoadInitialBundleTask : public BaseBundleAssetTask {
public:
    using BaseBundleAssetTask::BaseBundleAssetTask;

    bool IsLoadingScreenRequeired() const override { return NeedsDownload(); }
    void Do() override;
};

class LoadSettingsBundleTask : public LoadInitialBundleTask {
public:
    using LoadInitialBundleTask::LoadInitialBundleTask;
};

class LoadLanguagesTask : public LoadInitialBundleTask {
public:
    using LoadInitialBundleTask::LoadInitialBundleTask;

    /// Adds one if the current language needs the bundle of additional scripts.
    static void CreateLanguagesTasks(BundleTasks& tasks);
};

class LoadChapterAssetsBundleTask : public LoadInitialBundleTask {
public:
    using LoadInitialBundleTask::LoadInitialBundleTask;

    /// Adds one for each chapter up to the player's whose bundle is listed; "{0}" in `prefix` is the chapter.
    static void CreateCharacterTasks(const std::string& prefix, BundleTasks& tasks);
};

class LoadCharacterBundleTask : public LoadInitialBundleTask {
public:
    using LoadInitialBundleTask::LoadInitialBundleTask;

    /// The same for the bundles of the chapters' characters.
    static void CreateCharacterTasks(BundleTasks& tasks);
};
