/*
 * Gives templates and sprites a common interface: a caller can check NeedLoad, use the load type,
 * names and path to get the resource, and pass it to PutObject. ClearObject undoes that.
 * LocationMaterialAsset stands apart from this interface and follows its own enabling and
 * disabling.
 */
#pragma once

#include "core/Basics.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
} // namespace engine

// Tells the caller which kind of resource PutObject expects, as it takes a plain Resource.
enum class LoadAssetType { Template, Sprite };

/// The place in the town of one asset of a bundle.
class BaseLocationAsset : public Component {
public:
    static void Describe(TypeBuilder<BaseLocationAsset>& type);

    virtual bool NeedLoad() const = 0;
    virtual void PutObject(const Asset<engine::Resource>& obj) = 0;
    virtual std::string GetFullPath() const = 0;
    virtual LoadAssetType GetLoadAssetType() const = 0;
    virtual void ClearObject() = 0;
    virtual std::string GetAssetName() const;

    std::string bundleName;
};

/// Holds a copy of a template as its child.
class LocationAsset : public BaseLocationAsset {
public:
    static void Describe(TypeBuilder<LocationAsset>& type);

    // Children are the only record of a finished load, so a child placed by other means also
    // counts as one.
    bool NeedLoad() const override { return Owner()->ChildCount() == 0; }
    void PutObject(const Asset<engine::Resource>& obj) override;
    // Adds a copy without removing an earlier one; check NeedLoad or call ClearObject first.
    void PutObject(Ref<SceneObject> source) { engine::Instantiate(source, Owner()); }
    std::string GetFullPath() const override;
    LoadAssetType GetLoadAssetType() const override { return LoadAssetType::Template; }
    void ClearObject() override;

    std::string assetName;
};

/// Shows a sprite of an atlas.
class LocationSpriteAsset : public BaseLocationAsset {
public:
    static void Describe(TypeBuilder<LocationSpriteAsset>& type);

    // Asks for its sprite even when one is shown; putting it again just overwrites the renderer's
    // fields.
    bool NeedLoad() const override { return true; }
    void PutObject(const Asset<engine::Resource>& obj) override;
    std::string GetFullPath() const override { return spritePath; }
    // Within an atlas the path itself serves as the name, so it isn't shortened as in the base
    // class.
    std::string GetAssetName() const override { return spritePath; }
    const std::string& GetAtlasName() const { return spriteAtlasName; }
    LoadAssetType GetLoadAssetType() const override { return LoadAssetType::Sprite; }
    void ClearObject() override;
    void FillSpriteRendererFields();
    void FillFieldsBySpriteRenderer(Ref<engine::SpriteRenderer> renderer);

    // May be left empty: PutObject then gets or adds one on the owner.
    Ref<engine::SpriteRenderer> spriteRenderer;
    std::string spriteAtlasName;
    std::string spritePath;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

/// Gives a mesh a material of a bundle while it is enabled.
class LocationMaterialAsset : public Component {
public:
    static void Describe(TypeBuilder<LocationMaterialAsset>& type);

    void OnEnable() override;
    void OnDisable() override;

    std::string bundleName;
    // Must be set before the component is enabled or disabled, since both use it unchecked.
    Ref<engine::MeshRenderer> meshRenderer;
    std::string materialPath;
    std::string materialName;
    std::string materialGUID;
};
