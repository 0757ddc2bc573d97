#pragma once

#include "social/inbox/RequestInfo.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

#include <memory>

class UICanvasGroupAlpha;
class UILivesInboxContainer;
class UINotificationsPanel;
class UIRequestItem;
struct BaseServerResponce;

/// The lives inbox: the lives that friends and clan members sent, their requests for lives, the attachments of the
/// game's own mails, invitation rewards and the lives and gifts that the game queued. It fetches the mailbox at every
/// opening and closing, and takes each entry with the server when its row is clicked.
class UILivesInboxPopup : public UIPopupWindow {
public:
    using Entries = std::vector<std::shared_ptr<RequestInfo>>;
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenPopup;

    static void Describe(TypeBuilder<UILivesInboxPopup>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;
    void OnApplicationFocus(bool focused) override;
    /// Opens with these entries until the first answer replaces them.
    void OpenPopupCustom(const Entries& list);
    void OnGotMailsRequests(bool error, const Entries& livesListFromSrv);
    /// Fetches again after `delay` seconds while the last fetch failed or has no answer, and the popup is enabled.
    void RepeatRequest(float delay);
    void ItemClicked(Ref<UIRequestItem> info);
    /// Closes when no row is left.
    void CheckForClose();
    /// Flies the row's life to the town's lives counter, which grants it on arrival.
    void ShowHeartFlyAnimation(Ref<UIRequestItem> info);
    void OnClickOpenClan();
    void OnClickDebugRemoveOneHeart();
    /// Takes a collected row away and counts the rest.
    void RemoveCollectedRow(Ref<UIRequestItem> info);
    /// The rows that the player sees: entries without a row, and rows that hid themselves, are left out.
    int ShownRows() const;
    /// An entry that the game itself keeps in the save, which is collected without the server.
    static bool IsLocalEntry(const std::shared_ptr<RequestInfo>& entry);

    Ref<engine::Text> livesCountText;
    Ref<engine::Text> NoMailsHintContent;
    Ref<UILivesInboxContainer> RequestsContainer;
    Entries MailLists;
    Ref<UICanvasGroupAlpha> _requestsBlock;
    Ref<SceneObject> _lostConnectionBlock;
    Ref<SceneObject> _waitBlock;
    Ref<SceneObject> RequestButton;
    Ref<SceneObject> _buttonResetDebug;
    bool gotRequestsError = true;
    Ref<UINotificationsPanel> notificationsPanel;

private:
    /// On the inbox and on the town's hearts badges.
    void ShowCount(int count);
    void ReceiveLife(Ref<UIRequestItem> info);
    void SendLife(Ref<UIRequestItem> info);
    void CollectLocalGift(Ref<UIRequestItem> info);
    void OnLifeReceived(Ref<UIRequestItem> info, const BaseServerResponce& answer);
    void OnLifeSent(Ref<UIRequestItem> info, const BaseServerResponce& answer);
    engine::Routine HeartFlyRoutine(Ref<UIRequestItem> info);
    void ShowLivesFull();
    void ShowNotice(const std::string& text);
    void SetEmptyHint(bool empty);
};
