#pragma once

#include "content/bundles/BundleRun.h"

/// Loads the art of the town's locations that the story needs, and puts it into the scene. The first callback of a load
/// is called only if something has to be downloaded; either may be unset.
class LocationBundlesController : public BundleRun {
public:
    /// The art for where the story stands.
    void LoadAssetsToScene(const Action& assetsStartLoadCallback, Callback assetsLoadCallback);
    /// The repaired art of one location.
    void LoadAssetsToScene(const Action& assetsStartLoadCallback, Callback assetsLoadCallback, int currentChapter);

    /// "loaded/needed"
    std::string GetProgressString() const;
    float GetProgressValue() const;
    /// 0 before the story has a chapter.
    static int GetCurrentLocationIndex();
    /// Finds "loc", a number and `look` ("def" or "rep") in a bundle's name; the index is -1 without them.
    static bool Success(const std::string& bundleName, const std::string& look, int& index);

private:
    void Load(const Action& assetsStartLoadCallback, Callback assetsLoadCallback, std::optional<int> onlyLocation);
    void CreateTasks(std::optional<int> onlyLocation);
    BundleTasks LoadTasks() const;
    void Ask() override;
};
