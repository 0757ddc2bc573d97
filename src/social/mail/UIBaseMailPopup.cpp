/*
 * Fills a popup from a designer's `Mail` and reports back when it closes. `OpenMailPopup` calls
 * `SetMail`, which puts the picture, title, body lines, button text and coin amount into whichever
 * elements the template has, and then opens the window. Texts with a fixed key go through
 * `ShowKey`, composed ones through `ShowText`. `CloseWindow` drops the mail and fires the callback
 * before the base class closes.
 */
#include "social/mail/UIBaseMailPopup.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/localization/TMPLocalize.h"
#include "content/localization/TextUtils.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/mail/Mail.h"
#include "social/mail/MailRewards.h"

using namespace engine;

ENGINE_TYPE(UIBaseMailPopup, UIPopupWindow);

namespace {

constexpr char Sheet[] = "Mails";
constexpr char SpriteBundle[] = "commonresources";
constexpr char SpriteFolder[] = "MailSprites";

} // namespace

void UIBaseMailPopup::Describe(TypeBuilder<UIBaseMailPopup>& type)
{
    ENGINE_FIELDS(type, mailImage, titleTextElement, textElements, buttonTextElement, goCost, costTextElement);
}

void UIBaseMailPopup::OpenMailPopup(std::shared_ptr<Mail> mail, PopupCallback callback)
{
    // Filling comes first so that the window opens with its content in place. `SetMail` is
    // virtual, so a derived popup fills its own parts here too.
    SetMail(std::move(mail));
    OpenPopup(std::move(callback), false);
}

void UIBaseMailPopup::SetMail(std::shared_ptr<Mail> mail)
{
    _mail = std::move(mail);
    // A null mail is stored, but the elements keep what they showed before.
    if (!_mail)
        return;
    if (mailImage) {
        const Asset<Sprite> picture = AssetBundlesLoader::GetResourceAsset<Sprite>(SpriteBundle, SpriteFolder,
                                                                                   _mail->UISpriteName(), "png", false);
        mailImage->SetSprite(picture);
        // Without its picture the mail shows none, rather than a blank square.
        mailImage->Owner()->SetActive(picture != nullptr);
    }
    ShowKey(titleTextElement, _mail->TitleTextKey());
    // The template sets the number of lines: with the stem "gift" and three elements the keys are
    // gift.0, gift.1 and gift.2. An element whose key is not in the sheet is emptied, and keys
    // beyond the last element are not shown.
    for (size_t line = 0; line < textElements.size(); ++line) {
        const std::string key = _mail->MailTextKey() + "." + std::to_string(line);
        ShowText(textElements[line],
                 Language::Has(key, Sheet) ? TextUtils::ReplaceDialogueTextByUserInput(Language::Get(key, Sheet)) : "");
    }
    ShowKey(buttonTextElement, _mail->ButtonTextKey());
    std::shared_ptr<CoinsMailReward> coins;
    // Stops at the first coins reward, so a second one is not added to the amount. Each failed
    // cast sets `coins` to null again, which leaves it null when the mail has none.
    for (const std::shared_ptr<MailRewardBase>& reward : _mail->Rewards())
        if ((coins = std::dynamic_pointer_cast<CoinsMailReward>(reward)))
            break;
    if (goCost)
        goCost->SetActive(coins != nullptr);
    if (costTextElement) {
        costTextElement->Owner()->SetActive(coins != nullptr);
        if (coins)
            costTextElement->SetText(NumberTexts::Amount(coins->Coins));
    }
}

void UIBaseMailPopup::ShowKey(const Ref<Text>& text, const std::string& key)
{
    // A mail without the key keeps the template's text.
    if (!text || key.empty())
        return;
    // The localizing component must learn the new key as well, or it would still hold the
    // template's key.
    if (const Ref<TMPLocalize> localize = text->Owner()->GetComponent<TMPLocalize>())
        localize->SetTextKey(key, Sheet);
    text->SetText(Language::Get(key, Sheet));
}

void UIBaseMailPopup::ShowText(const Ref<Text>& text, const std::string& value)
{
    if (!text)
        return;
    // A composed line has no single key to bind, so the component that ties the element to a key
    // is removed before the text is set.
    if (const Ref<TMPLocalize> localize = text->Owner()->GetComponent<TMPLocalize>())
        DestroyImmediately(localize);
    text->SetText(value);
}

void UIBaseMailPopup::CloseWindow()
{
    _mail = nullptr;
    // The callback is taken out of the field before it runs, so closing again, even from inside
    // the callback, does not report twice.
    if (const PopupCallback callback = std::exchange(_callback, nullptr))
        callback({PopupCallbackType::Accepted});
    UIPopupWindow::CloseWindow();
}
