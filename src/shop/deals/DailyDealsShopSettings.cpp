/*
 * Turns the gift nodes of a deal into rewards and hands them to the player. Paid and discounted
 * deals convert their whole list through one shared helper, while the free deal converts the
 * single node that the caller's index picks. Prices, discounts and time settings are only carried
 * as data here: no method charges for a deal or checks when it is open.
 */
#include "shop/deals/DailyDealsShopSettings.h"

#include "engine/reflect/Describe.h"
#include "player/rewards/BaseReward.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

ENGINE_TYPE(DailyDealsShopSettings, Resource);

namespace {

void Grant(const std::vector<Asset<GiftNode>>& nodes, int num)
{
    // A null in the converted list is passed over, and the rewards after it are still received.
    for (const auto& reward : UIAnimationAssistant::GiftNodeToReward(nodes, num))
        if (reward)
            reward->ReceiveReward();
}

} // namespace

void DailyDealsShopSettingsItem::Describe(TypeBuilder<DailyDealsShopSettingsItem>& type)
{
    ENGINE_FIELDS(type, name, listGiftNode, price, num);
}

void DailyDealsShopSettingsItem::ApplyReward() const
{
    Grant(listGiftNode, num);
}

void DailyDealsShopSettingsFreeItemTimeSetting::Describe(TypeBuilder<DailyDealsShopSettingsFreeItemTimeSetting>& type)
{
    ENGINE_FIELDS(type, minLevel, maxLevel, openDayOfWeek);
}

void DailyDealsShopSettingsFreeItem::Describe(TypeBuilder<DailyDealsShopSettingsFreeItem>& type)
{
    ENGINE_FIELDS(type, name, desc, listGiftNode, listTimeSetting, num);
}

void DailyDealsShopSettingsFreeItem::ApplyReward(int index) const
{
    // An index outside the list grants nothing: with three gifts only 0, 1 and 2 pass.
    if (index < 0 || index >= static_cast<int>(listGiftNode.size()))
        return;
    if (const auto reward = UIAnimationAssistant::GiftNodeToReward(listGiftNode[index], num))
        reward->ReceiveReward();
}

void DailyDealsShopSettingsDiscountItem::Describe(TypeBuilder<DailyDealsShopSettingsDiscountItem>& type)
{
    ENGINE_FIELDS(type, name, listGiftNode, price, discount, num);
}

void DailyDealsShopSettingsDiscountItem::ApplyReward() const
{
    Grant(listGiftNode, num);
}

void DailyDealsShopSettings::Describe(TypeBuilder<DailyDealsShopSettings>& type)
{
    ENGINE_FIELDS(type, freeItem, discountItem, listItems);
}
