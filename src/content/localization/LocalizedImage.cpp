/*
 * Exchanges pictures with words in them for those of the current language, at the start and again
 * on a language switch. For an image or a sprite, the name of what is shown is cut down to a key,
 * and LocalizedImagesSettings gives the sprite for that key. A skeleton instead plays the
 * language's animation and skips the sprite path.
 */
#include "content/localization/LocalizedImage.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/localization/LocalizedImagesSettings.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Strings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace {

/// Words on their own, whose width differs from language to language.
constexpr std::string_view ResizedKeys[] = {"0.wonderful", "1.amazing", "2.excellent", "3.unbelievable", "4.shuffling"};

/// The skeletons that have an animation for each language, and how its name starts.
constexpr std::pair<const char*, const char*> AnimationPrefixes[] = {{"Sales-Spine", "sale_special_"},
                                                                     {"Starter-Spine", "sale_starter_"}};

} // namespace

ENGINE_TYPE(LocalizedImage, Component);

void LocalizedImage::Describe(TypeBuilder<LocalizedImage>& type)
{
    ENGINE_FIELDS(type, key, localizedImage, localizedSprite, skeletonGraphic);
}

void LocalizedImage::DoLocalizeImages()
{
    if (skeletonGraphic)
        return LocalizeAnimation();
    if (!localizedImage && !localizedSprite)
        return;
    const Asset<Sprite> shown = localizedImage ? localizedImage->GetSprite() : localizedSprite->sprite;
    // After a switch the search starts from the previous language's sprite, which works because
    // the key carries no language: "EN_0.wonderful" gives "0.wonderful".
    const std::string source = shown ? shown->Name() : key;
    const std::string imageKey = LocalizedImagesSettings::KeyOf(source);
    // With EN current, "EN_0.wonderful" is already right, so the settings are not fetched; an
    // empty source has nothing to look up.
    if (source.empty() || source == EnumName(Language::CurrentLanguage()) + "_" + imageKey)
        return;
    const auto settings =
        AssetBundlesLoader::GetScriptableObjectByAssetName<LocalizedImagesSettings>("LocalizedImagesSettings");
    if (!settings)
        return;
    const Asset<Sprite> found = settings->FindSprite(imageKey);
    if (!localizedImage) {
        // A missing translation leaves the shown sprite in place instead of blanking it.
        localizedSprite->sprite = found ? found : shown;
        return;
    }
    localizedImage->SetSprite(found ? found : shown);
    if (std::ranges::count(ResizedKeys, imageKey) > 0)
        localizedImage->SetNativeSize();
}

// A skeleton whose name is not in AnimationPrefixes is left alone. With EN current, "Sales-Spine"
// loops "sale_special_en".
void LocalizedImage::LocalizeAnimation() const
{
    for (const auto& [name, prefix] : AnimationPrefixes)
        if (skeletonGraphic->Name() == name)
            UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
                skeletonGraphic, {{.animName = prefix + ToLower(EnumName(Language::CurrentLanguage())), .loop = true}},
                false);
}
