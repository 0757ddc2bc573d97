/*
 * Declares a popup that reports the player's choice through the callback type it closes with:
 * accepted, denied or skipped.
 */
#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class PlayerAvatarUI;
struct AlertPopupParameters;
namespace platform {
// Used here by reference only, so a declaration is enough.
struct FacebookResult;
}

/// Shows who is logged in to Facebook and asks a question about it: `SetData`, then `OpenPopup`.
class UIAccountSettingsPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "AccountSettingsWindow";

    static void Describe(TypeBuilder<UIAccountSettingsPopup>& type);

    void SetData(const AlertPopupParameters& parameters);
    using UIPopupWindow::OpenPopup;
    // Declaring this overload would hide the inherited ones, hence the using-declaration above it.
    void OpenPopup(PopupCallback callback);

    void OnAcceptButtonClick() { CloseWindow({PopupCallbackType::Accepted}); }
    void OnDenyButtonClick() { CloseWindow({PopupCallbackType::Denied}); }
    void OnSkipButtonClick() { CloseWindow({PopupCallbackType::Skip}); }
    // Escape counts as a skip, not as a denial, so it gives no answer to the question.
    void TryCloseWindowByEscapeButton() override { OnSkipButtonClick(); }
    void TryForceGetFacebookFriendsList();

private:
    void OnGetMyProfileFromFacebook(const platform::FacebookResult& result);

    Ref<engine::Text> FacebookUserName, Title, Description, Accept, Deny;
    Ref<engine::Button> ButtonAccept, ButtonDeny;
    Ref<PlayerAvatarUI> playerAvatar;
};
