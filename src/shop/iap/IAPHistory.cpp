#include "shop/iap/IAPHistory.h"

#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"

void IAPHistory::IAPHistoryItem::Describe(engine::TypeBuilder<IAPHistoryItem>& type)
{
    ENGINE_FIELDS(type, ProductKey, PurchaseCount, LastPurchaseUnixTime, OfferVersion, sceneName);
}

void IAPHistory::IAPHistoryViewedOffer::Describe(engine::TypeBuilder<IAPHistoryViewedOffer>& type)
{
    ENGINE_FIELDS(type, Id, OfferVersion);
}

void IAPHistory::Describe(engine::TypeBuilder<IAPHistory>& type)
{
    ENGINE_FIELDS(type, _itemsList, _viewedOffersList, _firstLaunchUnixTime, TotalMoneySpent, LastPurchaseUnixTime,
                  DepositsBeforeLevel, DepositsOnLvl, Gross, LastDepositValue, MaxDepositValue);
}

IAPHistory::IAPHistory() : _firstLaunchUnixTime(DateTimeUtils::GetCurrentTime()) {}

int IAPHistory::GetDaysFromFirstLaunch() const
{
    return std::max(DateTimeUtils::GetCurrentTime() - _firstLaunchUnixTime, 0) / DateTimeUtils::SECONDS_IN_DAY;
}

bool IAPHistory::IsDepositor() const
{
    constexpr float SmallestDeposit = 4.99f;
    return !_itemsList.empty() && MaxDepositValue >= SmallestDeposit;
}
