/*
 * Describes a language row's parts; textImage and toggle are required, as UIChangeLanguageMenu
 * uses them without a null check.
 */
#include "content/localization/menu/UILanguageButton.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"

ENGINE_TYPE(UILanguageButton, Component);

void UILanguageButton::Describe(TypeBuilder<UILanguageButton>& type)
{
    ENGINE_REQUIRED(type, textImage, toggle);
    ENGINE_FIELDS(type, icon);
}
