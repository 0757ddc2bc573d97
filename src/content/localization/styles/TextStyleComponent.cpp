/*
 * Looks up the current language's font, writes it into the component's style asset, then applies
 * that asset to the texts of its object. The font goes into the asset itself, so other components
 * that share the asset apply it too on their next ApplyStyle. Without the loader or the font
 * settings, the texts stay as they are.
 */
#include "content/localization/styles/TextStyleComponent.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/localization/styles/LanguageCodeToFontAssetSettings.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "content/localization/styles/TextStyles.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(TextStyleComponent, Component);
ENGINE_TYPE(LocalizedTextStyleComponent, TextStyleComponent);

void TextStyleComponent::Describe(TypeBuilder<TextStyleComponent>& type)
{
    ENGINE_FIELDS(type, applyToChilds, styleName, textStyle);
}

void TextStyleComponent::ApplyStyle()
{
    const auto style = std::dynamic_pointer_cast<TextStyleLocalizedFontAsset>(textStyle);
    if (!style || !AssetBundlesLoader::HasInstance())
        return;
    const auto fonts = AssetBundlesLoader::GetSettingsFromSettingsBundles<LanguageCodeToFontAssetSettings>(
        "", "LanguageCodeToFontAssetSettings");
    if (!fonts)
        return;
    // When no font is found, the style keeps the one from an earlier call; if it has none, its own
    // ApplyStyle changes nothing.
    if (const Asset<Font> font =
            AssetBundlesLoader::GetFontAssetFromBundle(fonts->GetFontAssetName(Language::CurrentLanguage())))
        style->fontAsset = font;
    _cachedStyle = textStyle;
    for (const Ref<Text>& text :
         applyToChilds ? Owner()->GetComponentsInChildren<Text>() : Owner()->GetComponents<Text>())
        _cachedStyle->ApplyStyle(*text);
}
