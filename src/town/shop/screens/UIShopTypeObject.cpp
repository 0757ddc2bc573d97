/*
 * Shows one pack type as a tab and passes a tap on to the parent container, together with the type
 * and the tab itself. The tab keeps no chosen state of its own; SetChosen only changes the panel's
 * tint.
 */
#include "town/shop/screens/UIShopTypeObject.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "town/shop/screens/UIShopTypeContainer.h"

ENGINE_TYPE(UIShopTypeObject, Component);

namespace {

/// How a tab that is not chosen is dimmed.
const Color OtherTab{0.78f, 0.74f, 0.70f, 1};

} // namespace

void UIShopTypeObject::Describe(TypeBuilder<UIShopTypeObject>& type)
{
    ENGINE_REQUIRED(type, panelImage, text, button);
    ENGINE_FIELDS(type, parentContainer);
    ENGINE_METHODS(type, OnChoise);
}

void UIShopTypeObject::OnChoise()
{
    // A tab that has no container ignores the tap.
    if (parentContainer)
        parentContainer->OnChoiseShopType(_origin.shopType, Ref(this));
}

void UIShopTypeObject::SetChosen(bool chosen)
{
    panelImage->color = chosen ? Color(1) : OtherTab;
}

void UIShopTypeObject::OnLanguageSwitch()
{
    text->SetText(_origin.LocalizedShopTypeName());
}
