/*
 * Shows a story letter inside the mail popup and, for a letter with gifts, pays them and plays
 * their flight to the currency counter. `SetOrigin` stores the letter and fills the view of its
 * kind. A click on the reward view notes the balances, grants the gifts, takes the letter out of
 * the queue and saves, and only then starts `SendGiftEnd`. That routine is display alone: it works
 * from the noted balances and closes the popup at the end.
 */
#include "social/mail/UIMailObject.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/CurrencySettings.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/gifts/GiftAnaliticsUtils.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/PlainGifts.h"
#include "player/popups/RewardScreens.h"
#include "player/popups/UIBaseGift.h"
#include "social/mail/MailInfo.h"
#include "social/mail/UIMailPopup.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIMailObject, Component);
ENGINE_TYPE(UIMailWithText, UIMailObject);
ENGINE_TYPE(UIMailWithPhoto, UIMailObject);
ENGINE_TYPE(UIMailWithRewards, UIMailObject);

void UIMailObject::Describe(TypeBuilder<UIMailObject>& type)
{
    type.Method("OnActionButtonClick", &UIMailObject::OnActionButtonClick);
    type.Method("CloseWindow", &UIMailObject::CloseWindow);
}

void UIMailWithText::Describe(TypeBuilder<UIMailWithText>& type)
{
    ENGINE_FIELDS(type, letterText, mainText, senderImage);
}

void UIMailWithPhoto::Describe(TypeBuilder<UIMailWithPhoto>& type)
{
    ENGINE_FIELDS(type, letterText, senderImage, mainImage);
}

void UIMailWithRewards::Describe(TypeBuilder<UIMailWithRewards>& type)
{
    ENGINE_FIELDS(type, senderImage, layout, CurrencyContainer, textMaterial);
}

// The plain version just lets a frame pass; `UIMailWithRewards` has its own, which plays the
// flight.
Routine UIMailObject::SendGiftEnd()
{
    co_await NextFrame();
}

// Closes the popup window that is registered as the mail popup, not this object. Without a main
// controller or such a window nothing happens.
void UIMailObject::CloseWindow()
{
    if (const auto controller = UIMainController::Instance())
        if (const Ref<UIBaseWindow> window = controller->GetWindow(UIConstants::POPUP_MAIL))
            window->CloseWindow();
}

// With no image in the template, or no letter set, nothing is loaded. `serving` goes on to
// `LoadMailPicture`, where it picks the way the bundle is looked up.
void UIMailObject::LoadSenderIcon(const Ref<Image>& image, bool serving) const
{
    if (image && origin)
        image->SetSprite(
            LoadMailPicture(origin->senderIconPath, origin->senderExtension, origin->senderIconBundle, serving));
}

void UIMailObject::SetLetterText(const Ref<Text>& text) const
{
    // A letter with the key "harbour" shows the text "harbour.LetterText" of the mail sheet.
    if (text && origin)
        text->SetText(Language::Get(origin->key + ".LetterText", KelpConstants::LOCALIZATION_SHEET_MAILS));
}

void UIMailWithText::SetOrigin(Asset<MailInfo> originInfo)
{
    // The base call must come first, because the cast and both helpers below read `origin`.
    UIMailObject::SetOrigin(std::move(originInfo));
    // The cast is null for a letter of another kind; the main text is then left alone, while the
    // letter text and the portrait are still set.
    const auto mail = std::dynamic_pointer_cast<MailWithText>(origin);
    SetLetterText(letterText);
    if (mainText && mail)
        mainText->SetText(Language::Get(mail->Text, KelpConstants::LOCALIZATION_SHEET_MAILS));
    LoadSenderIcon(senderImage);
}

void UIMailWithPhoto::SetOrigin(Asset<MailInfo> originInfo)
{
    UIMailObject::SetOrigin(std::move(originInfo));
    SetLetterText(letterText);
    LoadSenderIcon(senderImage);
    // The photo loads without `serving`, like the portrait above it.
    if (const auto mail = std::dynamic_pointer_cast<MailWithPhoto>(origin); mail && mainImage)
        mainImage->SetSprite(LoadMailPicture(mail->photoPath, mail->photoExtension, mail->photoBundle));
}

void UIMailWithRewards::SetOrigin(Asset<MailInfo> originInfo)
{
    UIMailObject::SetOrigin(std::move(originInfo));
    listBaseGift.clear();
    // Clears the click lock, so a view given a new letter can be clicked again.
    isPlayingAnimation.reset();
    const auto mail = std::dynamic_pointer_cast<MailWithRewards>(origin);
    // A letter of another kind, or a pack that is not a `GiftsPack`, leaves `pack` null. The view
    // then shows no gifts, and a click still removes the letter from the queue and closes the
    // popup.
    pack = mail ? std::dynamic_pointer_cast<GiftsPack>(mail->giftsPack) : nullptr;
    if (pack) {
        for (const Asset<GiftNode>& gift : pack->giftList) {
            const Ref<UIBaseGift> view = gift ? UIBaseGift::Make(gift, layout) : Ref<UIBaseGift>();
            if (!view)
                continue;
            view->Owner()->SetLocalScale({0.7f, 0.7f, 1});
            if (view->TMPText) {
                if (textMaterial)
                    view->TMPText->SetStyle(textMaterial);
                view->TMPText->color = Color();
            }
            // The coins branch reads the label back and puts an "x" before the amount, so the view
            // must have its gift by then.
            view->SetOrigin(gift);
            if (gift->rewardType == RewardType::Coins) {
                if (view->TMPText)
                    view->TMPText->SetText("x" + NumberTexts::Amount(view->TMPText->GetText()));
            } else {
                // Gifts other than coins are drawn smaller, replacing the 0.7 set above.
                view->Owner()->SetLocalScale({0.5f, 0.5f, 1});
            }
            listBaseGift.push_back(view);
        }
    }
    LoadSenderIcon(senderImage, true);
}

void UIMailWithRewards::OnActionButtonClick()
{
    // The lock holds from the click until `SendGiftEnd` is done, so a second click cannot grant
    // the gifts again meanwhile.
    if (isPlayingAnimation.value_or(false))
        return;
    isPlayingAnimation = true;
    _balancesBefore.clear();
    const Ref<GameController> game = GameController::Instance();
    // Must run before `GrantGifts`, which changes these balances. There is one entry for each
    // currency gift, in list order; null and other gifts add none.
    if (pack)
        for (const Asset<GiftNode>& gift : pack->giftList)
            if (const auto currency = std::dynamic_pointer_cast<CurrencyGiftNode>(gift))
                _balancesBefore.push_back(game->GetCurrency(currency->ValueType()));
    StorageController& storage = *StorageController::Instance();
    {
        // The gifts are paid and the letter leaves the mail queue in one save, before the flight starts: a first gift
        // that does not fly closes the letter at once, and the letter must have left the queue by then.
        const HeldSaves held(storage);
        if (pack)
            GrantGifts();
        if (const auto popup = UIMainController::Instance()->GetWindow<UIMailPopup>(UIConstants::POPUP_MAIL))
            popup->LeaveQueue();
    }
    // `held` has gone out of scope here, so this save comes after the grants and the change to the
    // queue.
    storage.SaveAll();
    StartRoutine(SendGiftEnd(), "SendGiftEnd");
}

// Applies all the gifts at once, whether or not they will fly. The caller makes sure that `pack`
// is not null.
void UIMailWithRewards::GrantGifts()
{
    const Ref<GameController> game = GameController::Instance();
    const Ref<UIGameWindow> town = RewardScreens::Town();
    for (const Asset<GiftNode>& gift : pack->giftList) {
        if (!gift)
            continue;
        gift->ApplyGift();
        // The balance already includes the gift, so the counter is set back by its value: with 150
        // after a gift of 50 it shows 100, and the flight counts it up from there.
        if (const auto currency = std::dynamic_pointer_cast<CurrencyGiftNode>(gift); currency && town)
            if (const Ref<UICurrencyItem> counter = town->currencyController->GetCurrencyItem(currency->ValueType()))
                counter->SetText(NumberTexts::Amount(game->GetCurrency(currency->ValueType()) - gift->Value()));
        AppBackofficeAnalyticsController::ProductMovements(GiftAnaliticsUtils::GetProductIdAndNameByGift(gift.get()), 4,
                                                           8, gift->Value(), 0, "Location");
    }
}

// Plays the flight for the first gift of the pack at most, since each path through the loop body
// ends in a break. All of them lead to the closing steps at the bottom, so a pack that cannot fly
// still closes the popup.
Routine UIMailWithRewards::SendGiftEnd()
{
    size_t currencyIndex = 0;
    for (size_t i = 0; pack && i < pack->giftList.size(); ++i) {
        const Asset<GiftNode> gift = pack->giftList[i];
        const auto currency = std::dynamic_pointer_cast<CurrencyGiftNode>(gift);
        // A null gift fails the cast as well and is logged with an empty name.
        if (!currency) {
            Log("类型未做飞行动画：{}", gift ? gift->Name() : std::string());
            break;
        }
        const SoftCurrencyType type = currency->ValueType();
        const int count = currency->Value();
        // Without a noted balance the start is worked out backwards, as the gift is already in the
        // current one: 150 now and a count of 50 give 100.
        const int start = currencyIndex < _balancesBefore.size()
                              ? _balancesBefore[currencyIndex]
                              : GameController::Instance()->GetCurrency(type) - count;
        ++currencyIndex;
        // One icon stands for one unit up to ten: a gift of 3 sends 3 icons in 0.3 seconds, a gift
        // of 500 sends 10 in one second.
        const int flyCount = std::min(count, 10);
        const Ref<UIGameWindow> town = RewardScreens::Town();
        const Ref<UIBaseGift> view = i < listBaseGift.size() ? listBaseGift[i] : Ref<UIBaseGift>();
        const Ref<UICurrencyItem> counter = town ? town->currencyController->GetCurrencyItem(type) : nullptr;
        // The flight needs the town window, a counter to fly to and an icon to copy; if one is
        // missing, the popup closes without it.
        if (!town || !counter || !view || !view->icon)
            break;
        town->MoveTopElementsToTopLayer();
        const float seconds = static_cast<float>(flyCount) * 0.1f;
        // The delay of one second is the time an icon needs to arrive, so the counter starts to
        // rise as the first one lands.
        _startedTweens.push_back(Tweens::Count(counter, start, start + count, seconds,
                                               [counter](int value) { counter->SetText(NumberTexts::Amount(value)); })
                                     .SetEase(Ease::Linear)
                                     .SetDelay(1));
        if (view->TMPText) {
            const Ref<Text> amount = view->TMPText;
            // The label on the gift runs down to zero without a delay, in step with the icons
            // leaving it.
            _startedTweens.push_back(Tweens::Count(amount, count, 0, seconds, [amount](int value) {
                                         amount->SetText("x" + NumberTexts::Amount(value));
                                     }).SetEase(Ease::Linear));
        }
        const Vec3 target = counter->GetIconTransform()->WorldPosition();
        const Ref<SceneObject> effect = ResourceManager::GetCurrencySettings()->FindEffect(type);
        const Ref<SceneObject> icon = view->icon->Owner();
        for (int n = 0; n < flyCount; ++n) {
            const Vec3 from = icon->WorldPosition();
            const Ref<SceneObject> flying =
                Instantiate(icon, from, {}, CurrencyContainer ? CurrencyContainer : Owner());
            flying->SetLocalScale(Vec3(1));
            // The sideways move ends 0.2 seconds before the vertical one, so the path bends at the
            // end. The copy is destroyed after one second, when the longer move is over.
            _startedTweens.push_back(Tweens::MoveX(flying, target.x, 0.8f));
            _startedTweens.push_back(Tweens::MoveY(flying, target.y, 1.0f));
            Destroy(flying, 1);
            if (type == SoftCurrencyType::Coins)
                PlayUiSound("coinhit");
            // The effect is optional; it flies beside the icon with the same times and end point.
            if (effect) {
                const Ref<SceneObject> fx =
                    Instantiate(effect, from, {}, CurrencyContainer ? CurrencyContainer : Owner());
                _startedTweens.push_back(Tweens::MoveX(fx, target.x, 0.8f));
                _startedTweens.push_back(Tweens::MoveY(fx, target.y, 1.0f));
                Destroy(fx, 1);
            }
            // This pause has to match the 0.1 seconds per icon in `seconds`, or the two counts
            // drift away from the launches.
            co_await Seconds(0.1);
        }
        // Gives the last icon time to land and the counter time to finish: with ten icons the
        // launches take about one second and the counter ends at two.
        co_await Seconds(1);
        // Undoes the move to the top layer made before the flight.
        town->MoveTopElementsToDefaultLayer();
        // Closing ends the flight: the later gifts, granted already, do not fly.
        break;
    }
    isPlayingAnimation.reset();
    CloseWindow();
    // The town is looked up again, because the one above is local to the loop and the flight has
    // taken several frames.
    if (const Ref<UIGameWindow> town = RewardScreens::Town())
        town->ShowHUD(false);
}
