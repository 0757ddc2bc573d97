#pragma once

#include "ui/windows/UISimplePopupWindow.h"

/// Says that something went wrong, with one opening for each message. Its button reports `Accepted`.
class UILostConnectionPopup : public UISimplePopupWindow {
public:
    static void Describe(TypeBuilder<UILostConnectionPopup>& type);

    void OpenPopupCheckConnection(PopupCallback callback);
    void OpenPopupCheckConnectionFB(PopupCallback callback);
    /// Facebook knew the player, but the game server did not take the link.
    void OpenPopupFacebookLinkFailed(PopupCallback callback);
    void OpenPopupFirstLoad(PopupCallback callback);
    void OpenServerError(PopupCallback callback);
    void OpenPopupUserInvalid(PopupCallback callback);
    void OpenHasInputUserCode(PopupCallback callback);
    void OpenPopupUserSelf(PopupCallback callback);
    void OpenPopupEmptyCode(PopupCallback callback);
    void OpenPopupCoinsNotEnough(PopupCallback callback);
    void OpenPopupConfirmStr(PopupCallback callback);
    void OpenPopupReStartGameHint(PopupCallback callback);
    void OpenPopupDownloadToContinueGame(PopupCallback callback);
    void OpenPopupFailedToGetAd(PopupCallback callback);
    void OpenPopupWaitForIAPInitialized(PopupCallback callback);
    void OpenPopupSomethingWentWrong(PopupCallback callback);
    void OpenPopupiAPNotAllowed(PopupCallback callback);
    /// In place of a bank whose packs could not be read.
    void OpenPopupBankUnavailable(PopupCallback callback);
    void OpenPopupMissingForNDaysTooltip(PopupCallback callback);
    void OpenPopupDiskFullTooltip(PopupCallback callback);

    void OnEnable() override { ShowIcon(Icon::Information); }

private:
    enum class Icon { Unchanged, Network, Information };

    void Open(PopupCallback callback, Icon icon, const std::string& titleKey, const std::string& buttonKey);
    void ShowIcon(Icon icon);

    Ref<SceneObject> wifiIcon;
    Ref<SceneObject> infoIcon;
    /// Shows on the button while it has no label.
    Ref<SceneObject> unlabelledMark;
};
