/*
 * Fills places in the scene with loaded assets and empties them again. Templates are copied in as
 * children, sprites are set on a renderer that is added if needed, and materials are fetched when
 * the component is enabled. BaseLocationAsset's callers hand over a loaded resource, whereas
 * LocationMaterialAsset asks the loader itself.
 */
#include "content/locations/LocationAssets.h"

#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(BaseLocationAsset, Component);
ENGINE_TYPE(LocationMaterialAsset, Component);
ENGINE_TYPE(LocationAsset, BaseLocationAsset);
ENGINE_TYPE(LocationSpriteAsset, BaseLocationAsset);

void BaseLocationAsset::Describe(engine::TypeBuilder<BaseLocationAsset>& type)
{
    ENGINE_FIELDS(type, bundleName);
}

std::string BaseLocationAsset::GetAssetName() const
{
    // Goes through the virtual GetFullPath, so the name follows the path of the derived class.
    return Files::StemOf(GetFullPath());
}

void LocationAsset::Describe(engine::TypeBuilder<LocationAsset>& type)
{
    ENGINE_FIELDS(type, assetName);
}

void LocationAsset::PutObject(const Asset<Resource>& obj)
{
    // The converted object selects the other overload, which instantiates it under the owner.
    PutObject(Loading<SceneObject>::From(obj));
}

std::string LocationAsset::GetFullPath() const
{
    return KelpConstants::PATH_TO_LOCATION_BUNDLES + assetName + "." + KelpConstants::FILE_EXTENSION_MOULD;
}

void LocationAsset::ClearObject()
{
    // NeedLoad is true when there are no children, so this keeps Child(0) from being asked of an
    // empty object. Only the first child is destroyed.
    if (!NeedLoad())
        Destroy(Owner()->Child(0));
}

void LocationSpriteAsset::Describe(engine::TypeBuilder<LocationSpriteAsset>& type)
{
    ENGINE_FIELDS(type, spriteRenderer, spriteAtlasName, spritePath, sortingOrder, flipX, flipY);
}

void LocationSpriteAsset::PutObject(const Asset<Resource>& obj)
{
    const auto sprite = Loading<Sprite>::From(obj);
    // On a failed load the renderer keeps the sprite it had.
    if (!sprite) {
        Log("sprite not found at path: {} ({})", spritePath, Name());
        return;
    }
    // The renderer is remembered, so later calls reuse it. It must exist before
    // FillSpriteRendererFields, which uses it unchecked.
    if (!spriteRenderer)
        spriteRenderer = Owner()->GetOrAddComponent<SpriteRenderer>();
    spriteRenderer->sprite = sprite;
    FillSpriteRendererFields();
}

void LocationSpriteAsset::ClearObject()
{
    if (spriteRenderer)
        spriteRenderer->sprite = nullptr;
}

void LocationSpriteAsset::FillSpriteRendererFields()
{
    spriteRenderer->SetSortingOrder(sortingOrder);
    spriteRenderer->flipX = flipX;
    spriteRenderer->flipY = flipY;
}

// The reverse of FillSpriteRendererFields: it copies order and flips from a renderer, but neither
// its sprite nor the reference to it.
void LocationSpriteAsset::FillFieldsBySpriteRenderer(Ref<SpriteRenderer> renderer)
{
    sortingOrder = renderer->SortingOrder();
    flipX = renderer->flipX;
    flipY = renderer->flipY;
}

void LocationMaterialAsset::Describe(engine::TypeBuilder<LocationMaterialAsset>& type)
{
    ENGINE_FIELDS(type, bundleName, meshRenderer, materialPath, materialName, materialGUID);
}

void LocationMaterialAsset::OnEnable()
{
    // Without a loader the mesh keeps the material it has.
    if (AssetBundlesLoader::HasInstance())
        meshRenderer->SetMaterial(
            AssetBundlesLoader::Instance()->GetLocationAsset(bundleName, materialName, materialPath));
}

void LocationMaterialAsset::OnDisable()
{
    meshRenderer->SetMaterial(nullptr);
}
