/*
 * Turns the parts listed by LocationAssetManager into one task per bundle name and runs them. Load
 * collects the callback, builds the tasks, announces a needed download and then starts asking; Ask
 * calls the tasks that are not yet complete. Which task a bundle gets depends on the location
 * number and look in its name, compared with the story's position or with a requested location.
 * Progress counts only the loading tasks, so skipped and preloaded bundles don't affect it.
 */
#include "content/locations/LocationBundlesController.h"

#include "content/AssetBundlesLoader.h"
#include "content/locations/LocationTasks.h"
#include "core/EventHelper.h"
#include "core/KelpConstants.h"
#include "quests/QuestSystem.h"
#include <charconv>

using namespace engine;

namespace {

constexpr char DefaultLook[] = "def";
constexpr char RepairedLook[] = "rep";

/// Locations behind the player are repaired and those ahead are not; the next one soon will be.
std::shared_ptr<BaseBundleAssetTask> CreateTask(const std::string& name)
{
    Log("bundleName =={}", name);
    const int current = LocationBundlesController::GetCurrentLocationIndex();
    int index = 0;
    // With the story at location 3, "loc2def" is skipped, while "loc3def" and "loc4def" are
    // loaded. Of the repaired looks, "loc3rep" is loaded, "loc4rep" is preloaded and "loc5rep" is
    // skipped. A name that fits neither pattern is loaded.
    if (LocationBundlesController::Success(name, DefaultLook, index) && index < current)
        return std::make_shared<EmptyLocationAssetTask>(name);
    if (LocationBundlesController::Success(name, RepairedLook, index) && index > current) {
        if (index == current + 1)
            return std::make_shared<PreloadLocationAssetTask>(name);
        return std::make_shared<EmptyLocationAssetTask>(name);
    }
    return std::make_shared<LoadLocationAssetsTask>(name);
}

std::shared_ptr<BaseBundleAssetTask> CreateTask(const std::string& name, int currentChapterIndex)
{
    Log("bundleName2 =={}", name);
    // For location 3 only "loc3rep" is loaded; "loc3def", "loc4rep" and names without a number are
    // skipped.
    if (int index = 0; LocationBundlesController::Success(name, RepairedLook, index) && index == currentChapterIndex)
        return std::make_shared<LoadLocationAssetsTask>(name);
    return std::make_shared<EmptyLocationAssetTask>(name);
}

} // namespace

void LocationBundlesController::LoadAssetsToScene(const Action& assetsStartLoadCallback, Callback assetsLoadCallback)
{
    Load(assetsStartLoadCallback, std::move(assetsLoadCallback), std::nullopt);
}

void LocationBundlesController::LoadAssetsToScene(const Action& assetsStartLoadCallback, Callback assetsLoadCallback,
                                                  int currentChapter)
{
    Load(assetsStartLoadCallback, std::move(assetsLoadCallback), currentChapter);
}

void LocationBundlesController::Load(const Action& assetsStartLoadCallback, Callback assetsLoadCallback,
                                     std::optional<int> onlyLocation)
{
    Begin(std::move(assetsLoadCallback));
    CreateTasks(onlyLocation);
    // Needs the tasks made above, and comes before the asking starts so that a loading screen can
    // be up by then.
    if (IsLoadingScreenRequeired())
        EventHelper::SafeCall(assetsStartLoadCallback);
    StartAsking();
}

void LocationBundlesController::CreateTasks(std::optional<int> onlyLocation)
{
    // Tasks of an earlier run are dropped even when the scene has no LocationAssetManager; the run
    // then has no tasks.
    _tasksDict.clear();
    if (!LocationAssetManager::Instance())
        return;
    Log("Use LocationAssetManager");
    for (const auto& part : LocationAssetManager::Instance()->locationParts) {
        const std::string common = part.bundleName + KelpConstants::BUNDLES_POSTFIX_COMMON;
        Log("Text{} =={}", onlyLocation ? "11" : "", part.bundleName);
        Log("Text{} =={}", onlyLocation ? "22" : "2", common);
        // The common bundle is optional, hence the question to the server. Its task is given no
        // part here, so it loads the bundle without setting sprites.
        if (!_tasksDict.contains(common) && AssetBundlesLoader::Instance()->IsServerContainsBundle(common))
            _tasksDict[common] = CreateTask(common);

        const std::string name = AssetBundlesLoader::AppendVariantName(part.bundleName);
        if (!_tasksDict.contains(name))
            _tasksDict[name] = onlyLocation ? CreateTask(name, *onlyLocation) : CreateTask(name);
        // Parts with the same bundle name share one task, which collects them all. The cast relies
        // on both CreateTask overloads returning only location tasks; a new kind must derive from
        // BaseLocationBundleAssetTask as well.
        static_cast<BaseLocationBundleAssetTask&>(*_tasksDict[name]).AddLocationAsset(part);
    }
}

void LocationBundlesController::Ask()
{
    for (const auto& [name, task] : _tasksDict) {
        if (!task->IsCompleted())
            task->Do();
    }
}

BundleTasks LocationBundlesController::LoadTasks() const
{
    BundleTasks loads;
    for (const auto& [name, task] : _tasksDict) {
        if (std::dynamic_pointer_cast<LoadLocationAssetsTask>(task))
            loads[name] = task;
    }
    return loads;
}

std::string LocationBundlesController::GetProgressString() const
{
    const BundleTasks loads = LoadTasks();
    const auto done = std::ranges::count_if(loads, [](const auto& entry) { return entry.second->IsCompleted(); });
    return fmt::format("{}/{}", done, loads.size());
}

float LocationBundlesController::GetProgressValue() const
{
    const BundleTasks loads = LoadTasks();
    float sum = 0;
    for (const auto& [name, task] : loads)
        sum += AssetBundlesLoader::Instance()->GetBundleLoadingProgress(name);
    // The average over the loading tasks: progress of 1 and 0.5 gives 0.75. With nothing to load
    // it is 1, which also avoids dividing by zero.
    return loads.empty() ? 1 : sum / loads.size();
}

int LocationBundlesController::GetCurrentLocationIndex()
{
    const auto chapter = QuestSystem::HasInstance() ? QuestSystem::Instance()->GetCurrentChapter() : nullptr;
    return chapter ? chapter->LocationIndex : 0;
}

bool LocationBundlesController::Success(const std::string& bundleName, const std::string& look, int& index)
{
    constexpr std::string_view Prefix = "loc";
    // Tries each "loc" in turn, since the first may belong to another word: in "location_loc2rep"
    // the first is followed by no number, and the second gives 2. The look must directly follow
    // the number, but more text may come after it. Negative and overflowing numbers are passed
    // over.
    for (size_t at = bundleName.find(Prefix); at != std::string::npos; at = bundleName.find(Prefix, at + 1)) {
        const char* end = bundleName.data() + bundleName.size();
        const auto [rest, error] = std::from_chars(bundleName.data() + at + Prefix.size(), end, index);
        if (error == std::errc() && index >= 0 && std::string_view(rest, end).starts_with(look))
            return true;
    }
    // Clears any number parsed from a place that didn't match in the end.
    index = -1;
    return false;
}
