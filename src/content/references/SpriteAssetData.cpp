/*
 * Finds sprites by name in a list of atlases, scanning in list order. The search without an atlas
 * name goes on until some atlas has the sprite, while the other looks only in the first atlas
 * whose picture bears the given name. Both log a miss and return null.
 */
#include "content/references/SpriteAssetData.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(SpriteAssetData, Resource);
ENGINE_TYPE(SpriteAssetDataBase, Resource);

void SpriteAssetData::Describe(engine::TypeBuilder<SpriteAssetData>& type)
{
    ENGINE_FIELDS(type, atlass, m_Sprites);
}

Asset<Sprite> SpriteAssetData::GetSprite(const std::string& name) const
{
    // Empty slots are skipped, and of two sprites with the same name the first wins.
    const auto found =
        std::ranges::find_if(m_Sprites, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
    return found != m_Sprites.end() ? *found : nullptr;
}

void SpriteAssetDataBase::Describe(engine::TypeBuilder<SpriteAssetDataBase>& type)
{
    ENGINE_FIELDS(type, spriteAssetDatas, subSpriteAssetDataBase);
}

Asset<Sprite> SpriteAssetDataBase::FindSprite(const std::string& name) const
{
    for (const auto& atlas : spriteAssetDatas) {
        if (Asset<Sprite> sprite = atlas ? atlas->GetSprite(name) : nullptr)
            return sprite;
    }
    Log("Cant find sprite {}", name);
    return {};
}

Asset<Sprite> SpriteAssetDataBase::FindSprite(const std::string& name, const std::string& atlasName) const
{
    // An atlas without a picture has no name to match, so its sprites can be found only through
    // the other overload.
    const auto atlas = std::ranges::find_if(
        spriteAssetDatas, [&](const auto& data) { return data && data->atlass && data->atlass->Name() == atlasName; });
    if (atlas == spriteAssetDatas.end()) {
        Log("Cant find sprite data base {}", atlasName);
        return {};
    }
    Asset<Sprite> sprite = (*atlas)->GetSprite(name);
    if (!sprite)
        Log("Cant find sprite {}", name);
    return sprite;
}
