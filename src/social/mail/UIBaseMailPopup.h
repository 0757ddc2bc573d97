#pragma once

#include "ui/windows/UIPopupWindow.h"

struct Mail;

/// Shows one mail.
class UIBaseMailPopup : public UIPopupWindow {
public:
    void OpenMailPopup(std::shared_ptr<Mail> mail, PopupCallback callback);
    virtual void SetMail(std::shared_ptr<Mail> mail);
    /// Reports `Accepted`.
    void CloseWindow() override;

private:
    std::shared_ptr<Mail> _mail;
};
