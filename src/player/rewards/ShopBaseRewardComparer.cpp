/*
 * Sorts rewards by a rank taken from their runtime type, lowest first.
 */
#include "player/rewards/ShopBaseRewardComparer.h"

#include "player/rewards/Rewards.h"

namespace {

constexpr int OtherRank = 5;
constexpr int CoinsRank = 6;

int RankOf(const BaseReward& reward)
{
    // Only boosters have ranks of their own; a booster that the switch doesn't list shares rank 5
    // with rewards that are neither boosters nor coins.
    if (const auto* booster = dynamic_cast<const BoosterReward*>(&reward))
        return ShopBaseRewardComparer::GetRank(booster->GetBoosterType());
    return dynamic_cast<const CoinsReward*>(&reward) ? CoinsRank : OtherRank;
}

} // namespace

int ShopBaseRewardComparer::GetRank(BoosterType type)
{
    switch (type) {
    case BoosterType::Bomb_V: return 1;
    case BoosterType::Bomb_Rainbow: return 2;
    case BoosterType::PastryBag: return 3;
    case BoosterType::WoodenSpoon: return 4;
    default: return OtherRank;
    }
}

int ShopBaseRewardComparer::Compare(const BaseReward& x, const BaseReward& y)
{
    // Ranks 2 and 6 differ by -4, which is clamped to -1; equal ranks give 0.
    return std::clamp(RankOf(x) - RankOf(y), -1, 1);
}

void ShopBaseRewardComparer::Sort(std::vector<std::shared_ptr<BaseReward>>& rewards)
{
    std::ranges::stable_sort(rewards, [](const auto& x, const auto& y) { return Compare(*x, *y) < 0; });
}
