/*
 * Subscribes to the mailbox, joins each good answer with the entries that the game keeps in its
 * save, and has the container build the rows. A click comes back through the handler set on each
 * entry to ItemClicked, which takes the entry up with the server or with the save. Collected rows
 * leave through RemoveCollectedRow, which keeps the rows, MailLists, the count and the town's
 * badges in step. gotRequestsError stays true from opening until a good answer, and lets the
 * delayed repeats fetch. Server answers can come after the popup or a row is gone, so the
 * callbacks test their references first.
 */
#include "social/inbox/UILivesInboxPopup.h"

#include "analytics/AnalyticsController.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"
#include "player/popups/RewardScreens.h"
#include "server/facebook/FacebookActions.h"
#include "server/transport/BaseServerResponce.h"
#include "server/transport/Reply.h"
#include "shop/iap/IAPHistory.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/inbox/UILivesInboxContainer.h"
#include "social/inbox/UINotificationsPanel.h"
#include "social/inbox/UIRequestItem.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/animation/UICanvasGroupAlpha.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Type = RequestInfo::RequestType;

ENGINE_TYPE(UILivesInboxPopup, UIPopupWindow);

namespace {

constexpr float RetryAfterError = 10;
constexpr float RetryAfterFocus = 2;
constexpr float AfterFlightPause = 1;
constexpr char LivesFull[] = "You lives are full.";
// Delayed repeats are queued and cancelled under this one name; a repeat queued under another
// would survive CancelCalls.
constexpr std::string_view RepeatCall = "RepeatRequest";

// Null while there is no main controller or no town window, so callers test the result before
// using it.
Ref<UIGameWindow> TownScreen()
{
    const auto controller = UIMainController::Instance();
    return controller ? controller->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI) : nullptr;
}

/// The gift that a local entry carries, or null.
Asset<GiftNode> LocalGift(const RequestInfo& entry)
{
    // The entry's Pack finds the pack and its Index the gift within it; an unknown pack gives null
    // rather than an error.
    const Asset<BasePack> pack = GameController::Instance()->AllGiftsPacks()->GetPack(entry.Pack);
    return pack ? pack->GetGift(entry.Index) : nullptr;
}

} // namespace

void UILivesInboxPopup::Describe(TypeBuilder<UILivesInboxPopup>& type)
{
    ENGINE_REQUIRED(type, livesCountText, RequestsContainer, _requestsBlock, _lostConnectionBlock, _waitBlock);
    ENGINE_FIELDS(type, NoMailsHintContent, RequestButton, _buttonResetDebug);
    type.Method("OnClickOpenClan", &UILivesInboxPopup::OnClickOpenClan);
    type.Method("OnClickDebugRemoveOneHeart", &UILivesInboxPopup::OnClickDebugRemoveOneHeart);
}

bool UILivesInboxPopup::IsLocalEntry(const std::shared_ptr<RequestInfo>& entry)
{
    if (!RequestsManager::HasInstance())
        return false;
    // Compares pointers, not contents: an entry is local only if it is the very object in the
    // manager's list, so a copy with equal fields would be sent to the server instead.
    const auto& local = RequestsManager::Instance()->requests;
    return std::ranges::find(local, entry) != local.end();
}

void UILivesInboxPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    if (const Ref<UIGameWindow> town = TownScreen())
        notificationsPanel = town->notificationsPanel;
    _lostConnectionBlock->SetActive(false);
    _requestsBlock->SetActive(false);
    if (RequestButton)
        RequestButton->SetActive(false);
    if (_buttonResetDebug)
        _buttonResetDebug->SetActive(ResourceManager::GetGeneralSettings()->EnableBotUI());
    // No answer yet counts as a failure, so a return of the focus before the first answer may
    // fetch again.
    gotRequestsError = true;
    SetEmptyHint(false);
    const Ref<MessagesManager> mailbox = MessagesManager::Instance();
    // Removing first keeps the handler registered once even if the window opens twice without
    // closing. It is added before the fetch starts, so that the answer finds it.
    mailbox->OnMailsRequestsReady.Remove(this, &UILivesInboxPopup::OnGotMailsRequests);
    mailbox->OnMailsRequestsReady.Add(this, &UILivesInboxPopup::OnGotMailsRequests);
    mailbox->StartMailsMessagesReceiver();
    _waitBlock->SetActive(true);
}

void UILivesInboxPopup::OpenPopupCustom(const Entries& list)
{
    MailLists = list;
    OpenPopup([](const PopupCallbackParameters&) {}, false);
}

void UILivesInboxPopup::OnGotMailsRequests(bool error, const Entries& livesListFromSrv)
{
    _waitBlock->SetActive(false);
    _requestsBlock->SetActive(true);
    gotRequestsError = error;
    // A failed answer leaves MailLists and the rows as they were, shows the lost connection block
    // and queues the next try.
    if (error) {
        _lostConnectionBlock->SetActive(true);
        RepeatRequest(RetryAfterError);
        return;
    }
    _lostConnectionBlock->SetActive(false);
    // Depends on the server's list alone: with no server entries and two local ones the button
    // still shows, outside a level.
    if (RequestButton)
        RequestButton->SetActive(livesListFromSrv.empty() && !Scenes::IsLoaded(SceneLoader::Level));
    MailLists = livesListFromSrv;
    // Local entries go after the server's, and so are shown below them. The list holds the same
    // shared objects, which is what IsLocalEntry relies on later.
    if (RequestsManager::HasInstance())
        std::ranges::copy(RequestsManager::Instance()->requests, std::back_inserter(MailLists));
    for (const std::shared_ptr<RequestInfo>& entry : MailLists)
        entry->OnItemClick = [self = Ref(this)](Ref<UIRequestItem> row) {
            if (self)
                self->ItemClicked(row);
        };
    RequestsContainer->UpdateContainer(MailLists);
    // An entry that has no row, or whose row hid itself, is not waiting for the player, and is not counted.
    ShowCount(ShownRows());
}

int UILivesInboxPopup::ShownRows() const
{
    // Looks at the rows, not at MailLists. With four entries, one of a kind that has no row and
    // one whose row switched itself off, the count is 2.
    return static_cast<int>(std::ranges::count_if(RequestsContainer->GetAllItems(), [](const auto& element) {
        return element.second && element.second->Owner()->IsActiveSelf();
    }));
}

void UILivesInboxPopup::ShowCount(int count)
{
    livesCountText->SetText(NumberTexts::Amount(count));
    if (notificationsPanel)
        notificationsPanel->UpdateHeartsNotifications(count);
}

void UILivesInboxPopup::RepeatRequest(float delay)
{
    CallLater(
        delay,
        [this] {
            // Tested when the delay ends, not when the repeat is queued, so a good answer in the
            // meantime makes it do nothing. For example, an error at second 0 queues a try for
            // second 10 and a focus at second 3 one for second 5; the one at 5 fetches and cancels
            // the one at 10.
            if (!gotRequestsError || !IsActiveAndEnabled())
                return;
            // Every failed answer asks for a repeat, the town's badges' fetches too, and so does each return of the
            // focus: the repeat that goes out replaces the others still waiting, so that the tries do not multiply.
            CancelCalls(RepeatCall);
            MessagesManager::Instance()->StartMailsMessagesReceiver();
        },
        RepeatCall);
}

void UILivesInboxPopup::OnApplicationFocus(bool focused)
{
    if (focused)
        RepeatRequest(RetryAfterFocus);
}

void UILivesInboxPopup::TryCloseWindowByEscapeButton()
{
    // The back key closes as the close button does, with one report.
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWindow();
}

void UILivesInboxPopup::CloseWindow()
{
    // The callback is taken out of the field before it is called, so it runs once even if it
    // closes the window again or the window is closed twice.
    if (const PopupCallback callback = std::exchange(_callback, nullptr))
        callback({PopupCallbackType::None});
    UIPopupWindow::CloseWindow();
    const Ref<MessagesManager> mailbox = MessagesManager::Instance();
    // Unsubscribed before the last fetch, so its answer no longer rebuilds this popup's rows but
    // still reaches the other subscribers, such as the town's panel with its badges.
    mailbox->OnMailsRequestsReady.Remove(this, &UILivesInboxPopup::OnGotMailsRequests);
    mailbox->StartMailsMessagesReceiver();
}

void UILivesInboxPopup::ItemClicked(Ref<UIRequestItem> info)
{
    const std::shared_ptr<RequestInfo> entry = info ? info->Origin() : nullptr;
    if (!entry)
        return;
    switch (entry->Type) {
    case Type::FriendListAskMeForHelp: SendLife(info); break;
    case Type::FriendListSendToMe:
    case Type::ClanSendToMe:
        // Both kinds can come from the server or from the save, so the source decides here, not
        // the kind.
        if (IsLocalEntry(entry))
            CollectLocalGift(info);
        else
            ReceiveLife(info);
        break;
    // These kinds have no work here; the click only goes on to the check for an empty list.
    case Type::SysReward:
    case Type::InviteGift: break;
    default: Log("未知错误"); break;
    }
    CheckForClose();
}

void UILivesInboxPopup::ReceiveLife(Ref<UIRequestItem> info)
{
    // Checked before anything is sent, so with full lives the entry stays in the mailbox and can
    // be taken later.
    if (GameController::Instance()->IsHeartsLimitReached())
        return ShowLivesFull();
    // Blocks a second tap while the server's answer is pending; OnLifeReceived lifts the block
    // after success and failure alike, so a failed row can be tried again.
    info->SetInteractable(false);
    // The mailbox pays the life before it answers; the row only shows it.
    MessagesManager::Instance()->AcceptMailAttachment(info->Origin(),
                                                      [self = Ref(this), info](const BaseServerResponce& answer) {
                                                          if (self)
                                                              self->OnLifeReceived(info, answer);
                                                      });
}

void UILivesInboxPopup::OnLifeReceived(Ref<UIRequestItem> info, const BaseServerResponce& answer)
{
    // The row may be gone by the time the answer comes; then only the animation is lost, as the
    // life is already paid.
    if (!info)
        return;
    if (answer.IsOk())
        ShowHeartFlyAnimation(info);
    info->SetInteractable(true);
}

void UILivesInboxPopup::SendLife(Ref<UIRequestItem> info)
{
    MessagesManager::Instance()->AcceptMailAttachment(info->Origin(),
                                                      [self = Ref(this), info](const BaseServerResponce& answer) {
                                                          if (self)
                                                              self->OnLifeSent(info, answer);
                                                      });
}

void UILivesInboxPopup::OnLifeSent(Ref<UIRequestItem> info, const BaseServerResponce& answer)
{
    if (!answer.IsOk()) {
        // A friend gets one life a day from the player. Their request waits on the server for tomorrow and comes back
        // with the next list; until then its row would only be refused again.
        if (answer.code == GameServerResponseStatuses::REFUSED_ERROR_CODE && info) {
            // The entry may have no sender, and then the notice is filled with an empty name.
            // CloseRequest is not called on this path, so the request stays open on the server.
            const std::shared_ptr<RequestInfo> entry = info->Origin();
            const std::string name = entry && entry->Sender ? entry->Sender->FirstName : "";
            ShowNotice(Format(Language::Get("LivesInbox.SentToday", "Facebook"), name));
            RemoveCollectedRow(info);
        }
        return;
    }
    // Tracked before the row is tested, so a life that was sent is reported even if its row has
    // gone.
    TrackFBLivesData data;
    data.currency = GameController::GetProgress().Currency();
    data.isDepositor = StorageController::Instance()->IAPHistory().IsDepositor();
    data.selectedFriendsCount = 1;
    data.totalFriendsCount = FacebookActions::GetFacebookFriendsCount();
    AnalyticsController::TrackSendLives(data);
    CheckForClose();
    if (!info)
        return;
    // Kept in a local because the entry is still needed after its row is removed.
    const std::shared_ptr<RequestInfo> entry = info->Origin();
    MessagesManager::Instance()->CloseRequest(entry->Index);
    RemoveCollectedRow(info);
    RequestsManager::Instance()->RemoveRequest(entry);
}

void UILivesInboxPopup::CollectLocalGift(Ref<UIRequestItem> info)
{
    const std::shared_ptr<RequestInfo> entry = info->Origin();
    const Asset<GiftNode> gift = LocalGift(*entry);
    // A missing gift also gives false here: such an entry is then collected without paying
    // anything, and its row goes away like the others.
    const bool life = std::dynamic_pointer_cast<ILivesGift>(gift) != nullptr;
    // Only lives wait for room; any other gift can be collected with full lives.
    if (life && GameController::Instance()->IsHeartsLimitReached())
        return ShowLivesFull();
    // The game's own gifts are collected from the save, without the server, and paid in the save that drops them.
    RequestsManager::Instance()->CollectRequest(entry, [gift] {
        // The callback holds the gift itself, so paying it does not depend on the row.
        if (gift)
            gift->ApplyGift();
    });
    // The routine removes the row of a life, because it needs the row's position first; other
    // gifts have no flight and their row goes at once.
    if (life)
        return ShowHeartFlyAnimation(info);
    RemoveCollectedRow(info);
}

void UILivesInboxPopup::ShowLivesFull()
{
    ShowNotice(LivesFull);
}

void UILivesInboxPopup::ShowNotice(const std::string& text)
{
    const auto notice =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    if (!notice)
        return;
    // Closed first, so that a notice still showing an earlier text opens anew with this one.
    notice->CloseWindow();
    notice->SetData(text);
    notice->OpenWindow();
}

void UILivesInboxPopup::ShowHeartFlyAnimation(Ref<UIRequestItem> info)
{
    StartRoutine(HeartFlyRoutine(info));
}

Routine UILivesInboxPopup::HeartFlyRoutine(Ref<UIRequestItem> info)
{
    // The life was paid and saved before the heart sets off, so a game that ends meanwhile keeps it; the heart only
    // shows it.
    const Ref<UIGameWindow> town = TownScreen();
    if (!info)
        co_return;
    if (!town) {
        RemoveCollectedRow(info);
        co_return;
    }
    // Held until the routine ends, so the lift lasts through the flight and the pause after it.
    const RewardScreens::TopBarLift lift(town);
    // Read before the row is removed, since the flight starts where the row was. A row without an
    // icon gives its own position.
    const Vec3 from = info->iconImage ? info->iconImage->Owner()->WorldPosition() : info->Owner()->WorldPosition();
    RemoveCollectedRow(info);
    if (UIAnimationAssistant::main)
        co_await UIAnimationAssistant::main->FlyLifeViewRoutine(from);
    co_await Seconds(AfterFlightPause);
}

void UILivesInboxPopup::RemoveCollectedRow(Ref<UIRequestItem> info)
{
    const bool shown = info->Owner()->IsActiveSelf();
    // Counted while the row is still in the container, so it is taken off by hand: three shown
    // rows leave 2. A row that had hidden itself was not in the count, and 3 stays 3.
    const int left = std::max(ShownRows() - (shown ? 1 : 0), 0);
    // The town's badge follows the count at once, not only with the next fetch.
    ShowCount(left);
    if (left <= 0 && RequestButton && !Scenes::IsLoaded(SceneLoader::Level))
        RequestButton->SetActive(true);
    // Must come before the container drops the row, because the entry is read from it.
    std::erase(MailLists, info->Origin());
    RequestsContainer->Remove(info);
    if (left <= 0)
        SetEmptyHint(true);
}

void UILivesInboxPopup::SetEmptyHint(bool empty)
{
    // Switches the text's parent, so whatever else is under that parent shows and hides with it.
    if (NoMailsHintContent && NoMailsHintContent->Owner()->Parent())
        NoMailsHintContent->Owner()->Parent()->SetActive(empty);
}

void UILivesInboxPopup::CheckForClose()
{
    if (!RequestsContainer->IsEmpty())
        return;
    // Clears the town's badges at once, ahead of the fetch that closing starts.
    if (notificationsPanel)
        notificationsPanel->UpdateHeartsNotifications(0);
    CloseWindow();
}

void UILivesInboxPopup::OnClickOpenClan()
{
    CloseWindow();
    if (const Ref<UIGameWindow> town = TownScreen())
        town->OnClickMyClan();
}

void UILivesInboxPopup::OnClickDebugRemoveOneHeart()
{
    GameController::Instance()->RemoveOneHeart();
}
