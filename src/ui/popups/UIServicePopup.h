/*
 * Opens a popup with a title and two button labels, and reports the player's choice by closing the
 * window with Accepted or Denied as the callback type.
 */
#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// A message with up to two freely labelled buttons; one without a label is hidden.
class UIServicePopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIServicePopup>& type);

    using UIPopupWindow::OpenPopup;
    // Declaring this overload hides the base's OpenPopup, so the using-declaration above is needed
    // to keep both callable.
    void OpenPopup(PopupCallback callback, const std::string& titleText, const std::string& buttonAcceptedText,
                   const std::string& buttonDeniedText);
    void ShowAcceptButton(const std::string& text);
    void ShowDeniedButton(const std::string& text);

    void OnAcceptButtonClick() { CloseWindow({PopupCallbackType::Accepted}); }
    void OnDeniedButtonClick() { CloseWindow({PopupCallbackType::Denied}); }

private:
    Ref<engine::Text> titleTextElement;
    Ref<engine::Text> buttonAcceptedTextElement;
    Ref<engine::Text> buttonDeniedTextElement;
    Ref<SceneObject> buttonAccepted;
    Ref<SceneObject> buttonDenied;
};
