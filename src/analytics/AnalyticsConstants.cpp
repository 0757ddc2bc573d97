#include "analytics/AnalyticsConstants.h"

AnalyticsConstants::Product AnalyticsConstants::GetProductByCurrency(SoftCurrencyType type)
{
    switch (type) {
    case SoftCurrencyType::Stars: return {4, "Keys"};
    case SoftCurrencyType::Coins: return {1, "Gold"};
    case SoftCurrencyType::Materials: return {13, "Materials"};
    default: return {static_cast<int>(type), engine::EnumName(type)};
    }
}

std::string AnalyticsConstants::GetBusinessName(const std::string& businessName)
{
    return businessName == "HotDogBus" ? "FoodCart" : businessName;
}

int AnalyticsConstants::GetMovementSourceId(Match3Type type)
{
    switch (type) {
    case Match3Type::Additional: return 2;
    case Match3Type::Training: return 16;
    case Match3Type::Business: return 17;
    default: return 1;
    }
}
