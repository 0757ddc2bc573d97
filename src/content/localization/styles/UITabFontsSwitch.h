#pragma once

#include "content/localization/styles/TextStyleBase.h"

class LocalizedTextStyleComponent;

/// Gives a tab's label one style while its toggle is off, and another while it is on.
class UITabFontsSwitch : public Component {
public:
    static void Describe(TypeBuilder<UITabFontsSwitch>& type);

    /// Bind it to the toggle's change.
    void SwitchFontStyle();

private:
    /// Off, on.
    std::vector<Asset<TextStyleBase>> textStyleArr;
    Ref<LocalizedTextStyleComponent> LocalizedTextStyleComponentText;
    Ref<engine::Toggle> toggle;
};
