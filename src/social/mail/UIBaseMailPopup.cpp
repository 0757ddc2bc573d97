#include "social/mail/UIBaseMailPopup.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/localization/TextUtils.h"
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
    SetMail(std::move(mail));
    OpenPopup(std::move(callback), false);
}

void UIBaseMailPopup::SetMail(std::shared_ptr<Mail> mail)
{
    _mail = std::move(mail);
    if (!_mail)
        return;
    if (mailImage)
        mailImage->SetSprite(AssetBundlesLoader::GetResourceAsset<Sprite>(SpriteBundle, SpriteFolder,
                                                                          _mail->UISpriteName(), "png", false));
    if (titleTextElement)
        titleTextElement->SetText(Language::Get(_mail->TitleTextKey(), Sheet));
    for (size_t line = 0; line < textElements.size(); ++line) {
        if (!textElements[line])
            continue;
        const std::string key = _mail->MailTextKey() + "." + std::to_string(line);
        textElements[line]->SetText(
            Language::Has(key, Sheet) ? TextUtils::ReplaceDialogueTextByUserInput(Language::Get(key, Sheet)) : "");
    }
    if (buttonTextElement)
        buttonTextElement->SetText(Language::Get(_mail->ButtonTextKey(), Sheet));
    std::shared_ptr<CoinsMailReward> coins;
    for (const std::shared_ptr<MailRewardBase>& reward : _mail->Rewards())
        if ((coins = std::dynamic_pointer_cast<CoinsMailReward>(reward)))
            break;
    if (goCost)
        goCost->SetActive(coins != nullptr);
    if (costTextElement) {
        costTextElement->Owner()->SetActive(coins != nullptr);
        if (coins)
            costTextElement->SetText(std::to_string(coins->Coins));
    }
}

void UIBaseMailPopup::CloseWindow()
{
    _mail = nullptr;
    if (const PopupCallback callback = std::exchange(_callback, nullptr))
        callback({PopupCallbackType::Accepted});
    UIPopupWindow::CloseWindow();
}
