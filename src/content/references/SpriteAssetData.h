#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

/// An atlas: sprites that are found by name.
class SpriteAssetData : public engine::Resource {
public:
    static void Describe(TypeBuilder<SpriteAssetData>& type);

    Asset<engine::Sprite> GetSprite(const std::string& name) const;
    void AddSprite(Asset<engine::Sprite> sprite) { m_Sprites.push_back(std::move(sprite)); }

    /// The picture of the whole atlas, whose name is the atlas's.
    Asset<engine::Sprite> atlass;
    std::vector<Asset<engine::Sprite>> m_Sprites;
};

/// A list of atlases. A sprite that is not found is logged.
class SpriteAssetDataBase : public engine::Resource {
public:
    static void Describe(TypeBuilder<SpriteAssetDataBase>& type);

    Asset<engine::Sprite> FindSprite(const std::string& name) const;
    Asset<engine::Sprite> FindSprite(const std::string& name, const std::string& atlasName) const;

    std::vector<Asset<SpriteAssetData>> spriteAssetDatas;
    /// Not searched.
    Asset<SpriteAssetDataBase> subSpriteAssetDataBase;
};
