#pragma once

#include "player/rewards/BaseReward.h"

#include <vector>

class CoinsReward;

namespace engine {
class Json;
}

/// The rewards of an offer or a product.
class RewardsList {
public:
    RewardsList() = default;
    /// From an array of `{"id": "Coins", "amount": 500}`; throws for an element that is not of that form.
    explicit RewardsList(const engine::Json& rewardsJSON);

    void ReceiveAllRewards() const;
    /// The first, or null.
    std::shared_ptr<CoinsReward> GetCoinsReward() const;

    std::vector<std::shared_ptr<BaseReward>> Rewards;
};
