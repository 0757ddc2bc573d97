/*
 * Writes a mail reward's text into its label, whose object is hidden for an empty text and shown
 * again for the next one that has any.
 */
#include "player/popups/UIRewardItem.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "social/mail/MailRewardBase.h"

using namespace engine;

ENGINE_TYPE(UIRewardItem, Component);

void UIRewardItem::Describe(TypeBuilder<UIRewardItem>& type)
{
    ENGINE_REQUIRED(type, textElement);
}

void UIRewardItem::SetReward(const MailRewardBase& reward)
{
    const std::string text = reward.GetUIText();
    textElement->Owner()->SetActive(!text.empty());
    textElement->SetText(text);
}
