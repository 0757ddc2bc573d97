/*
 * Opens the popup without the queue, then writes its two texts, and reports `Accepted` when the
 * button is clicked.
 */
#include "ui/windows/UISimplePopupWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(UISimplePopupWindow, UIPopupWindow);

void UISimplePopupWindow::Describe(TypeBuilder<UISimplePopupWindow>& type)
{
    ENGINE_FIELDS(type, titleTextElement, buttonTextElement);
    ENGINE_METHODS(type, OnAcceptButtonClick);
}

void UISimplePopupWindow::OpenPopup(PopupCallback callback, const std::string& titleText, const std::string& buttonText)
{
    // The two-argument base overload, visible here through the `using` in the class.
    OpenPopup(std::move(callback), false);
    titleTextElement->SetText(titleText);
    buttonTextElement->SetText(buttonText);
}

void UISimplePopupWindow::OnAcceptButtonClick()
{
    CloseWindow({PopupCallbackType::Accepted});
}
