#pragma once

#include "player/BoosterType.h"
#include "player/rewards/BaseReward.h"

#include <vector>

/// The order in which rewards are shown together: boosters by rank, coins last.
struct ShopBaseRewardComparer {
    static int GetRank(BoosterType type);
    /// -1, 0 or 1.
    static int Compare(const BaseReward& x, const BaseReward& y);
    /// Rewards of equal rank keep their order.
    static void Sort(std::vector<std::shared_ptr<BaseReward>>& rewards);
};
