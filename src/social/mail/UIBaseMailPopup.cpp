#include "social/mail/UIBaseMailPopup.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"
#include "social/mail/Mail.h"

using namespace engine;

ENGINE_TYPE(UIBaseMailPopup, UIPopupWindow);

void UIBaseMailPopup::OpenMailPopup(std::shared_ptr<Mail> mail, PopupCallback callback)
{
    SetMail(std::move(mail));
    OpenPopup(std::move(callback), false);
}

void UIBaseMailPopup::SetMail(std::shared_ptr<Mail> mail)
{
    _mail = std::move(mail);
    Pending(); // Also fills in the picture, the texts and the coin line.
}

void UIBaseMailPopup::CloseWindow()
{
    _mail = nullptr;
    if (const PopupCallback callback = std::exchange(_callback, nullptr))
        callback({PopupCallbackType::Accepted});
    UIPopupWindow::CloseWindow();
}
