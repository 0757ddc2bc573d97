/*
 * Decides which bundles a run needs and what to do about each one. The static Create methods fill
 * the table by language or by the player's chapter, keyed by bundle name, so adding the same name
 * twice leaves one task. Each task's Do then comes down to RequireBundle, which is called
 * repeatedly and either completes the task or asks the loader.
 */
#include "content/bundles/BundleTasks.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/data/Format.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"

using namespace engine;

namespace {

template <class Task>
void AddChapterTasks(const std::string& namePattern, BundleTasks& tasks)
{
    const auto save = GlobalStorageController::Instance().LocalStorage.GetLocalSaves();
    const bool known = save && !save->questData.currentChapter.empty();
    const std::string current = known ? save->questData.currentChapter : KelpConstants::DEFAULT_CHAPTER;
    // The test for the current chapter comes after the adding, so that chapter is included: with
    // the second chapter current, the first two are considered. A saved chapter that is not in the
    // list never stops the loop, and every chapter is considered.
    for (const std::string_view chapter : KelpConstants::CHAPTERS) {
        const std::string name = Format(namePattern, chapter);
        if (AssetBundlesLoader::Instance()->IsServerContainsBundle(name))
            tasks[name] = std::make_shared<Task>(name);
        if (chapter == current)
            break;
    }
}

} // namespace

bool BaseBundleAssetTask::NeedsDownload() const
{
    const auto loader = AssetBundlesLoader::Instance();
    return loader->IsServerContainsBundle(bundleName) && !loader->IsBundleCached(bundleName);
}

void BaseBundleAssetTask::RequireBundle()
{
    const auto loader = AssetBundlesLoader::Instance();
    // The order matters: a loaded bundle completes before its listing is checked, and a bundle is
    // requested only when none of the reasons to finish or wait applies. Completed therefore does
    // not prove that the bundle is loaded.
    if (loader->IsAssetBundleLoaded(bundleName)) {
        Complete();
    } else if (!loader->IsServerContainsBundle(bundleName)) {
        LogError("The bundle {} is not in the server's list", bundleName);
        Complete();
    } else if (loader->IsGivenUp(bundleName)) {
        // Its file keeps coming damaged: the game goes on without it, as without one that is not listed.
        Complete();
    } else if (!loader->IsAwaitingRetry(bundleName)) {
        loader->LoadAssetBundle(bundleName, true);
    }
}

void LoadInitialBundleTask::Do()
{
    if (AssetBundlesLoader::Holding(BundleName()))
        Log("ab--task:: LoadInitialBundleTask:: Do {} is loaded ..", BundleName());
    RequireBundle();
}

void LoadLanguagesTask::CreateLanguagesTasks(BundleTasks& tasks)
{
    using namespace KelpConstants;
    // Asking for the current language chooses one first if that has not happened yet.
    if (std::ranges::count(ADDITIVE_LANGUAGES, Language::CurrentLanguage()) > 0)
        tasks[ADDITIVE_LANGUAGES_BUNDLE_NAME] = std::make_shared<LoadLanguagesTask>(ADDITIVE_LANGUAGES_BUNDLE_NAME);
}

void LoadChapterAssetsBundleTask::CreateCharacterTasks(const std::string& prefix, BundleTasks& tasks)
{
    AddChapterTasks<LoadChapterAssetsBundleTask>(prefix, tasks);
}

void LoadCharacterBundleTask::CreateCharacterTasks(BundleTasks& tasks)
{
    AddChapterTasks<LoadCharacterBundleTask>(KelpConstants::CHARACTER_LOCATIONS_BUNDLE_NAME, tasks);
}
