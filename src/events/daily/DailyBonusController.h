#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "events/daily/DailyBonusSettings.h"
#include "events/daily/UIDailyBonusGiftBox.h"
#include "player/gifts/GiftsInBoxPack.h"

/// Hands out a gift for each day that the player comes back.
class DailyBonusController : public MonoSingleton<DailyBonusController> {
public:
    void CheckForReturnBonus() { Pending(); }
    void RefreshDailyBonusSystem() { Pending(); }
    bool IsDailyBonusGiftBoxAvaiable() const
    {
        Pending();
        return false;
    }

    /// The gifts of a box: its pack's own list when that has any, else its first lives gift as many times as the
    /// pack gives lives. The list is built again by the next call, so keep a copy.
    const std::vector<Asset<WeightedGiftNode>>& InitBoxGiftList(const UIDailyBonusGiftBox::GiftBoxConfigure& configure);

    Asset<DailyBonusSettings> Settings;
    /// The day of the player's run of daily visits, from 1.
    int day = 0;
    // Which kinds of box the guide has explained.
    bool IsFueShown = false;
    bool IsFueShownStarReward = false;
    bool IsFueShownMapReward = false;
    bool IsFueShownRndLevelReward = false;

private:
    UIDailyBonusGiftBox::GiftBoxConfigure currentboxConfigure;
    GiftsInBoxPack::List<WeightedLivesNode> _liveLists;
    GiftsInBoxPack::List<WeightedInfinityLivesGift> _unlimitedLivesLists;
    std::vector<Asset<WeightedGiftNode>> weightedGiftNodesLists;
};
