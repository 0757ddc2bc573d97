#pragma once

#include "content/localization/ILocalize.h"
#include "content/localization/styles/TextStyleComponent.h"

/// Applies its style again whenever it is enabled or the language changes.
class LocalizedTextStyleComponent : public TextStyleComponent, public ILocalize {
public:
    std::string GetStyleFolder() const override { return "TextStyles/StylesTemplates"; }

    void OnEnable() override { ApplyStyle(); }
    void OnLanguageSwitch() override { ApplyStyle(); }
};
