#pragma once

#include "content/bundles/BundleTasks.h"
#include "content/locations/LocationAssetManager.h"

/// A task about a bundle of location art, with the parts of the town that show it.
class BaseLocationBundleAssetTask : public BaseBundleAssetTask {
public:
    using LocationPart = LocationAssetManager::LocationPart;
    using BaseBundleAssetTask::BaseBundleAssetTask;

    void AddLocationAsset(const LocationPart& part) { _locationAssets.push_back(part); }
    void AddLocationAssets(std::vector<LocationPart> parts) { _locationAssets = std::move(parts); }

protected:
    std::vector<LocationPart> _locationAssets;
};

/// Loads the bundle and puts its sprites into the scene.
class LoadLocationAssetsTask : public BaseLocationBundleAssetTask {
public:
    using BaseLocationBundleAssetTask::BaseLocationBundleAssetTask;

    bool IsLoadingScreenRequeired() const override { return NeedsDownload(); }
    void Do() override;

private:
    void PutSprites(const LocationAssetManager::LocationSpritesAtlas& atlas) const;
};

/// Leaves the bundle alone.
class EmptyLocationAssetTask : public BaseLocationBundleAssetTask {
public:
    using BaseLocationBundleAssetTask::BaseLocationBundleAssetTask;

    void Do() override { Complete(); }
};

/// Downloads the bundle after the run, for later.
class PreloadLocationAssetTask : public BaseLocationBundleAssetTask {
public:
    using BaseLocationBundleAssetTask::BaseLocationBundleAssetTask;

    void Do() override { Complete(); }
    void DoPostAction() override;
};

/// Unloads the bundle as it is made, and then loads it afresh.
class ReloadBundleAssetTask : public BaseLocationBundleAssetTask {
public:
    explicit ReloadBundleAssetTask(const std::string& bundleName);

    void Do() override { RequireBundle(); }
};

/// Takes the bundle's sprites out of the scene and unloads it.
class UnloadLocationAssetTask : public BaseLocationBundleAssetTask {
public:
    using BaseLocationBundleAssetTask::BaseLocationBundleAssetTask;

    void Do() override;
};
