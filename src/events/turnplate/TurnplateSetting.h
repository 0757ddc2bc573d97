#pragma once

#include "player/gifts/GiftNode.h"

/// The settings of the wheel of fortune: the prizes of each wheel in sector order, their chances by the number of
/// videos already watched on it in a level, and what the coin wheel pays instead of a booster the player cannot use.
class TurnplateSetting : public engine::Resource {
public:
    /// One prize.
    struct TurnplateData {
        static void Describe(engine::TypeBuilder<TurnplateData>& type);

        /// The end of the key of its description, "ShowWatchAdsRewards_Turnplate_" and this.
        std::string desKeyIndex;
        engine::Asset<GiftNode> rewardNode;
    };

    /// The chance of each sector, in percent and sector order, at one step.
    struct TurnplatePropertyData {
        static void Describe(engine::TypeBuilder<TurnplatePropertyData>& type);

        int turnplateStepId = 0;
        std::vector<float> propertyList;
    };

    /// One wheel: 0 is the video wheel, 1 the coin wheel.
    struct TurnplateRewardsList {
        static void Describe(engine::TypeBuilder<TurnplateRewardsList>& type);

        int turnplateId = 0;
        std::vector<TurnplateData> turnplateStepRewardsData;
        std::vector<TurnplatePropertyData> turnplateStepPropertyData;
    };

    static void Describe(engine::TypeBuilder<TurnplateSetting>& type);

    /// The prizes of the first wheel of that id; null when there is none.
    const std::vector<TurnplateData>* GetTurnplateStepRewardsListById(int id) const;
    /// The chances of the first step of that id on the first wheel of that id; null when there is none.
    const std::vector<float>* GetPropertyList(int id, int step) const;

    /// The seconds from a spin to its reminder.
    int offset24 = 0;
    std::vector<TurnplateRewardsList> AllTurnplateRewardsSettings;
    TurnplateData compensationOfPastryBag;
    TurnplateData compensationOfCakeSpade;

private:
    const TurnplateRewardsList* Wheel(int id) const;
};
