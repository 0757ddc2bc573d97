/*
 * Shows the town's badges for waiting hearts and mails. At start the panel subscribes to the mail,
 * request and mailbox events and asks for the mailbox; each answer passes through
 * OnGotMailsRequests to UpdateHeartsNotifications, which writes one count to the panel's own
 * element and to the two on the more-lives popup. The lives inbox calls the same method with its
 * own count as rows are collected. Failed fetches are repeated after a delay, guarded by
 * gotRequestsError.
 */
#include "social/inbox/UINotificationsPanel.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "shop/offers/sales/UISaleNotificationContainer.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/lives/UIMoreLivesPopUp.h"
#include "social/mail/MailManager.h"
#include "social/mail/Mails.h"
#include "social/mail/UIMailPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIHeartsNotificationElement, engine::Component);
ENGINE_TYPE(UIMailNotificationElement, engine::Component);
ENGINE_TYPE(UINotificationsPanel, engine::Component);

namespace {
constexpr std::string_view RepeatCall = "RepeatRequest";
}

void UIHeartsNotificationElement::Describe(TypeBuilder<UIHeartsNotificationElement>& type)
{
    ENGINE_FIELDS(type, heartsMessagesTextElement, cornerNotiObj);
    type.Method("OnButtonClick", &UIHeartsNotificationElement::OnButtonClick);
}

void UIHeartsNotificationElement::UpdateElement(int MessagesCount)
{
    // At zero the corner mark is hidden while the text is still set to 0, so no old number is left
    // for the next time it shows.
    if (cornerNotiObj)
        cornerNotiObj->SetActive(MessagesCount > 0);
    if (heartsMessagesTextElement)
        heartsMessagesTextElement->SetNumber(MessagesCount);
}

void UIHeartsNotificationElement::OnButtonClick()
{
    Log("hearts 屏蔽");
}

void UIMailNotificationElement::Describe(TypeBuilder<UIMailNotificationElement>& type)
{
    ENGINE_FIELDS(type, mailMessagesCountTextElement, cornerNotiObj);
    type.Method("OnGetMailButton", &UIMailNotificationElement::OnGetMailButton);
}

Ref<UIMailPopup> UIMailNotificationElement::MailPopup()
{
    // Looked up on first use and then kept. A failed lookup is not remembered, so the next call
    // tries again; callers must accept null.
    if (!mailPopup)
        if (const auto controller = UIMainController::Instance())
            mailPopup = controller->GetWindow<UIMailPopup>(UIConstants::POPUP_MAIL);
    return mailPopup;
}

void UIMailNotificationElement::OnGetMailButton()
{
    if (!MailManager::HasInstance() || MailManager::Instance()->mails.empty()) {
        // The envelope stays on the screen; a tap with nothing in it says so.
        const auto notice =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
        // Opened only when fully closed, so repeated taps do not restart a notice that is showing
        // or still moving.
        if (notice && notice->IsWindowCompletelyClosed()) {
            notice->SetData(Language::Get("Mail.NoneWaiting"));
            notice->OpenWindow();
        }
        return;
    }
    // Opens the first mail of the list; the test above guarantees that there is one. The mail is
    // not taken off the list here.
    if (const Ref<UIMailPopup> popup = MailPopup())
        popup->OpenQueuedMail(MailManager::Instance()->mails.front());
}

void UINotificationsPanel::Describe(TypeBuilder<UINotificationsPanel>& type)
{
    ENGINE_FIELDS(type, heartsNotificationElement, mailNotificationElement, saleNotificationContainer);
}

void UINotificationsPanel::OnStart()
{
    if (MailManager::HasInstance()) {
        const Ref<MailManager> manager = MailManager::Instance();
        manager->OnAddMail.Add(this, &UINotificationsPanel::UpdateMailNotifications);
        manager->OnRemoveMail.Add(this, &UINotificationsPanel::UpdateMailNotifications);
    }
    if (const auto controller = UIMainController::Instance())
        if (const auto popup = controller->GetWindow<UIMoreLivesPopUp>(UIConstants::POPUP_MORE_LIVES)) {
            // These two badges belong to another window; without it they stay null and
            // UpdateHeartsNotifications passes over them.
            heartsNotiOnGetMoreLives_FreeButton = popup->HeartsNotiOnFreeButton;
            heartsNotiOnGetMoreLives_UseButton = popup->HeartsNotiOnUseButton;
        }
    _mailbox = MessagesManager::Instance();
    // Set before the first fetch, so that a focus return may ask again until a good answer clears
    // it.
    gotRequestsError = true;
    // The panel's handler replaces those set before it.
    _mailbox->OnMailsRequestsReady.Clear();
    _mailbox->OnMailsRequestsReady.Add(this, &UINotificationsPanel::OnGotMailsRequests);
    _mailbox->StartMailsMessagesReceiver();
    if (RequestsManager::HasInstance())
        RequestsManager::Instance()->OnAddRequest.Add(this, &UINotificationsPanel::OnGotRequestList);
}

void UINotificationsPanel::OnDestroy()
{
    // Unsubscribes from everything that OnStart joined, so no event calls a destroyed panel. The
    // managers are asked for only if they still exist, and the mailbox is reached through the kept
    // reference.
    if (MailManager::HasInstance()) {
        MailManager::Instance()->OnAddMail.RemoveAll(this);
        MailManager::Instance()->OnRemoveMail.RemoveAll(this);
    }
    if (_mailbox)
        _mailbox->OnMailsRequestsReady.RemoveAll(this);
    if (RequestsManager::HasInstance())
        RequestsManager::Instance()->OnAddRequest.RemoveAll(this);
}

void UINotificationsPanel::OnApplicationFocus(bool focused)
{
    if (focused)
        RepeatRequest(2);
}

void UINotificationsPanel::OnGotMailsRequests(bool error,
                                              const std::vector<std::shared_ptr<RequestInfo>>& requestsListFromSrv)
{
    gotRequestsError = error;
    // A failure queues the next try in ten seconds, and each further failure queues another, so
    // the tries go on until one succeeds.
    if (error)
        RepeatRequest(10);
    UpdateHeartsNotifications(static_cast<int>(requestsListFromSrv.size()));
}

void UINotificationsPanel::RepeatRequest(float delay)
{
    CallLater(
        delay,
        [this] {
            // Tested when the delay ends, so a repeat queued before a good answer does nothing
            // after it.
            if (!gotRequestsError)
                return;
            // The repeat that goes out replaces every other one still waiting.
            StopAllRoutines();
            CancelCalls(RepeatCall);
            // Tested after the cancelling: a disabled panel drops its waiting repeats without
            // fetching, and the next failed answer or focus return queues a new one.
            if (IsActiveAndEnabled())
                MessagesManager::Instance()->StartMailsMessagesReceiver();
        },
        RepeatCall);
}

void UINotificationsPanel::UpdateHeartsNotifications(int count)
{
    // Each badge is optional and gets the same number, so a count of 3 reads 3 on all that exist
    // and 0 hides their corner marks together.
    if (heartsNotificationElement)
        heartsNotificationElement->UpdateElement(count);
    if (heartsNotiOnGetMoreLives_FreeButton)
        heartsNotiOnGetMoreLives_FreeButton->UpdateElement(count);
    if (heartsNotiOnGetMoreLives_UseButton)
        heartsNotiOnGetMoreLives_UseButton->UpdateElement(count);
}
