/*
 * Declares a popup whose opening call takes both texts and whose button closes it with an accepted
 * result.
 */
#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// A popup with one text and one button.
class UISimplePopupWindow : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UISimplePopupWindow>& type);

    using UIPopupWindow::OpenPopup;
    void OpenPopup(PopupCallback callback, const std::string& titleText, const std::string& buttonText);
    void OnAcceptButtonClick();

protected:
    // Both must be set before the popup opens with texts.
    Ref<engine::Text> titleTextElement;
    Ref<engine::Text> buttonTextElement;
};
