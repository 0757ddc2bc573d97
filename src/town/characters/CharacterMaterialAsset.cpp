/*
 * The material is looked up once and handed to the mesh renderer, with a loaded bundle preferred
 * over the built-in resources.
 */
#include "town/characters/CharacterMaterialAsset.h"

#include "content/AssetBundlesLoader.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(CharacterMaterialAsset, Component);

void CharacterMaterialAsset::Describe(TypeBuilder<CharacterMaterialAsset>& type)
{
    ENGINE_FIELDS(type, meshRenderer, bundleName, materialPath, extension, materialGUID, m_material);
    ENGINE_METHODS(type, SetMeshRendererMaterial);
}

void CharacterMaterialAsset::SetMeshRendererMaterial()
{
    // A material that is already held ends the call before the lookup and before the renderer is
    // touched.
    if (m_material)
        return;
    // The two sources take different paths: "Cat/Fur" with ".mat" becomes
    // "Assets/Resources/Cat/Fur.mat" in the bundle, but stays "Cat/Fur" among the resources.
    if (const Ref<AssetBundlesLoader> loader = AssetBundlesLoader::Holding(bundleName))
        m_material =
            loader->GetBundleAsset<engine::Material>(bundleName, "Assets/Resources/" + materialPath + extension);
    else
        m_material = ResourceManager::GetResource<engine::Material>(materialPath);
    if (meshRenderer)
        meshRenderer->SetMaterial(m_material);
}
