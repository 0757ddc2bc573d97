/*
 * Finds one language's sprite by its key in a list filled from data, where IniListKey can derive
 * missing keys from the sprite names.
 */
#include "content/localization/LocalizedImagesSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(LocalizedImagesSettings, Resource);

void ImageLocalizedGroup::Describe(TypeBuilder<ImageLocalizedGroup>& type)
{
    ENGINE_FIELDS(type, imageKey, imageSprite);
}

void LocalizedImagesSettings::Describe(TypeBuilder<LocalizedImagesSettings>& type)
{
    ENGINE_FIELDS(type, imageList, lanCodeOfSettings);
}

void LocalizedImagesSettings::IniListKey()
{
    // Keys already set are kept, and entries without a sprite stay without a key. A sprite name
    // with no "_" becomes the key as a whole.
    for (ImageLocalizedGroup& image : imageList)
        if (image.imageKey.empty() && image.imageSprite)
            image.imageKey = KeyOf(image.imageSprite->Name());
}

Asset<Sprite> LocalizedImagesSettings::FindSprite(const std::string& imageKey) const
{
    const auto found = std::ranges::find(imageList, imageKey, &ImageLocalizedGroup::imageKey);
    // An unlisted key and an entry without a sprite both give null, but they are logged apart.
    if (found == imageList.end()) {
        Log("LocalizedImage:: 配置中没有这个imagekey = {}", imageKey);
        return nullptr;
    }
    if (!found->imageSprite)
        Log("LocalizedImage:: 配置中{}的sprite是空的", imageKey);
    return found->imageSprite;
}
