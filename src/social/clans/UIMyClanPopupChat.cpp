// The clan chat of the clan screen: the list of messages, the request for lives and its four-hour wait.

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "engine/data/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanChatText.h"
#include "social/clans/UIClanChatMsgItem.h"
#include "social/clans/UIClanChatRequestLifeItem.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/inbox/MessagesManager.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/AnswerWait.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using namespace engine;

namespace {

// The stored flag is 1 while a wait runs and 0 otherwise. It is kept apart from the time at which
// the wait ends, so both have to be written whenever a wait begins.
constexpr char LifeRequestedKey[] = "lifeRequested";
constexpr char NextLifeRequestTimeKey[] = "NextLifeRequestTime";
/// How long a member waits between two requests for lives.
constexpr int LifeRequestWait = 4 * 60 * 60;
/// Lives that one request asks for.
constexpr int LivesPerRequest = 5;
/// With more lives than this waiting in the mailbox, the player may not ask.
constexpr int MaxWaitingLives = 10;
/// The list of helped requests is trimmed once it holds this many, down to `KeptStamps`.
constexpr size_t TrimmedStamps = 51;
// Has to stay below `TrimmedStamps`, because the trim steps back this many places from the end of
// the list.
constexpr size_t KeptStamps = 30;
constexpr float ChatRetrySeconds = 10;
constexpr float ScrollDelay = 0.2f;
constexpr float CountDownTickSeconds = 1;
// Names the delayed retry, so that a newer one can cancel it.
constexpr char ChatRetryCall[] = "chatretry";

// Saves the whole store at once, which also writes out a value that was set just before without a
// save of its own.
void SetStoredInt(const char* key, int value)
{
    KeyValueStore::SetInt(key, value);
    KeyValueStore::Save();
}

} // namespace

// True means only that the list was asked for; the rows are drawn later, when the answer comes.
// Offline or without a clan tag nothing is asked, and no callback follows.
bool UIMyClanPopup::TryGetTargetClanChatMsgList(const std::string& clanTag, bool /*forceGet*/)
{
    if (!GameServer::Instance().IsOnline() || clanTag.empty())
        return false;
    GameServer::Instance().RequestClanChatMsgList(clanTag,
                                                  [self = Ref(this)](const KelpGamesClanChatMsgListResponse& answer) {
                                                      if (self)
                                                          self->TargetClanMsgListCallback(answer);
                                                  });
    return true;
}

void UIMyClanPopup::TargetClanMsgListCallback(const KelpGamesClanChatMsgListResponse& answer)
{
    // A refused or lost answer is told as a list without data is, and asked for again.
    OnClanChatMsgReceived(answer.IsOk() ? answer.data : std::nullopt);
}

// Takes the messages of a good answer, or nothing for a failed one. A good answer rebuilds all
// rows, while a failed one keeps the old rows, shows the lost-connection block and plans a retry.
void UIMyClanPopup::OnClanChatMsgReceived(const std::optional<ClanChatMsgListDataS>& chat)
{
    _waitBlock->SetActive(false);
    if (chat) {
        gotClanChatMsgRequestsError = false;
        _lostConnectionBlock->SetActive(false);
        chatRoot->DestroyChildren();
        debugResetButton->SetActive(ResourceManager::GetGeneralSettings()->EnableBotUI());
        const std::string me = MyProfileTag();
        for (const ClanChatMsgS& record : chat->arrclanchatmsg) {
            // The kind is read from the message text itself. A text of neither known kind gets no
            // row and does not stop the ones after it.
            const auto entries = ClanChatText::Parse(record.msgcontent);
            const std::optional<std::string> kind = ClanChatText::TypeOf(entries);
            if (kind == ClanChatText::TypeRequestLife) {
                const ClanChatMsgRequestLife message = ClanChatText::ToRequestLife(entries, record.timestamp);
                // The player's own request is told from the others by user tag and gets a template
                // of its own.
                const Ref<UIClanChatRequestLifeItem> row =
                    Instantiate(message.usertag == me ? myRequestLifeTemplate : otherRequestLifeTemplate, chatRoot);
                row->Owner()->SetActive(true);
                row->UpdateRequstLifeItemUI(message);
            } else if (kind == ClanChatText::TypeCommon) {
                const Ref<UIClanChatMsgItem> row = Instantiate(commonMessageTemplate, chatRoot);
                row->Owner()->SetActive(true);
                row->UpdateRequstLifeItemUI(ClanChatText::ToCommon(entries));
            }
        }
    } else {
        gotClanChatMsgRequestsError = true;
        _lostConnectionBlock->SetActive(true);
        // Failures in a row share one pending retry: the earlier call is dropped before the new
        // ten seconds begin.
        CancelCalls(ChatRetryCall);
        CallLater(ChatRetrySeconds, [self = Ref(this)] { self->OnChatRetry(); }, ChatRetryCall);
    }
    // Scrolls down once, for the first answer that comes while the chat tab is on; later refreshes
    // leave the player's place in the list alone.
    if (tabs.size() > Chat && tabs[Chat]->IsOn() && isFirstPopup) {
        isFirstPopup = false;
        CallLater(ScrollDelay, [self = Ref(this)] { self->ScrollbarMoveToBottom(); });
    }
}

// A good answer that came during the ten seconds has cleared the error flag, and the retry then
// does nothing.
void UIMyClanPopup::OnChatRetry()
{
    if (!gotClanChatMsgRequestsError)
        return;
    StopAllRoutines();
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (IsActiveAndEnabled() && social->MyClanInfoS)
        TryGetTargetClanChatMsgList(social->MyClanInfoS->clantag, true);
}

// `requestNumber` matters only while a wait runs: with 1 the refusal window opens, with another
// value the call ends silently. The mailbox is checked first, so its refusal wins over that of the
// wait.
void UIMyClanPopup::OnClickButtonRequestLife(int requestNumber)
{
    lifeRequested = KeyValueStore::GetInt(LifeRequestedKey, 0);
    const Ref<MessagesManager> mailbox = MessagesManager::Instance();
    // Ten waiting entries still let the request through; eleven refuse it.
    if (mailbox && mailbox->ServerMailMessageListCount() > MaxWaitingLives)
        return RefuseLifeRequest(true);
    if (lifeRequested != 0) {
        if (requestNumber == 1)
            RefuseLifeRequest(false);
        return;
    }
    // A request on its way takes no second one.
    if (lifeRequestInFlight)
        return;
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    const std::string nick = social->MyProfileInfo ? social->MyProfileInfo->nick : std::string();
    // The flag takes the result of the post, so it stays set only if a request really left and an
    // answer will clear it.
    lifeRequestInFlight = GameServer::Instance().PostClanChatMsg(
        1, ClanChatText::RequestLife(MyProfileTag(), nick, LivesPerRequest), "", social->MyClanTag().value_or(""),
        [self = Ref(this)](const KelpGamesClanChatMsgListResponse& answer) {
            // Cleared without going through `self`, so a popup that is gone by now does not leave
            // the flag set and block later requests.
            lifeRequestInFlight = false;
            AnswerWait::Release();
            // A failed request starts no wait, and the player can ask again at once.
            if (answer.Status() != GameServerResponseStatus::Ok)
                return GameController::Instance()->OnOpenLostConnectionPopup();
            // Called before `self` is tested: the wait is stored even if the popup has been
            // destroyed. The answer also brings the message list, so no separate fetch is needed.
            LockLifeRequest(self);
            if (self)
                self->TargetClanMsgListCallback(answer);
        });
    // Held back without a session: no request reached the chat, so nobody can answer it.
    if (!lifeRequestInFlight)
        return GameController::Instance()->OnOpenLostConnectionPopup();
    // Reached only when a request was sent; the release in its callback is the counterpart.
    AnswerWait::Hold();
}

// `popup` may be null. Then only the stored values change, and the next `Enable` reads them.
void UIMyClanPopup::LockLifeRequest(const Ref<UIMyClanPopup>& popup)
{
    // Only a request that the chat holds makes the player wait for the next one.
    SaveNextRequestTime();
    SetStoredInt(LifeRequestedKey, 1);
    if (popup) {
        popup->lifeRequested = 1;
        popup->ShowRequestLifeLook(true);
        popup->UpdateCountDownText();
    }
}

void UIMyClanPopup::RefuseLifeRequest(bool tooManyLives)
{
    const auto info =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    if (!info)
        return;
    info->CloseWindow();
    info->SetData(Language::Get(tooManyLives ? "clan.chat.toomanylives" : "clan.chat.waitrequest", "Social"));
    info->OpenWindow();
}

// Sprite 0 is the look of a button ready for a request, sprite 1 that of a running wait. With too
// few sprites the picture stays as it is, but label and countdown still change places.
void UIMyClanPopup::ShowRequestLifeLook(bool requested)
{
    const size_t look = requested ? 1 : 0;
    if (look < requestLifeSprites.size())
        requestLifeButton->SetSprite(requestLifeSprites[look]);
    requestLifeLabel->SetActive(!requested);
    requestLifeCountDown->SetActive(requested);
}

void UIMyClanPopup::SaveNextRequestTime()
{
    // The end of the wait is stored, not its length: a request at local time 1000 stores 1000 +
    // 14400 = 15400.
    SetStoredInt(NextLifeRequestTimeKey, DateTimeUtils::GetCurrentLocalTime() + LifeRequestWait);
}

void UIMyClanPopup::UpdateCountDownText()
{
    // `Enable` and a fresh request both come here, so a ticker that already runs is stopped before
    // the next one starts.
    countDownUpdater->StopUpdater();
    countDownUpdater->StartUpdater([self = Ref(this)] { self->CountDownTick(); }, CountDownTickSeconds);
}

void UIMyClanPopup::CountDownTick()
{
    // Worked out anew from the stored end on each tick, so time spent with the popup closed counts
    // too. With 15400 stored, 15399 leaves 1 second and the wait goes on; 15400 leaves 0 and ends
    // it. A missing entry reads as 0 and ends it as well.
    const int remaining = KeyValueStore::GetInt(NextLifeRequestTimeKey, 0) - DateTimeUtils::GetCurrentLocalTime();
    if (remaining < 1) {
        countDownUpdater->StopUpdater();
        ShowRequestLifeLook(false);
        SetStoredInt(LifeRequestedKey, 0);
        lifeRequested = 0;
    }
    countDownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(std::max(remaining, 0)));
}

// Trusts the stored flag, not the time: a wait that ran out while the popup was closed is ended by
// the countdown started here.
void UIMyClanPopup::Enable()
{
    lifeRequested = KeyValueStore::GetInt(LifeRequestedKey, 0);
    ShowRequestLifeLook(lifeRequested != 0);
    if (lifeRequested != 0)
        UpdateCountDownText();
}

void UIMyClanPopup::OnClickResetData()
{
    // Not saved on its own; the save of the next call writes it too.
    KeyValueStore::SetInt(LifeRequestedKey, 0);
    SetStoredInt(NextLifeRequestTimeKey, DateTimeUtils::GetCurrentLocalTime() - LifeRequestWait);
    const Ref<StorageController> storage = StorageController::Instance();
    storage->Data().dailyQuestData.lifeSendTimeStampList.clear();
    storage->SaveAll();
}

void UIMyClanPopup::StopChatItemsRoutines()
{
    // Only request rows carry this component; rows of common messages are passed over.
    for (const Ref<SceneObject>& row : chatRoot->Children())
        if (const auto item = row->GetComponent<UIClanChatRequestLifeItem>())
            item->StopAllRoutines();
}

void UIMyClanPopup::ScrollbarMoveToBottom()
{
    // Tested again because the player may have left the chat tab during the delay.
    if (tabs.size() > Chat && tabs[Chat]->IsOn())
        chatScrollbar->SetValue(0);
}

void UIMyClanPopup::TrimLifeSendStamps()
{
    DailyQuestData& quests = StorageController::Instance()->Data().dailyQuestData;
    std::vector<std::int64_t>& stamps = quests.lifeSendTimeStampList;
    if (DateTimeUtils::GetCurrentUtcDate24HourTime() == quests.LastDailyQuestEndingTime ||
        stamps.size() < TrimmedStamps)
        return;
    // The newest requests are the ones still in the chat, and their stamps keep a second help from paying again.
    std::ranges::sort(stamps);
    // With 51 stamps the 21 oldest go and 30 stay. The size check above guarantees that there are
    // enough to step back over.
    stamps.erase(stamps.begin(), stamps.end() - KeptStamps);
}
