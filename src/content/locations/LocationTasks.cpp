/*
 * Carries out what each kind of task does with its bundle and with the renderers of its parts.
 * Loading and unloading mirror each other: one sets the sprites from the bundle, the other removes
 * them before letting the bundle go. Preloading touches no renderer.
 */
#include "content/locations/LocationTasks.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/SpriteAssetData.h"
#include "engine/graphics/SpriteRenderer.h"
#include <ranges>

using namespace engine;

void LoadLocationAssetsTask::Do()
{
    if (AssetBundlesLoader::IsBundlesDisabled()) {
        Complete();
        return;
    }
    // Do is called again until the task is complete, so a pass that comes before the bundle is
    // held sets nothing and leaves it to a later one.
    if (AssetBundlesLoader::Holding(BundleName())) {
        for (const LocationPart& part : _locationAssets) {
            for (const auto& atlas : part.atlases)
                PutSprites(atlas);
        }
    }
    RequireBundle();
}

void LoadLocationAssetsTask::PutSprites(const LocationAssetManager::LocationSpritesAtlas& atlas) const
{
    const auto sprites =
        AssetBundlesLoader::Instance()->GetLocationAtlasAsset<SpriteAssetData>(BundleName(), atlas.spriteAtlasName);
    if (!sprites) {
        Log("{}/{} is null", BundleName(), atlas.spriteAtlasName);
        return;
    }
    for (const auto& entry : atlas.assets) {
        const auto logMissing = [&] { Log("{}/{}/{} is null", BundleName(), atlas.spriteAtlasName, entry.spritePath); };
        const Asset<Sprite> sprite = sprites->GetSprite(entry.spritePath);
        if (!sprite) {
            // One missing sprite doesn't stop the rest; an empty renderer reference below logs the
            // same message.
            logMissing();
            continue;
        }
        for (const auto& renderer : entry.spriteRenderers) {
            if (renderer)
                renderer->sprite = sprite;
            else
                logMissing();
        }
    }
}

// Do has already completed the task, so this download doesn't hold up the run.
void PreloadLocationAssetTask::DoPostAction()
{
    if (NeedsDownload())
        AssetBundlesLoader::Instance()->LoadAssetBundle(BundleName(), false);
}

ReloadBundleAssetTask::ReloadBundleAssetTask(const std::string& bundleName) : BaseLocationBundleAssetTask(bundleName)
{
    // Happens on construction, so the loader must exist by then, and the first Do already finds
    // the bundle unloaded.
    AssetBundlesLoader::Instance()->UnloadAssetBundle(bundleName, true);
}

void UnloadLocationAssetTask::Do()
{
    for (const LocationPart& part : _locationAssets) {
        // Flattens the atlases: two with 2 and 3 assets give five entries.
        for (const auto& entry : part.atlases |
                                     std::views::transform(&LocationAssetManager::LocationSpritesAtlas::assets) |
                                     std::views::join) {
            for (const auto& renderer : entry.spriteRenderers) {
                if (renderer)
                    renderer->sprite = nullptr;
            }
        }
    }
    // Comes after the loop, so that the listed renderers no longer show the bundle's sprites when
    // it is unloaded.
    AssetBundlesLoader::Instance()->UnloadAssetBundle(BundleName(), false);
    Complete();
}
