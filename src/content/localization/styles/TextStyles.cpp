/*
 * Each simple style here writes a single aspect of a text and leaves the others alone, so that
 * styles can be combined. TextStyleLocalized does the combining: it picks a list by language and
 * runs its styles one after another on the same text. TextStyleLocalizedFontAsset relies on
 * TextStyleComponent to fill in its font before it is applied.
 */
#include "content/localization/styles/TextStyles.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(TextStyleBase, Resource);
ENGINE_TYPE(TextStyleColor, TextStyleBase);
ENGINE_TYPE(TextStyleFontSize, TextStyleBase);
ENGINE_TYPE(TextStyleFontStyle, TextStyleBase);
ENGINE_TYPE(TextStyleEnableGradient, TextStyleBase);
ENGINE_TYPE(TextStyleSetGradient, TextStyleBase);
ENGINE_TYPE(TextStyleLocalized, TextStyleBase);
ENGINE_TYPE(TextStyleLocalizedFontAsset, TextStyleBase);

void TextStyleColor::Describe(TypeBuilder<TextStyleColor>& type)
{
    ENGINE_FIELDS(type, color);
}

void TextStyleColor::ApplyStyle(Text& text)
{
    text.color = color;
}

void TextStyleFontSize::Describe(TypeBuilder<TextStyleFontSize>& type)
{
    ENGINE_FIELDS(type, fontSize);
}

void TextStyleFontSize::ApplyStyle(Text& text)
{
    text.SetFontSize(static_cast<float>(fontSize));
}

void TextStyleFontStyle::Describe(TypeBuilder<TextStyleFontStyle>& type)
{
    ENGINE_FIELDS(type, style);
}

void TextStyleFontStyle::ApplyStyle(Text& text)
{
    text.SetEmphasis(style);
}

void TextStyleEnableGradient::Describe(TypeBuilder<TextStyleEnableGradient>& type)
{
    ENGINE_FIELDS(type, _value);
}

void TextStyleEnableGradient::ApplyStyle(Text& text)
{
    text.useGradient = _value;
}

void TextStyleSetGradient::Describe(TypeBuilder<TextStyleSetGradient>& type)
{
    ENGINE_FIELDS(type, _GradientStyle);
}

// Sets only the colours; whether the gradient is used at all is the separate flag that
// TextStyleEnableGradient writes.
void TextStyleSetGradient::ApplyStyle(Text& text)
{
    text.gradient = _GradientStyle;
}

void LanguageTextStyles::Describe(TypeBuilder<LanguageTextStyles>& type)
{
    ENGINE_FIELDS(type, languageCode, textStyles);
}

void TextStyleLocalized::Describe(TypeBuilder<TextStyleLocalized>& type)
{
    ENGINE_FIELDS(type, defaultTextStyles, languageTextStyles);
}

// The first entry for the language wins and replaces the default list rather than adding to it, so
// an entry with an empty list leaves the text unstyled. The result refers to this asset's own
// vectors; don't change them while using it.
const std::vector<Asset<TextStyleBase>>& TextStyleLocalized::GetTextStylesByLanguageCode(LanguageCode code) const
{
    const auto found = std::ranges::find(languageTextStyles, code, &LanguageTextStyles::languageCode);
    return found != languageTextStyles.end() ? found->textStyles : defaultTextStyles;
}

void TextStyleLocalized::ApplyStyle(Text& text)
{
    // Order matters: with font sizes 20 and then 30 in the list, the text ends at 30. Empty slots
    // are skipped.
    for (const Asset<TextStyleBase>& style : GetTextStylesByLanguageCode(Language::CurrentLanguage()))
        if (style)
            style->ApplyStyle(text);
}

void TextStyleLocalizedFontAsset::Describe(TypeBuilder<TextStyleLocalizedFontAsset>& type)
{
    ENGINE_FIELDS(type, fontAsset, fontMaterial, defaultFontAsset, defaultMaterial, LanguageCode);
}

void TextStyleLocalizedFontAsset::ApplyStyle(Text& text)
{
    if (!fontAsset)
        return;
    text.SetFont(fontAsset);
    if (fontMaterial)
        text.SetStyle(fontMaterial);
}
