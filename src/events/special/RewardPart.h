#pragma once

#include "events/special/EventPart.h"

class GiftsPack;

/// A reward of an event's level track: the pack that the player earns at a level of the track.
struct RewardEventData {
    static void Describe(engine::TypeBuilder<RewardEventData>& type);

    bool Received() const { return _received; }
    void SetReceived(bool value) { _received = value; }

    int level = 0;
    engine::Asset<GiftsPack> pack;

private:
    bool _received = false;
};

/// The rewards of an event by level of its track. The save keeps the levels of the rewards received.
class RewardPart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<RewardPart>& type);

    void OnInit() override {}
    /// Grants all gifts of reward `index` and marks it received.
    void ApplyReward(int index);
    /// Marks reward `index` received without granting it.
    void ReceivedReward(int index);
    /// Grants the last reward that is not received and lies at `level` or below; at most one.
    void ApplyRewardByLevel(int level);
    void Save(SEvent& sEvent) const override;
    void Load(const SEvent& sEvent) override;

    std::vector<RewardEventData> rewards;
};
