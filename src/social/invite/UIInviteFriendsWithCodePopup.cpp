#include "social/invite/UIInviteFriendsWithCodePopup.h"

#include "content/localization/Language.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/Rewards.h"
#include "server/GameServer.h"
#include "social/ClaimId.h"
#include "social/sharing/UISharingFacebookButton.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIInviteFriendsWithCodePopup, UIPopupWindow);

namespace {

Ref<UILostConnectionPopup> Refusal()
{
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
}

void Ignore(const PopupCallbackParameters&) {}

/// The code that the player shows and shares, and so the one a friend enters.
std::string OwnCode()
{
    return GameServer::Instance().GetUserTag();
}

/// The player's claim of a friend's code, kept until its reward is paid: a claim asked again after a lost answer
/// carries the same id, and the server grants it again without counting it twice.
constexpr char ClaimIdKey[] = "InviteClaimId";

std::string ClaimId()
{
    std::string claimId = KeyValueStore::GetString(ClaimIdKey);
    if (claimId.empty()) {
        claimId = NewClaimId("INVITE");
        KeyValueStore::SetString(ClaimIdKey, claimId);
        if (const FileResult saved = KeyValueStore::Save(); !saved)
            Log("The invitation claim cannot be saved: {}", saved.error);
    }
    return claimId;
}

} // namespace

void UIInviteFriendsWithCodePopup::Describe(TypeBuilder<UIInviteFriendsWithCodePopup>& type)
{
    ENGINE_REQUIRED(type, ButtonShareFacebook, TextMyIDCode, InviteFriendTap, ClaimRewardsTap, InputInviteID);
    ENGINE_METHODS(type, OnClaimButtonClick, OnCloseButtonAction);
}

void UIInviteFriendsWithCodePopup::OpenPopup(Action onClosed)
{
    callback = std::move(onClosed);
    OpenPopup();
}

void UIInviteFriendsWithCodePopup::OpenPopup()
{
    UIPopupWindow::OpenPopup(Ignore, false);
    const std::string code = OwnCode();
    ButtonShareFacebook->SetLinkCode(code);
    TextMyIDCode->SetText(code);
    if (GameController::GetProgress().EverInputInviteCode) {
        InviteFriendTap->SetOn(true);
        ClaimRewardsTap->Owner()->SetActive(false);
    }
}

void UIInviteFriendsWithCodePopup::OnClaimButtonClick()
{
    const std::string& entered = InputInviteID->GetText();
    if (entered.empty())
        return Refusal()->OpenPopupEmptyCode(Ignore);
    if (entered == OwnCode())
        return Refusal()->OpenPopupUserSelf(Ignore);
    // A second tap while the server thinks would only hear that the code is used.
    if (claiming)
        return;
    claiming = true;
    const Ref<UIInviteFriendsWithCodePopup> self(this);
    GameServer::Instance().InviteClaimReward(entered, ClaimId(), [self](const InviteClaimRewardResponse& response) {
        if (!self)
            return;
        self->claiming = false;
        self->Response(response);
    });
}

void UIInviteFriendsWithCodePopup::Response(const InviteClaimRewardResponse& response)
{
    switch (response.Status()) {
    case GameServerResponseStatus::GameError: return Refusal()->OpenPopupCheckConnection(Ignore);
    case GameServerResponseStatus::Ok: break;
    default: return Refusal()->OpenServerError(Ignore);
    }
    if (!response.data)
        return Refusal()->OpenServerError(Ignore);
    if (response.data->code == UserMissing)
        return Refusal()->OpenPopupUserInvalid(Ignore);
    if (response.data->code == CodeUsed)
        return Refusal()->OpenHasInputUserCode(Ignore);
    if (InputInviteID->GetText() == OwnCode())
        return Refusal()->OpenPopupUserSelf(Ignore);
    Grant();
}

void UIInviteFriendsWithCodePopup::Grant()
{
    // A grant that was paid before, and then heard again, pays nothing more.
    if (GameController::GetProgress().EverInputInviteCode)
        return CloseWindow();
    const auto coins = std::make_shared<CoinsReward>(RewardCoins);
    const auto bomb = std::make_shared<BoosterReward>(BoosterType::Bomb_Rainbow, RewardRainbowBombs);
    // The server counts the claim now, so the rewards are the player's now: a game that ends while the award shows
    // must not lose them.
    coins->ReceiveReward();
    bomb->ReceiveReward();
    GameController::GetProgress().EverInputInviteCode = true;
    // The claim is done with once the goods are on disk; before that, a restart asks again with the same id.
    if (StorageController::Instance()->SaveAll(false)) {
        KeyValueStore::DeleteKey(ClaimIdKey);
        KeyValueStore::Save();
    }
    const auto award = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    award->SetData({coins, bomb}, OpenBoxTitleType::reward, GiftBoxSpineType::BrownBoxSpine, AudioClipType::Reward, {},
                   Language::Get("InviteFriends.Rewarded", "Social"), false, true);
    award->OpenWindow();
    CloseWindow();
}

void UIInviteFriendsWithCodePopup::CloseWindow()
{
    if (const Action onClosed = std::exchange(callback, nullptr))
        onClosed();
    UIPopupWindow::CloseWindow();
}
