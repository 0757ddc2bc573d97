#include "content/references/AssetReferenceSO.h"

#include "engine/assets/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(AssetReferenceSO, Resource);

namespace {

/// A path alone does not say which loader is to read it, so the key does.
template <class T>
void DescribeAs(TypeBuilder<AssetReferenceSO>& type, std::string_view key)
{
    type.Alias(
        key, [](const AssetReferenceSO& record) { return std::dynamic_pointer_cast<T>(record.asset); },
        [](AssetReferenceSO& record, Asset<T> asset) { record.asset = std::move(asset); });
}

} // namespace

void AssetReferenceSO::Describe(TypeBuilder<AssetReferenceSO>& type)
{
    ENGINE_REQUIRED(type, asset);
    DescribeAs<Sprite>(type, "sprite");
    DescribeAs<Template>(type, "template");
}
