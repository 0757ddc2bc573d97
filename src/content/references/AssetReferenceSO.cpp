#include "content/references/AssetReferenceSO.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(AssetReferenceSO, engine::Resource);

void AssetReferenceSO::Describe(engine::TypeBuilder<AssetReferenceSO>& type)
{
    ENGINE_REQUIRED(type, asset);
}
