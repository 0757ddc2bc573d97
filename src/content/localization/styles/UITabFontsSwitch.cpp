/*
 * Swaps the label's style by the toggle's state and applies it at once.
 */
#include "content/localization/styles/UITabFontsSwitch.h"

#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"

ENGINE_TYPE(UITabFontsSwitch, Component);

void UITabFontsSwitch::Describe(TypeBuilder<UITabFontsSwitch>& type)
{
    ENGINE_REQUIRED(type, textStyleArr, LocalizedTextStyleComponentText, toggle);
    ENGINE_METHODS(type, SwitchFontStyle);
}

void UITabFontsSwitch::SwitchFontStyle()
{
    engine::Log("SwitchFontStyle on = {}", toggle->IsOn());
    // The list needs two entries: with one, switching off works, but switching on makes at()
    // throw. ApplyStyle reads textStyle, so the assignment comes first.
    LocalizedTextStyleComponentText->textStyle = textStyleArr.at(toggle->IsOn() ? 1 : 0);
    LocalizedTextStyleComponentText->ApplyStyle();
}
