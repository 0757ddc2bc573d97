#include "town/business/UIAskForMoveBusinessPopup.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIAskForMoveBusinessPopup, UIPopupWindow);

void UIAskForMoveBusinessPopup::Describe(TypeBuilder<UIAskForMoveBusinessPopup>& type)
{
    ENGINE_METHODS(type, OnCloseButton, OnContinueButton);
}
