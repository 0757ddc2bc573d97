/*
 * Fills empty targets with assets taken from bundles by bundleName and fullPath. The image and
 * skeleton loaders do so when they are created, whereas the raw image loader waits for a call to
 * StartLoad. A target that already has art is left as it is.
 */
#include "content/references/ABLoaders.h"

#include "content/AssetBundlesLoader.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

using namespace engine;

ENGINE_TYPE(ABLoader, Component);
ENGINE_TYPE(TextureContainer, Component);
ENGINE_TYPE(ABLoaderTexture, ABLoader);
ENGINE_TYPE(ABLoaderRawTexture, ABLoader);
ENGINE_TYPE(ABLoaderSpine, ABLoader);
ENGINE_TYPE(ABLoaderSpineAnim, ABLoaderSpine);

void ABLoader::Describe(engine::TypeBuilder<ABLoader>& type)
{
    ENGINE_FIELDS(type, bundleName, fullPath);
}

void ABLoaderTexture::Describe(TypeBuilder<ABLoaderTexture>& type)
{
    ENGINE_REQUIRED(type, target);
}

void ABLoaderTexture::OnCreate()
{
    if (!target->GetSprite())
        target->SetSprite(AssetBundlesLoader::GetAdditionResourceAsset<Sprite>(bundleName, fullPath));
}

void ABLoaderRawTexture::Describe(TypeBuilder<ABLoaderRawTexture>& type)
{
    ENGINE_REQUIRED(type, target);
}

void ABLoaderRawTexture::StartLoad()
{
    if (!target->picture)
        target->picture = AssetBundlesLoader::GetAdditionResourceAsset<Sprite>(bundleName, fullPath);
}

void ABLoaderSpine::Describe(TypeBuilder<ABLoaderSpine>& type)
{
    ENGINE_REQUIRED(type, target);
    ENGINE_FIELDS(type, initSkin);
}

void ABLoaderSpine::OnCreate()
{
    // Existing data ends the whole method, so initSkin is not applied to it either.
    if (target->Data())
        return;
    target->SetData(AssetBundlesLoader::GetAdditionResourceAsset<SkeletonData>(bundleName, fullPath));
    // The load can leave the target without data, in which case there is no skin to choose; an
    // empty initSkin leaves the skin as SetData set it.
    if (target->Data() && !initSkin.empty())
        target->SetSkin(initSkin);
}

void TextureContainer::Describe(engine::TypeBuilder<TextureContainer>& type)
{
    ENGINE_FIELDS(type, texture);
}
