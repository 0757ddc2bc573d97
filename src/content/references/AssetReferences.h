#pragma once

#include "content/Loaded.h"
#include "core/Basics.h"

/// Names an asset. Only one without a bundle is resolved.
struct RefInfo {
    static void Describe(TypeBuilder<RefInfo>& type);

    std::string bundleName;
    std::string assetName;
};

/// Fills in art that its object only names, when `AssetReferenceUtils::LoadAssets` sets the object up.
class BaseAssetReference : public Component {
public:
    enum class AssetType { None = -1, Sprite, TextMesh };

    static void Describe(TypeBuilder<BaseAssetReference>& type);

    virtual bool NeedLoad() const { return true; }
    virtual void LoadObject() = 0;
    virtual AssetType GetAssetType() const = 0;

    template <class T>
    Loaded<T> GetAssetObject(const RefInfo& refInfo) const
    {
        return Loading<T>::From(Resolve(refInfo));
    }
    template <class T>
    Loaded<T> GetAssetObject() const
    {
        return GetAssetObject<T>(MainInfo);
    }

    RefInfo MainInfo;

private:
    Asset<engine::Resource> Resolve(const RefInfo& refInfo) const;
};

/// The sprite of its object's image.
class UISpriteAssetReference : public BaseAssetReference {
public:
    void LoadObject() override;
    AssetType GetAssetType() const override { return AssetType::Sprite; }
};

/// The state sprites of its object's button.
class UIButtonAssetReference : public BaseAssetReference {
public:
    static void Describe(TypeBuilder<UIButtonAssetReference>& type);

    void LoadObject() override;
    AssetType GetAssetType() const override { return AssetType::Sprite; }

    RefInfo HighLightedSpriteInfo;
    RefInfo PressedSpriteInfo;
    RefInfo DisabledSpriteInfo;
};

/// The text styles of its object.
class UITextMeshAssetRef : public BaseAssetReference {
public:
    void LoadObject() override;
    AssetType GetAssetType() const override { return AssetType::TextMesh; }
};

class UINoneAssetReference : public BaseAssetReference {
public:
    bool NeedLoad() const override { return false; }
    void LoadObject() override {}
    AssetType GetAssetType() const override { return AssetType::None; }
};

struct AssetReferenceUtils {
    /// Loads the references and applies the text styles of an object's whole tree, inactive parts included.
    static void LoadAssets(Ref<SceneObject> object);
};
