/*
 * Maps the game's enums, reward objects and business names to the numbers and names that analytics
 * reports carry. The functions work from their arguments alone and keep no state, so the order of
 * calls does not matter. The switches name the special cases and send the rest to a default.
 * GetProductByReward goes through GetProductByBooster and LivesProduct, so those products are
 * described in one place.
 */
#include "analytics/AnalyticsConstants.h"

#include "player/rewards/Rewards.h"

AnalyticsConstants::Product AnalyticsConstants::GetProductByCurrency(SoftCurrencyType type)
{
    switch (type) {
    case SoftCurrencyType::Stars: return {4, "Keys"};
    case SoftCurrencyType::Coins: return {1, "Gold"};
    case SoftCurrencyType::Materials: return {13, "Materials"};
    // A currency without a case reports its enum number and enumerator name, so renumbering or
    // renaming it changes the report.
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

int AnalyticsConstants::GetLevelTypeId(Match3Type type)
{
    switch (type) {
    case Match3Type::Additional: return 9;
    case Match3Type::Training: return 10;
    case Match3Type::Business: return 11;
    default: return 8;
    }
}

AnalyticsConstants::Product AnalyticsConstants::GetMatch3Category(Match3Type type, const std::string& key)
{
    switch (type) {
    case Match3Type::Additional: return {8, "Animal levels"};
    case Match3Type::Business: return {21, "Food cart upgrade level_" + key};
    case Match3Type::Training:
        if (key == "TigerMaleJump")
            return {15, "Tiger traning_" + key};
        if (key == "PantherMaleJump" || key == "PantherMaleSalto")
            return {17, "panther traning_" + key};
        if (key == "LionMaleJump" || key == "LionMaleJumpFail")
            return {16, "Lion traning_" + key};
        // An unlisted training key ends up as (1, "Regular level"), while "LionMaleJump" returns
        // (16, "Lion traning_LionMaleJump") above.
        break;
    default: break;
    }
    return {1, "Regular level"};
}

AnalyticsConstants::Product AnalyticsConstants::GetProductByReward(const BaseReward* reward)
{
    if (dynamic_cast<const CoinsReward*>(reward))
        return {1, "Gold"};
    if (const auto* booster = dynamic_cast<const BoosterReward*>(reward))
        return GetProductByBooster(booster->GetBoosterType());
    if (dynamic_cast<const LivesRefillReward*>(reward) || dynamic_cast<const OneLiveRefillReward*>(reward))
        return LivesProduct();
    return {};
}
