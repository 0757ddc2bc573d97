/*
 * Turns a JSON array into reward objects, in the array's order, then grants them all or finds the
 * coins among them.
 */
#include "player/rewards/RewardsList.h"

#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "player/rewards/Rewards.h"

using namespace engine;

RewardsList::RewardsList(const Json& rewardsJSON)
{
    for (const Json& element : rewardsJSON.Items()) {
        const std::string id = element["id"].AsString();
        // The id is tried as an enum name first; only when no name matches is it parsed as the
        // enum's number, so both spellings work.
        const std::optional<RewardType> named = ParseEnum<RewardType>(id);
        const RewardType type = named ? *named : static_cast<RewardType>(ParseInt(id));
        Rewards.push_back(BaseReward::CreateRewardByType(type, ParseInt(element["amount"].AsString())));
    }
}

void RewardsList::ReceiveAllRewards() const
{
    for (const auto& reward : Rewards)
        reward->ReceiveReward();
}

std::shared_ptr<CoinsReward> RewardsList::GetCoinsReward() const
{
    for (const auto& reward : Rewards) {
        if (auto coins = std::dynamic_pointer_cast<CoinsReward>(reward))
            return coins;
    }
    return {};
}
