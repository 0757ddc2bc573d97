#pragma once

#include "content/AssetBundlesLoader.h"
#include "core/collections/ArraySO.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Clip;
}

/// Where a named asset lies in a bundle, and among the built-in resources.
struct AssetBundleEntry {
    static void Describe(TypeBuilder<AssetBundleEntry>& type);

    // Hooks for an editor.
    void AddSource(const Asset<engine::Resource>& /*source*/) {}
    void UpdateBundles() {}
    void UpdateSource() {}

    std::string name;
    std::string bundleName;
    std::string bundlePath;
    std::string resourcePath;
    std::string m_Source;
};

/// An entry whose asset is a `T`.
template <class T>
struct AssetBundleObject : AssetBundleEntry {
    static void Describe(TypeBuilder<AssetBundleObject>& type) { type.template Base<AssetBundleEntry>(); }

    /// The bundle's copy while that is in use, else the built-in one.
    Loaded<T> GetSource() const
    {
        if (const auto loader = AssetBundlesLoader::Serving(bundleName))
            return loader->template GetBundleAsset<T>(bundleName, bundlePath);
        return ResourceManager::GetResource<T>(resourcePath);
    }
};

using AssetBundleSprite = AssetBundleObject<engine::Sprite>;
using AssetBundleGameObject = AssetBundleObject<SceneObject>;
using AssetBundleAnimationClip = AssetBundleObject<engine::Clip>;

/// A list of named assets, which are loaded only when they are asked for.
template <class T>
class AssetDataBase : public engine::Resource {
public:
    static void Describe(TypeBuilder<AssetDataBase>& type) { ENGINE_FIELDS(type, assetDatas); }

    static std::string Extension() { return Loading<T>::FromTemplate ? "mould" : ""; }

    Loaded<T> GetAsset(const std::string& name) const
    {
        const auto entry = std::ranges::find(assetDatas, name, &AssetBundleEntry::name);
        if (entry != assetDatas.end())
            return entry->GetSource();
        engine::Log("Not found object {}", name);
        return {};
    }

    std::vector<AssetBundleObject<T>> assetDatas;
};

using SpriteDataBase = AssetDataBase<engine::Sprite>;
using GameObjectDataBase = AssetDataBase<SceneObject>;

/// The templates of the town's characters.
class CharacterAssetDataBase : public GameObjectDataBase {};

/// A list of templates.
class GameObjectArraySO : public ArraySO<Ref<SceneObject>> {};
