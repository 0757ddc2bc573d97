#include "social/clans/UIClanChatRequestLifeItem.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "player/popups/RewardScreens.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"
#include "social/clans/UIMyClanPopup.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using namespace engine;

namespace {

/// From this many lives received on, a request is done whatever it asked for.
constexpr int FilledLives = 5;
constexpr float ShrinkSeconds = 1;
constexpr float AfterFlightPause = 1;
constexpr float TitleBackPause = 0.2f;

std::vector<std::int64_t>& HelpedStamps()
{
    return StorageController::Instance()->Data().dailyQuestData.lifeSendTimeStampList;
}

bool Contains(const std::vector<std::int64_t>& stamps, std::int64_t stamp)
{
    return std::ranges::find(stamps, stamp) != stamps.end();
}

/// The server's own no to a help: the request is gone, it has all its lives, or this player has helped it. Any other
/// error (a bad signature, a failure on the server) means the help was not taken.
bool Refused(const BaseServerResponce& answer)
{
    // The server's code for a request it cannot act on, such as a help for a chat message that is no longer there.
    constexpr int BadRequestCode = 1;
    return answer.status == GameServerResponseStatuses::STATUS_ERROR &&
           (answer.code == GameServerResponseStatuses::REFUSED_ERROR_CODE || answer.code == BadRequestCode);
}

} // namespace

ENGINE_TYPE(UIClanChatRequestLifeItem, Component);

void UIClanChatRequestLifeItem::Describe(TypeBuilder<UIClanChatRequestLifeItem>& type)
{
    ENGINE_REQUIRED(type, nameText, countText, helpButtonImage, bubbleImage, helpButton, helpButtonSprites,
                    bubbleSprites, slider);
    ENGINE_FIELDS(type, clanPopup);
    ENGINE_METHODS(type, OnButtonClick);
}

void UIClanChatRequestLifeItem::UpdateRequstLifeItemUI(const std::optional<ClanChatMsgRequestLife>& message)
{
    _clanChatMsgRequestLife = message;
    if (!message)
        return;
    _usertag = message->usertag;
    _timestamp = message->timestamp;
    Draw();
}

void UIClanChatRequestLifeItem::Draw()
{
    const ClanChatMsgRequestLife& message = *_clanChatMsgRequestLife;
    const int received = static_cast<int>(GameServer::ParseLongFixed(message.received));
    const int request = static_cast<int>(GameServer::ParseLongFixed(message.request));
    if (message.received == message.request) {
        Owner()->SetActive(false);
    } else if (received < FilledLives) {
        const size_t look = isThisMemberRuqestFilled() ? 1 : 0;
        if (look < helpButtonSprites.size())
            helpButtonImage->SetSprite(helpButtonSprites[look]);
    } else {
        Tweens::NewSequence(Owner()).Append(Tweens::Scale(Owner(), 0, ShrinkSeconds)).AppendCallback([owner = Owner()] {
            owner->SetActive(false);
        });
    }

    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    const bool isMine = social->MyProfileInfo ? message.usertag == social->MyProfileInfo->usertag
                                              : message.usertag == GameServer::Instance().GetUserTag();
    nameText->SetText(isMine ? message.usernick + Language::Get("clan.chat.you", "Social") : message.usernick);
    const size_t bubble = isMine ? 1 : 0;
    if (bubble < bubbleSprites.size())
        bubbleImage->SetSprite(bubbleSprites[bubble]);
    countText->SetText(message.received + "/" + message.request);
    slider->SetValue(request > 0 ? static_cast<float>(received) / static_cast<float>(request) : 0.0f);
}

bool UIClanChatRequestLifeItem::isThisMemberRuqestFilled() const
{
    const std::vector<std::int64_t>& stamps = HelpedStamps();
    return !stamps.empty() && Contains(stamps, GameServer::ParseLongFixed(_timestamp));
}

void UIClanChatRequestLifeItem::OnButtonClick()
{
    if (!_clanChatMsgRequestLife)
        return;
    if (isThisMemberRuqestFilled()) {
        if (const auto info =
                UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId)) {
            info->SetData(Language::Get("clan.chat.alreadyhelped", "Social"));
            info->OpenWindow();
        }
        return;
    }
    HelpedStamps().push_back(GameServer::ParseLongFixed(_timestamp));
    SendLifeToClanMember();
}

void UIClanChatRequestLifeItem::SendLifeToClanMember()
{
    if (clanPopup)
        clanPopup->StopChatItemsRoutines();
    helpButton->interactable = false;
    // The coins are the server's to grant: a help it refuses, or one that never reaches it, pays nothing.
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    const bool sent = GameServer::Instance().PostClanSendLife(
        _usertag, _timestamp, social->MyClanTag().value_or(""),
        [self = Ref(this), stamp = GameServer::ParseLongFixed(_timestamp)](const BaseServerResponce& answer) {
            TargetClanSendLifeCallback(answer);
            if (!answer.IsOk())
                return HelpFailed(self, stamp, Refused(answer));
            PayHelp();
            // A row that is gone or hidden (the clan screen closed before the answer) flies no coin: shown at once.
            if (!self || !self->Owner()->IsActive())
                return GameController::Instance()->RevealLevelCoins(HelpReward);
            self->StartRoutine(self->UpdatelifeAnimation());
        });
    // Held back without a session: nothing reached the server, so the request may be helped later.
    if (!sent)
        HelpFailed(Ref(this), GameServer::ParseLongFixed(_timestamp), false);
}

void UIClanChatRequestLifeItem::HelpFailed(const Ref<UIClanChatRequestLifeItem>& row, std::int64_t stamp, bool refused)
{
    // The server's refusal is final and the row stays helped; the connection was fine, so only the log hears of it. A
    // help whose answer never came may not have reached the server, which refuses a second help anyway: it may be tried
    // again, and the player learns that the server could not be reached.
    if (!refused)
        if (const auto found = std::ranges::find(HelpedStamps(), stamp); found != HelpedStamps().end())
            HelpedStamps().erase(found);
    if (row) {
        row->helpButton->interactable = true;
        row->Draw();
    }
    if (!refused)
        GameController::Instance()->OnOpenLostConnectionPopup();
}

void UIClanChatRequestLifeItem::PayHelp()
{
    // The server has sent the life and takes no second help for the request: its coins are paid, and saved with the
    // request's stamp, as the answer comes, so that a game ended while they fly keeps both. The counters show them as
    // their coin lands.
    GameController::Instance()->CreditLevelCoins(HelpReward);
    StorageController::Instance()->SaveAll();
}

void UIClanChatRequestLifeItem::TargetClanSendLifeCallback(const BaseServerResponce& answer)
{
    Log("UIClanChatRequestLifeItem send life status = {}", answer.status);
}

Routine UIClanChatRequestLifeItem::UpdatelifeAnimation()
{
    helpButton->interactable = false;
    const Ref<GameController> game = GameController::Instance();
    const Ref<UIGameWindow> town = game->GameUI;
    if (town)
        town->ShowTopElementsImmediate();
    const RewardScreens::TopBarLift lift(town);
    if (clanPopup)
        clanPopup->HideWindowTitle();
    // The help that fills the request hides its row, which ends this routine before any coin flies: what no flight
    // takes over is shown as the routine ends, however it ends.
    struct ShowUnflownCoins {
        bool flown = false;
        ~ShowUnflownCoins()
        {
            if (!flown && GameController::HasInstance())
                GameController::Instance()->RevealLevelCoins(HelpReward);
        }
    } show;
    ClanChatMsgRequestLife& message = *_clanChatMsgRequestLife;
    message.received = std::to_string(GameServer::ParseLongFixed(message.received) + 1);
    Draw();

    // The flight shows every coin, also when a later help stops this routine half way.
    const Ref<UICurrencyItem> coins = SceneObjectExtensions::GetCoinsOnGameUI();
    show.flown = true;
    if (UIAnimationAssistant::main && coins && Owner()->IsActive())
        co_await UIAnimationAssistant::main->FlyCoinRewardsRoutine(HelpReward, helpButton->Owner()->WorldPosition(),
                                                                   coins->GetIconTransform()->WorldPosition(), true);
    else
        game->RevealLevelCoins(HelpReward);
    co_await Seconds(AfterFlightPause);
    if (town)
        town->HideTopElementsImmediate();
    if (clanPopup)
        clanPopup->ShowWindowTitle();
    co_await Seconds(TitleBackPause);
}
