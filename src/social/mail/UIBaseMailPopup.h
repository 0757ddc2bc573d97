#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class Mail;

/// Shows one designer's mail: its picture, title, numbered body lines, button text and the coins it gives. A popup that
/// shows more of the mail calls `SetMail` of this base first.
class UIBaseMailPopup : public UIPopupWindow {
public:
    using UIPopupWindow::CloseWindow;

    static void Describe(TypeBuilder<UIBaseMailPopup>& type);

    /// Fills the view, then opens at once.
    void OpenMailPopup(std::shared_ptr<Mail> mail, PopupCallback callback);
    virtual void SetMail(std::shared_ptr<Mail> mail);
    /// Forgets the mail and reports `Accepted` once.
    void CloseWindow() override;

    Ref<engine::Image> mailImage;
    Ref<engine::Text> titleTextElement;
    std::vector<Ref<engine::Text>> textElements;
    Ref<engine::Text> buttonTextElement;
    Ref<SceneObject> goCost;
    Ref<engine::Text> costTextElement;

protected:
    std::shared_ptr<Mail> _mail;

private:
    /// A key's text of the sheet "Mails", kept through language switches.
    static void ShowKey(const Ref<engine::Text>& text, const std::string& key);
    static void ShowText(const Ref<engine::Text>& text, const std::string& value);
};
