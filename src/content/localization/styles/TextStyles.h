#pragma once

// The plain kinds of text style.

#include "content/localization/styles/TextStyleBase.h"
#include "core/LanguageCode.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

class TextStyleColor : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleColor>& type);
    void ApplyStyle(engine::Text& text) override;

    Color color;
};

class TextStyleFontSize : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleFontSize>& type);
    void ApplyStyle(engine::Text& text) override;

    int fontSize = 0;
};

class TextStyleFontStyle : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleFontStyle>& type);
    void ApplyStyle(engine::Text& text) override;

    engine::Emphasis style;
};

class TextStyleEnableGradient : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleEnableGradient>& type);
    void ApplyStyle(engine::Text& text) override;

    bool _value = false;
};

class TextStyleSetGradient : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleSetGradient>& type);
    void ApplyStyle(engine::Text& text) override;

    engine::TextGradient _GradientStyle;
};

/// The styles of one language.
struct LanguageTextStyles {
    static void Describe(TypeBuilder<LanguageTextStyles>& type);

    LanguageCode languageCode = LanguageCode::N;
    std::vector<Asset<TextStyleBase>> textStyles;
};

/// Applies the current language's list of styles, or else a default one.
class TextStyleLocalized : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleLocalized>& type);
    void ApplyStyle(engine::Text& text) override;

    const std::vector<Asset<TextStyleBase>>& GetTextStylesByLanguageCode(LanguageCode code) const;

    std::vector<Asset<TextStyleBase>> defaultTextStyles;
    std::vector<LanguageTextStyles> languageTextStyles;
};

/// A look, in whichever font a `TextStyleComponent` last found for the language.
class TextStyleLocalizedFontAsset : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleLocalizedFontAsset>& type);
    void ApplyStyle(engine::Text& text) override;

    Asset<engine::Font> fontAsset;
    /// Without one, the text keeps its look.
    Asset<engine::TextStyle> fontMaterial;
    /// What the author designed it with; not read.
    Asset<engine::Font> defaultFontAsset;
    Asset<engine::TextStyle> defaultMaterial;
    ::LanguageCode LanguageCode = ::LanguageCode::N;
};
