/*
 * Loads asset bundles one after another in the background, and reports to analytics those loads
 * that need a loading screen. The public methods differ in the tasks they put into `_tasksDict`
 * and then share `Run`, which refuses to start while a load is under way. `Ask` works on the first
 * task that is not completed, and the progress methods read the same tasks. `report` is filled at
 * the start, and `OnCompleted` adds the end time and sends it.
 */
#include "content/bundles/BackGroundBundlesLoader.h"

#include "analytics/AnalyticsController.h"
#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/EventHelper.h"
#include "core/KelpConstants.h"
#include "engine/data/Strings.h"
#include "game/settings/GeneralSettings.h"

using namespace engine;

namespace {

constexpr const char* SingleBundleHeading = "ab-- BackGroundBundlesLoader LoadSingleBundle";

} // namespace

void BackGroundBundlesLoader::LoadInitialBundles(int maxLevel, const Action& assetsStartLoadCallback,
                                                 Callback assetsLoadCallback)
{
    Log("ab-- BackGroundBundlesLoader start");
    NoteStart();
    // The lambda borrows `maxLevel` by reference, which holds because `Run` calls it before
    // returning and does not store it.
    Run(false, [&] { CreateTasks(maxLevel); }, assetsStartLoadCallback, std::move(assetsLoadCallback));
}

void BackGroundBundlesLoader::LoadSingleBundle(int /*maxLevel*/, const Action& assetsStartLoadCallback,
                                               Callback assetsLoadCallback, const std::string& singleBundleName)
{
    Log("{}", SingleBundleHeading);
    NoteStart();
    Run(true, [&] { CreateSingTasks(singleBundleName); }, assetsStartLoadCallback, std::move(assetsLoadCallback));
}

void BackGroundBundlesLoader::UpdateBundles(const Action& assetsStartLoadCallback, Callback assetsLoadCallback)
{
    // Creates no tasks, so it carries on with those left open by earlier calls.
    Run(false, [] {}, assetsStartLoadCallback, std::move(assetsLoadCallback));
}

void BackGroundBundlesLoader::NoteStart()
{
    // This replaces the whole report, so the fields below must be set after it.
    report = BundleLoader::DescribeBuild();
    report.startTime = DateTimeUtils::GetCurrentTime();
    report.systemLanguage = EnumName(Language::CurrentLanguage());
}

void BackGroundBundlesLoader::Run(bool single, const Action& createTasks, const Action& assetsStartLoadCallback,
                                  Callback assetsLoadCallback)
{
    // A request made during a load is dropped, not queued: its tasks are not created and neither
    // of its callbacks is called.
    if (InLoadingBundles()) {
        Log("{}", single ? SingleBundleHeading : "ab-- BackGroundBundlesLoader _bundlesLoading");
        return;
    }
    Begin(std::move(assetsLoadCallback));
    createTasks();
    // The start callback runs only when a loading screen is needed, and before `StartAsking`, so
    // the screen can be up before the requests begin.
    if (IsLoadingScreenRequeired()) {
        Log("{}", single ? SingleBundleHeading : "ab-- BackGroundBundlesLoader IsLoadingScreenRequeired");
        sendToAnalytic = true;
        AnalyticsController::TrackStartBundlesLoading(report);
        EventHelper::SafeCall(assetsStartLoadCallback);
    }
    StartAsking();
}

void BackGroundBundlesLoader::CreateTasks(int maxLevel)
{
    using namespace KelpConstants;
    // A full load begins with an empty list. The settings bundle has a task type of its own, while
    // the others use `LoadInitialBundleTask`.
    _tasksDict.clear();
    _tasksDict[COMMON_SETTINGS_BUNDLE_NAME] = std::make_shared<LoadSettingsBundleTask>(COMMON_SETTINGS_BUNDLE_NAME);
    AddTask(COMMON_UI_BUNDLE_NAME);
    AddTasksByMaxLevel(maxLevel);
}

void BackGroundBundlesLoader::AddTasksByMaxLevel(int maxLevel)
{
    Log(" 分段加载 maxLevel:{}", maxLevel);
    const auto settings = ResourceManager::GetGeneralSettings();
    // The two lists are paired by index, so with different lengths no pair can be relied on. The
    // level bundles are then left out, but the settings and UI tasks already added remain.
    if (settings->AbLevels.size() != settings->AbBundleResourceNames.size()) {
        Log("ab配置文件错误！");
        return;
    }
    for (size_t i = 0; i < settings->AbLevels.size(); ++i) {
        // Bundles are fetched ahead of need: with a level of 20 and `ABLoadForwardNum` of 5, the
        // bundle is included from `maxLevel` 15 on.
        if (maxLevel >= settings->AbLevels[i] - settings->ABLoadForwardNum)
            AddTask(ToLower(settings->AbBundleResourceNames[i]));
    }
}

void BackGroundBundlesLoader::CreateSingTasks(const std::string& bundleName)
{
    // The list is not cleared first, so tasks left open by earlier loads are still there and may
    // be worked on before this one.
    AddTask(bundleName);
}

void BackGroundBundlesLoader::AddTask(const std::string& bundleName)
{
    // One task per name: adding a name again replaces its task with a new one, so a bundle listed
    // for several levels is asked for once.
    _tasksDict[bundleName] = std::make_shared<LoadInitialBundleTask>(bundleName);
}

BaseBundleAssetTask* BackGroundBundlesLoader::FirstOpenTask() const
{
    const auto open = std::ranges::find_if(_tasksDict, [](const auto& entry) { return !entry.second->IsCompleted(); });
    return open != _tasksDict.end() ? open->second.get() : nullptr;
}

void BackGroundBundlesLoader::Ask()
{
    if (BaseBundleAssetTask* task = FirstOpenTask())
        task->Do();
}

void BackGroundBundlesLoader::OnCompleted()
{
    // Reads and clears the flag in one step, so each reported start gets at most one reported end,
    // and loads without a loading screen send nothing.
    if (!std::exchange(sendToAnalytic, false))
        return;
    report.endTime = DateTimeUtils::GetCurrentTime();
    report.duration = report.endTime - report.startTime;
    AnalyticsController::TrackEndBundlesLoading(report);
}

// The progress of the current bundle, not of the whole load, so it can drop when the next bundle
// begins. With no open task, or no tasks at all, it is 1.
float BackGroundBundlesLoader::GetProgressValue() const
{
    const BaseBundleAssetTask* task = FirstOpenTask();
    return task ? AssetBundlesLoader::Instance()->GetBundleLoadingProgress(task->BundleName()) : 1;
}

int BackGroundBundlesLoader::GetBundlesCompleteCount() const
{
    // Counts the whole list, including completed tasks of earlier loads that have not been cleared
    // by `CreateTasks`.
    return static_cast<int>(
        std::ranges::count_if(_tasksDict, [](const auto& entry) { return entry.second->IsCompleted(); }));
}
