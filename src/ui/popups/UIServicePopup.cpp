/*
 * Opens a popup with a title and up to two buttons, each shown only if it has a text. The button
 * setters can also be called separately, to change a label or hide a button.
 */
#include "ui/popups/UIServicePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

namespace {

void ShowButton(SceneObject& button, engine::Text& label, const std::string& text)
{
    // The text decides visibility both ways, so a button hidden by an empty text returns with the
    // next label.
    button.SetActive(!text.empty());
    label.SetText(text);
}

} // namespace

ENGINE_TYPE(UIServicePopup, UIPopupWindow);

void UIServicePopup::Describe(TypeBuilder<UIServicePopup>& type)
{
    ENGINE_REQUIRED(type, titleTextElement, buttonAcceptedTextElement, buttonDeniedTextElement, buttonAccepted,
                    buttonDenied);
    ENGINE_METHODS(type, OnAcceptButtonClick, OnDeniedButtonClick);
}

void UIServicePopup::OpenPopup(PopupCallback callback, const std::string& titleText,
                               const std::string& buttonAcceptedText, const std::string& buttonDeniedText)
{
    // This is the inherited overload with a flag; the texts are set after it.
    OpenPopup(std::move(callback), false);
    titleTextElement->SetText(titleText);
    ShowAcceptButton(buttonAcceptedText);
    ShowDeniedButton(buttonDeniedText);
}

void UIServicePopup::ShowAcceptButton(const std::string& text)
{
    ShowButton(*buttonAccepted, *buttonAcceptedTextElement, text);
}

void UIServicePopup::ShowDeniedButton(const std::string& text)
{
    ShowButton(*buttonDenied, *buttonDeniedTextElement, text);
}
