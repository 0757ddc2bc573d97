/*
 * Turns a reward type and an amount into the matching reward object, and supplies the default
 * label for amounts.
 */
#include "player/rewards/BaseReward.h"

#include "core/NumberTexts.h"
#include "player/rewards/Rewards.h"

// The unit of `amount` depends on the type: 30 means thirty seconds for `Timed_Lives` but thirty
// minutes for `Timed_FishFly`.
std::shared_ptr<BaseReward> BaseReward::CreateRewardByType(RewardType rewardType, int amount)
{
    const auto booster = [amount](BoosterType type) { return std::make_shared<BoosterReward>(type, amount); };
    switch (rewardType) {
    case RewardType::Bomb_Square: return booster(BoosterType::Bomb_Square);
    case RewardType::Bomb_Rainbow: return booster(BoosterType::Bomb_Rainbow);
    case RewardType::WoodenSpoon: return booster(BoosterType::WoodenSpoon);
    case RewardType::OvenMitten: return booster(BoosterType::OvenMitten);
    case RewardType::PastryBag: return booster(BoosterType::PastryBag);
    case RewardType::CakeSpade: return booster(BoosterType::CakeSpade);
    case RewardType::LivesRefill: return std::make_shared<LivesRefillReward>(amount);
    case RewardType::OneLiveRefill: return std::make_shared<OneLiveRefillReward>(amount);
    case RewardType::RandomCoins: return std::make_shared<RandomCoinsReward>(amount);
    case RewardType::Timed_Lives: return std::make_shared<UnlimitedLivesReward>(amount);
    case RewardType::Timed_FishFly: return std::make_shared<TimedFishFlyReward>(amount);
    case RewardType::Timed_Rainbow: return std::make_shared<TimedRainbowReward>(amount);
    case RewardType::Timed_StrippedBomb: return std::make_shared<TimedStrippedBombReward>(amount);
    case RewardType::Timed_SquareBomb: return std::make_shared<TimedSquareBombReward>(amount);
    // Catches each type not listed above, so the result is never null: `Collected_Star` with 20
    // gives 20 coins.
    default: return std::make_shared<CoinsReward>(amount);
    }
}

// Zero and negative amounts give an empty label. The sign here is "×", while `CoinsReward`
// overrides this with a plain "x".
std::string BaseReward::GetUIText() const
{
    return _amount < 1 ? "" : "×" + NumberTexts::Amount(_amount);
}
