/*
 * Maps a gift to its analytics product by the value interface it implements, so plain and weighted
 * kinds are treated alike.
 */
#include "player/gifts/GiftAnaliticsUtils.h"

#include "player/gifts/GiftNode.h"

AnalyticsConstants::Product GiftAnaliticsUtils::GetProductIdAndNameByGift(const GiftNode* gift)
{
    if (const auto* currency = dynamic_cast<const ICurrencyGift*>(gift))
        return AnalyticsConstants::GetProductByCurrency(currency->ValueType());
    if (const auto* booster = dynamic_cast<const IBoosterGift*>(gift))
        return AnalyticsConstants::GetProductByBooster(booster->ValueType());
    // Unlimited lives have a marker of their own, IInfinityLivesGift, and so don't count as lives
    // here.
    return dynamic_cast<const ILivesGift*>(gift) ? AnalyticsConstants::LivesProduct() : AnalyticsConstants::Product();
}
