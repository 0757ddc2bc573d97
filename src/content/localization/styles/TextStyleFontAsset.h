#pragma once

#include "content/localization/styles/TextStyleBase.h"
#include "engine/text/TextStyle.h"

/// A font with a look. A font without faces gets those of the current language first, or is not applied.
class TextStyleFontAsset : public TextStyleBase {
public:
    static void Describe(TypeBuilder<TextStyleFontAsset>& type);
    void ApplyStyle(engine::Text& text) override;

    Asset<engine::Font> fontAsset;
    Asset<engine::TextStyle> material;
    /// Whether the two below stand in until the bundle "settings" is loaded.
    bool usefallback = false;
    Asset<engine::Font> fallbackFontAsset;
    Asset<engine::TextStyle> fallbackMaterial;
    /// The look the authoring tools preview with; the game does not read it.
    Asset<engine::TextStyle> _editorMaterial;
};
