#pragma once

#include "core/Basics.h"
#include "social/inbox/RequestInfo.h"
#include "ui/UiFwd.h"

#include <memory>

class UISaleNotificationContainer;
class UIMailPopup;
class MessagesManager;

/// A count of waiting lives and gifts, with a corner that shows while there are any.
class UIHeartsNotificationElement : public Component {
public:
    static void Describe(TypeBuilder<UIHeartsNotificationElement>& type);

    void UpdateElement(int MessagesCount);
    void OnButtonClick();

    Ref<engine::Text> heartsMessagesTextElement;
    Ref<SceneObject> cornerNotiObj;
};

/// The town's mail button, which opens the first waiting letter of the story.
class UIMailNotificationElement : public Component {
public:
    static void Describe(TypeBuilder<UIMailNotificationElement>& type);

    /// The button shows no count.
    void UpdateElement(int /*MessagesCount*/) {}
    /// Opens the first waiting letter in "MailPopup" and takes it off the list; with none waiting it does nothing.
    void OnGetMailButton();
    /// Found on first use.
    Ref<UIMailPopup> MailPopup();

    Ref<UIMailPopup> mailPopup;
    Ref<engine::Text> mailMessagesCountTextElement;
    Ref<SceneObject> cornerNotiObj;
};

/// The town screen's badges for hearts, mail and sales. It asks the mailbox for the mail list as it starts, again 10 s
/// after each failed answer, and 2 s after the game regains focus while no good answer has come.
class UINotificationsPanel : public Component {
public:
    static void Describe(TypeBuilder<UINotificationsPanel>& type);

    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void OnGotMailsRequests(bool error, const std::vector<std::shared_ptr<RequestInfo>>& requestsListFromSrv);
    void RepeatRequest(float delay);
    /// The count on the town's badge and on the two of the get-more-lives popup.
    void UpdateHeartsNotifications(int count);
    void OnGotLivesMailList(int count) { UpdateHeartsNotifications(count); }
    // The mail button shows no count, and the inbox's own count is not shown here.
    void UpdateMailNotifications() {}
    void OnGotRequestList(int /*count*/) {}

    Ref<UIHeartsNotificationElement> heartsNotificationElement;
    Ref<UIHeartsNotificationElement> heartsNotiOnGetMoreLives_FreeButton;
    Ref<UIHeartsNotificationElement> heartsNotiOnGetMoreLives_UseButton;
    Ref<UIMailNotificationElement> mailNotificationElement;
    /// The sale icons of the offers.
    Ref<UISaleNotificationContainer> saleNotificationContainer;
    /// The last request for the mail list failed, or has no answer yet.
    bool gotRequestsError = true;

private:
    Ref<MessagesManager> _mailbox;
};
