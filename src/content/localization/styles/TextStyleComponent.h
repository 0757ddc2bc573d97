#pragma once

#include "content/localization/styles/TextStyleBase.h"

/// Gives the text on its object a `TextStyleLocalizedFontAsset` in the current language's font. Other kinds of style
/// are ignored. In a template, "ui/text/localized/on_red" is such a style for each look of the kit.
class TextStyleComponent : public Component {
public:
    static void Describe(TypeBuilder<TextStyleComponent>& type);

    /// Call it after changing `textStyle`.
    void ApplyStyle();
    /// Where authors keep the styles for this kind of component.
    virtual std::string GetStyleFolder() const { return "TextStyles/EuropeanLanguage"; }

    void OnStart() override { ApplyStyle(); }

    bool applyToChilds = false;
    std::string styleName;
    Asset<TextStyleBase> textStyle;

private:
    Asset<TextStyleBase> _cachedStyle;
};
