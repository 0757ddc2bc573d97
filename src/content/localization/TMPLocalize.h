#pragma once

#include "content/localization/ILocalize.h"
#include "core/Basics.h"

/// Keeps the text on its object showing a key's text. In a template: `"TMPLocalize": "Button.Yes"`.
class TMPLocalize : public Component, public ILocalize {
public:
    static void Describe(TypeBuilder<TMPLocalize>& type);

    /// Shows when the component starts, or at the next language switch.
    void SetTextKey(std::string key, std::string sheet);

    void OnStart() override { OnLanguageSwitch(); }
    void OnLanguageSwitch() override;

    std::string sheetTitle;
    std::string textKey;
};
