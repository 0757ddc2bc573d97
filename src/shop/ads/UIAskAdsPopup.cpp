/*
 * Closes the popup with the pressed button's answer as its callback type, which is how the choice
 * is passed on.
 */
#include "shop/ads/UIAskAdsPopup.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIAskAdsPopup, UIPopupWindow);

void UIAskAdsPopup::Describe(TypeBuilder<UIAskAdsPopup>& type)
{
    ENGINE_METHODS(type, OnCloseButtonAction, OnContinueButtonAction);
}

void UIAskAdsPopup::OnCloseButtonAction()
{
    CloseWindow({PopupCallbackType::Denied});
}

void UIAskAdsPopup::OnContinueButtonAction()
{
    CloseWindow({PopupCallbackType::Accepted});
}
