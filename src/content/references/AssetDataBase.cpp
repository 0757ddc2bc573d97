/*
 * Registers the asset list types for reflection and names the fields of a bundle entry that
 * reflection can reach.
 */
#include "content/references/AssetDataBase.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(SpriteDataBase, engine::Resource);
ENGINE_TYPE(GameObjectDataBase, engine::Resource);
ENGINE_TYPE(CharacterAssetDataBase, GameObjectDataBase);
ENGINE_TYPE(GameObjectArraySO, ArraySO<Ref<SceneObject>>);

void AssetBundleEntry::Describe(engine::TypeBuilder<AssetBundleEntry>& type)
{
    ENGINE_FIELDS(type, name, bundleName, bundlePath, resourcePath, m_Source);
}
