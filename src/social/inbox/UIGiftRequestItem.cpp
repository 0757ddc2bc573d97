/*
 * Draws and collects the inbox rows that carry a gift, choosing by the entry's type both when the
 * entry is set and when it is clicked. Invite gifts are paid on the spot through
 * `RequestsManager`, system rewards wait for the server through `MessagesManager`, and the
 * remaining types use the base row's click. Drawing a system reward also stores
 * `indexInCommonReward`, which collecting it reads later, so a row has to be drawn before it can
 * be collected.
 */
#include "social/inbox/UIGiftRequestItem.h"

#include "content/localization/Language.h"
#include "content/localization/LocalizationUtils.h"
#include "content/localization/styles/TextStyles.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/UIBaseGift.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/Rewards.h"
#include "server/transport/BaseServerResponce.h"
#include "server/transport/Reply.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/inbox/SystemRewards.h"
#include "social/inbox/UILivesInboxContainer.h"
#include "social/inbox/UILivesInboxPopup.h"
#include "social/ranking/RankRowParts.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using Type = RequestInfo::RequestType;

ENGINE_TYPE(UIGiftRequestItem, UIRequestItem);

namespace {

constexpr int InviteCoins = 200;
constexpr int InviteRainbowBombs = 1;
constexpr char InviteThanks[] = "Thank you for inviting me to play this interesting game!";
constexpr float CountedScale = 0.6f;
constexpr float TimeScale = 0.65f;
// Gift indices in "CommonReward"; they must keep the same values as the table in
// SystemRewards.cpp. The tools are the unbroken range 3 to 6, which lets one range test cover
// them.
constexpr int Coins = 1, UnlimitedLives = 2, FirstTool = 3, LastTool = 6;

// Null when the row does not sit inside that popup, so callers test the result.
Ref<UILivesInboxPopup> InboxOf(const Ref<UIRequestItem>& row)
{
    return row->Owner()->GetComponentInParent<UILivesInboxPopup>();
}

} // namespace

void UIGiftRequestItem::Describe(TypeBuilder<UIGiftRequestItem>& type)
{
    ENGINE_FIELDS(type, Isize, giftIcon, indexInCommonReward, textMaterial);
}

void UIGiftRequestItem::OnOriginSet()
{
    if (!_origin)
        return;
    // A row can be given another entry, so the view of the previous gift goes first. The exchange
    // clears the field as well, because the functions below may return before they set a new view.
    if (giftView)
        Destroy(std::exchange(giftView, nullptr));
    switch (_origin->Type) {
    case Type::InviteGift: return ShowInviteGift();
    case Type::SysReward: return ShowSystemReward();
    default: return ShowPackGift();
    }
}

void UIGiftRequestItem::ShowInviteGift()
{
    const FriendInfo sender = _origin->Sender.value_or(FriendInfo());
    // The later tests win: the nick beats the first name, which beats the user tag. With the tag
    // "T1", the first name "Ann" and no nick, the text names Ann.
    std::string name = sender.UserTag;
    if (!sender.FirstName.empty())
        name = sender.FirstName;
    if (!sender.UserNick.empty())
        name = sender.UserNick;
    ShowText(MailSubject, "Good! " + name + " is your friend now.");
    // Only pictures on the web are fetched.
    if (!sender.PictureUrl.empty() && RankRowParts::IsWebAddress(sender.PictureUrl) && iconImage)
        StartRoutine(UIAnimationAssistant::GetUserImage(sender.FacebookID, iconImage, sender.PictureUrl));
}

void UIGiftRequestItem::ShowSystemReward()
{
    const SystemRewards::Attachment attachment = SystemRewards::Split(_origin->Pack);
    const Ref<GameController> game = GameController::Instance();
    const Asset<BasePack> pack = game->AllGiftsPacks()->GetPack(SystemRewards::PackName);
    if (!pack)
        return;
    if (const SystemRewards::Kind* kind = SystemRewards::Find(attachment.type)) {
        // Kept for `CollectSystemReward`, which pays by this index and does not look the type up
        // again.
        indexInCommonReward = kind->giftIndex;
        ShowText(MailBody, Format(Language::Get("LivesInbox.ItemAcceptLabelGiftFromAdmin", "Facebook"),
                                  Language::Get(std::string(kind->textKey), "Match3")));
    }
    const Asset<GiftNode> gift = pack->GetGift(indexInCommonReward);
    // The view hangs under the icon when there is one, otherwise under the row itself. A missing
    // gift and a failed view both end in the return below, with the mail text already shown.
    const Ref<UIBaseGift> view = gift ? UIBaseGift::Make(gift, giftIcon ? giftIcon->Owner() : Owner()) : nullptr;
    if (!view)
        return;
    giftView = view->Owner();
    const Ref<Text> amount = view->TMPText;
    if (amount && textMaterial && textMaterial->fontMaterial)
        amount->SetStyle(textMaterial->fontMaterial);
    // Index 1 and indices 3 to 6 are counted goods and show the amount as the mail wrote it:
    // "Coins;200" passes "200" on for formatting and puts "x" before the result.
    if (indexInCommonReward == Coins || (indexInCommonReward >= FirstTool && indexInCommonReward <= LastTool)) {
        giftView->SetLocalScale({CountedScale, CountedScale, 1});
        if (amount)
            amount->SetText("x" + NumberTexts::Amount(attachment.amountText));
    } else if (indexInCommonReward == UnlimitedLives) {
        // Here the amount is a duration in seconds, so the parsed number is used rather than the
        // text; "UnlimitedLives;3600" is shown as the time text for 3600.
        giftView->SetLocalScale({TimeScale, TimeScale, 1});
        if (amount) {
            if (textMaterial)
                textMaterial->ApplyStyle(*amount);
            amount->SetText(UnlimitedLivesReward::GetLeftTime(attachment.amount));
        }
    } else {
        // The timed boosters and the character card keep their own amount text, at the size of the others; a
        // badge without a text is not shown.
        giftView->SetLocalScale({CountedScale, CountedScale, 1});
        if (view->ribbon && (!amount || amount->GetText().empty()))
            view->ribbon->Owner()->SetActive(false);
    }
}

void UIGiftRequestItem::ShowPackGift()
{
    const Asset<BasePack> pack = GameController::Instance()->AllGiftsPacks()->GetPack(_origin->Pack);
    const Asset<GiftNode> gift = pack ? pack->GetGift(_origin->Index) : nullptr;
    // An entry whose pack or gift cannot be found could never be drawn, so it is removed from the
    // inbox and from the save, and the row is hidden.
    if (!gift) {
        RequestsManager::Instance()->RemoveRequest(_origin);
        Owner()->SetActive(false);
        return;
    }
    // The value is used twice: first to choose the plural form of the name, then to fill the
    // number into it.
    ShowText(SenderName, Format(LocalizationUtils::GetPluralized("Gift." + gift->giftName, "Match3", gift->Value()),
                                gift->Value()));
    ShowText(MailSubject, Language::Get("LivesInbox.ItemAcceptLabel", "Facebook"));
    const Ref<UIBaseGift> view = UIBaseGift::Make(gift, giftIcon ? giftIcon->Owner() : Owner());
    if (!view)
        return;
    giftView = view->Owner();
    // The amount is in the name; its badge goes with it.
    if (view->TMPText)
        view->TMPText->Owner()->SetActive(false);
    if (view->ribbon)
        view->ribbon->Owner()->SetActive(false);
    // The view is scaled by the inverse of `Isize`, so that field must not be zero.
    giftView->SetLocalScale({1 / Isize, 1 / Isize, 1});
    // Only the image is switched off, not its owner: the gift view was made under that owner and
    // would disappear with it.
    if (giftIcon)
        giftIcon->SetEnabled(false);
}

void UIGiftRequestItem::OnButtonClick()
{
    // A system reward row that waits for its answer is not interactable, so a second click ends
    // here and sends no second request.
    if (!IsInteractable() || !_origin)
        return;
    switch (_origin->Type) {
    case Type::InviteGift: return CollectInviteGift();
    case Type::SysReward: return CollectSystemReward();
    default: UIRequestItem::OnButtonClick();
    }
}

void UIGiftRequestItem::CollectInviteGift()
{
    // The list is copied into the lambda below because it is moved into the award window
    // afterwards. Both copies point to the same reward objects.
    std::vector<std::shared_ptr<BaseReward>> rewards{
        std::make_shared<CoinsReward>(InviteCoins),
        std::make_shared<BoosterReward>(BoosterType::Bomb_Rainbow, InviteRainbowBombs)};
    // Granted in the save that drops the entry, so that a game that ends while the award shows keeps them, once.
    RequestsManager::Instance()->CollectRequest(_origin, [rewards] {
        for (const auto& reward : rewards)
            reward->ReceiveReward();
    });
    // The rewards are already granted and saved at this point. What follows uses locals only, so
    // it does not depend on the row once the inbox closes, and without an award window only the
    // display is lost.
    if (const Ref<UILivesInboxPopup> inbox = InboxOf(Ref(this)))
        inbox->CloseWindow();
    const auto award = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    if (!award)
        return;
    award->SetData(std::move(rewards), OpenBoxTitleType::reward, GiftBoxSpineType::BrownBoxSpine, AudioClipType::Reward,
                   {}, InviteThanks, false, true);
    award->OpenWindowInQueue();
}

void UIGiftRequestItem::CollectSystemReward()
{
    // Checked before the mail is claimed: with no such gift, the claim would use up the mail and
    // `Grant` would have nothing to give.
    if (!SystemRewards::Gift(indexInCommonReward))
        return;
    const SystemRewards::Attachment attachment = SystemRewards::Split(_origin->Pack);
    // `lives` stays 0, so only the gift is paid: "Coins;50" drawn with index 1 becomes gift 1 for
    // an amount of 50.
    const SystemRewards::Payment pays{.giftIndex = indexInCommonReward, .amount = attachment.amount};
    // The row waits for the server; the mailbox grants the gift once the server has given it, and then answers.
    SetInteractable(false);
    MessagesManager::Instance()->AcceptMailAttachment(
        _origin,
        [self = Ref<UIGiftRequestItem>(this)](const BaseServerResponce& answer) {
            // The answer may come after the row is gone, so `self` is tested on both paths. The
            // payment does not depend on the row, because the mailbox makes it. After a refusal
            // the row becomes clickable again, and another click repeats the request.
            if (!answer.IsOk()) {
                Log("The gift was not taken: {}", EnumName(answer.Status()));
                if (self)
                    self->SetInteractable(true);
                return;
            }
            if (!self)
                return;
            // For an entry that `RequestsManager` does not hold, this leaves its lists unchanged
            // but still saves and announces the count.
            RequestsManager::Instance()->RemoveRequest(self->Origin());
            // The popup removes the row when the row sits in one; otherwise the container does, if
            // the row has one.
            if (const Ref<UILivesInboxPopup> inbox = InboxOf(self))
                inbox->RemoveCollectedRow(self);
            else if (self->InboxContainer)
                self->InboxContainer->Remove(Ref<UIRequestItem>(self));
        },
        pays);
}
