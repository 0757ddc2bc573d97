/*
 * Writes a reward's amount in the form that suits its kind: a count, minutes, or the time left of
 * unlimited lives. A template without an amount text is allowed, and nothing is written then.
 */
#include "shop/offers/popups/UISpecialOfferReward.h"

#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "player/rewards/Rewards.h"

ENGINE_TYPE(UISpecialOfferReward, Component);
ENGINE_TYPE(UISpecialOfferLivesReward, UISpecialOfferReward);

void UISpecialOfferReward::Describe(TypeBuilder<UISpecialOfferReward>& type)
{
    ENGINE_FIELDS(type, _rewardTextElement);
}

void UISpecialOfferReward::SetAmount(int amount)
{
    if (_rewardTextElement)
        _rewardTextElement->SetText("x" + NumberTexts::Amount(amount));
}

void UISpecialOfferReward::SetAmountEnerygBooster(int amount)
{
    if (_rewardTextElement)
        _rewardTextElement->SetText(engine::Format("{0}m", amount));
}

// Only the plain amount is overridden; the minutes form is inherited unchanged.
void UISpecialOfferLivesReward::SetAmount(int amount)
{
    if (_rewardTextElement)
        _rewardTextElement->SetText(UnlimitedLivesReward::GetLeftTime(amount));
}
