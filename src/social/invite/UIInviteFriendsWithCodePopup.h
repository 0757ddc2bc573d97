#pragma once

#include "server/records/FeatureRecords.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class UISharingFacebookButton;

namespace engine {
class InputField;
}

/// Shows the player's invitation code (their user tag) with a button that shares it as a link, and takes, once, the
/// code of the friend who invited them: the server checks it, and a code it accepts pays 200 coins and a rainbow bomb.
class UIInviteFriendsWithCodePopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "InviteFriendsWithCodePopup";
    static constexpr int RewardCoins = 200;
    static constexpr int RewardRainbowBombs = 1;
    /// What the server answers in `code` when it refuses.
    static constexpr int UserMissing = 10001;
    static constexpr int CodeUsed = 10002;

    static void Describe(TypeBuilder<UIInviteFriendsWithCodePopup>& type);

    using UIPopupWindow::OpenPopup;
    void OpenPopup() override;
    void OpenPopup(Action onClosed);
    void OnClaimButtonClick();
    void Response(const InviteClaimRewardResponse& response);
    void OnCloseButtonAction() { CloseWindow(); }
    using UIPopupWindow::CloseWindow;
    /// Tells the opener once, then closes.
    void CloseWindow() override;

protected:
    void CreateWindow() override { UIPopupWindow::CreateWindow(); }

private:
    void Grant();

    Ref<UISharingFacebookButton> ButtonShareFacebook;
    Ref<engine::Text> TextMyIDCode;
    Ref<engine::Toggle> InviteFriendTap;
    Ref<engine::Toggle> ClaimRewardsTap;
    Ref<engine::InputField> InputInviteID;
    Action callback;
    /// A claim is on its way to the server.
    bool claiming = false;
};
