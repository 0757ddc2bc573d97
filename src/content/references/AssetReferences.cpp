/*
 * Turns the asset names that components carry into sprites, and applies text styles. LoadAssets
 * walks an object's tree and calls LoadObject on the references that want it. The sprite
 * references look their names up through Resolve, which goes by way of an AssetReferenceSO record,
 * and hand the result to the image or button on their own object. A name that yields no sprite
 * leaves the existing art in place.
 */
#include "content/references/AssetReferences.h"

#include "content/ResourceManager.h"
#include "content/localization/styles/TextStyleComponent.h"
#include "content/references/AssetReferenceSO.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

using namespace engine;

ENGINE_TYPE(BaseAssetReference, Component);
ENGINE_TYPE(UISpriteAssetReference, BaseAssetReference);
ENGINE_TYPE(UIButtonAssetReference, BaseAssetReference);
ENGINE_TYPE(UITextMeshAssetRef, BaseAssetReference);
ENGINE_TYPE(UINoneAssetReference, BaseAssetReference);

void RefInfo::Describe(engine::TypeBuilder<RefInfo>& type)
{
    ENGINE_FIELDS(type, bundleName, assetName);
}

void BaseAssetReference::Describe(engine::TypeBuilder<BaseAssetReference>& type)
{
    ENGINE_FIELDS(type, MainInfo);
}

// An info with a bundle, or without an asset name, gives null and logs nothing. Otherwise
// assetName is the name of a record, not of the asset itself: "coin" fetches the record "coin"
// from the folder and returns the asset it holds.
Asset<Resource> BaseAssetReference::Resolve(const RefInfo& refInfo) const
{
    if (!refInfo.bundleName.empty() || refInfo.assetName.empty())
        return {};
    Log("{} refers to the asset {}", Name(), refInfo.assetName);
    const auto record = ResourceManager::GetResource<AssetReferenceSO>(AssetReferenceSO::Folder, refInfo.assetName);
    if (!record)
        Log("asset is null {} ({})", refInfo.assetName, Name());
    return record ? record->asset : nullptr;
}

void UISpriteAssetReference::LoadObject()
{
    const auto image = GetComponent<Image>();
    if (!image)
        Log("image component is null");
    else if (const auto sprite = GetAssetObject<Sprite>())
        image->SetSprite(sprite);
    else
        Log("sprite is null ({})", Name());
}

void UIButtonAssetReference::Describe(engine::TypeBuilder<UIButtonAssetReference>& type)
{
    ENGINE_FIELDS(type, HighLightedSpriteInfo, PressedSpriteInfo, DisabledSpriteInfo);
}

void UIButtonAssetReference::LoadObject()
{
    const auto button = GetComponent<Button>();
    if (!button) {
        Log("button component is null");
        return;
    }
    // A state whose info yields no sprite keeps the one it had, so a button may name only some of
    // its states.
    const auto fill = [this](Asset<Sprite>& state, const RefInfo& info) {
        if (const auto sprite = GetAssetObject<Sprite>(info))
            state = sprite;
    };
    fill(button->sprites.highlighted, HighLightedSpriteInfo);
    fill(button->sprites.pressed, PressedSpriteInfo);
    fill(button->sprites.disabled, DisabledSpriteInfo);
}

void UITextMeshAssetRef::LoadObject()
{
    for (const auto& style : Owner()->GetComponents<TextStyleComponent>())
        style->ApplyStyle();
}

void AssetReferenceUtils::LoadAssets(Ref<SceneObject> object)
{
    for (const auto& reference : object->GetComponentsInChildren<BaseAssetReference>(Inactive::Include)) {
        if (reference->NeedLoad())
            reference->LoadObject();
    }
    // This also reaches styles on objects that have no UITextMeshAssetRef.
    for (const auto& style : object->GetComponentsInChildren<TextStyleComponent>(Inactive::Include))
        style->ApplyStyle();
}
