/*
 * Describes the nested lists of bundles, atlases and sprites to the engine, level by level, and
 * looks up a bundle's part by name.
 */
#include "content/locations/LocationAssetManager.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(LocationAssetManager, Component);

void LocationAssetManager::LocationSprites::Describe(engine::TypeBuilder<LocationSprites>& type)
{
    ENGINE_FIELDS(type, spritePath, spriteRenderers);
}

void LocationAssetManager::LocationSpritesAtlas::Describe(engine::TypeBuilder<LocationSpritesAtlas>& type)
{
    ENGINE_FIELDS(type, spriteAtlasName, assets);
}

void LocationAssetManager::LocationPart::Describe(engine::TypeBuilder<LocationPart>& type)
{
    ENGINE_FIELDS(type, bundleName, atlases);
}

void LocationAssetManager::Describe(engine::TypeBuilder<LocationAssetManager>& type)
{
    ENGINE_FIELDS(type, locationParts);
}

// Returns a copy, so changes to it don't reach the scene's lists. If several parts share a name,
// the first is returned; an unknown name gives a part with an empty bundleName.
LocationAssetManager::LocationPart LocationAssetManager::GetPart(const std::string& bundleName) const
{
    const auto found = std::ranges::find(locationParts, bundleName, &LocationPart::bundleName);
    return found != locationParts.end() ? *found : LocationPart();
}
