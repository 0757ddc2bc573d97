/*
 * Grants the level rewards of an event and remembers which ones were received. Rewards are
 * addressed by index while the event runs but saved by level, so a save survives a reordered list.
 */
#include "events/special/RewardPart.h"

#include "engine/reflect/Describe.h"
#include "player/gifts/GiftsPack.h"

#include <algorithm>

ENGINE_TYPE(RewardPart, EventPart);

void RewardEventData::Describe(engine::TypeBuilder<RewardEventData>& type)
{
    ENGINE_FIELDS(type, level, pack);
}

void RewardPart::Describe(engine::TypeBuilder<RewardPart>& type)
{
    ENGINE_FIELDS(type, rewards);
}

void RewardPart::ApplyReward(int index)
{
    // An index outside the list throws std::out_of_range; a negative one becomes a huge size_t and
    // throws too.
    RewardEventData& reward = rewards.at(static_cast<size_t>(index));
    // Marked first, so that the save that each gift makes keeps the reward as taken: a kill then cannot pay it twice.
    reward.SetReceived(true);
    if (reward.pack)
        reward.pack->ApplyAllGifts();
}

void RewardPart::ReceivedReward(int index)
{
    rewards.at(static_cast<size_t>(index)).SetReceived(true);
}

void RewardPart::ApplyRewardByLevel(int level)
{
    // Searches from the back: with rewards at 5, 10 and 15 and level 12, the first call grants the
    // one at 10 and the next call the one at 5.
    for (int index = static_cast<int>(rewards.size()) - 1; index >= 0; --index) {
        const RewardEventData& reward = rewards[static_cast<size_t>(index)];
        if (!reward.Received() && reward.level <= level) {
            ApplyReward(index);
            return;
        }
    }
}

void RewardPart::Save(SEvent& sEvent) const
{
    sEvent.rewards.clear();
    for (const RewardEventData& reward : rewards)
        if (reward.Received())
            sEvent.rewards.push_back(reward.level);
}

void RewardPart::Load(const SEvent& sEvent)
{
    for (const int level : sEvent.rewards) {
        const auto found = std::ranges::find(rewards, level, &RewardEventData::level);
        // A saved level that no reward has any more is skipped.
        if (found != rewards.end())
            found->SetReceived(true);
    }
}
