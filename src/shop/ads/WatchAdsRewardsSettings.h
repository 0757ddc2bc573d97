#pragma once

#include "player/gifts/GiftNode.h"
#include "shop/ads/PlayType.h"

/// The rewards for one step of a placement.
struct WatchAdsRewardsSettingItem {
    static void Describe(engine::TypeBuilder<WatchAdsRewardsSettingItem>& type);

    int ID = 0;
    PlayType playType{};
    std::vector<engine::Asset<GiftNode>> rewardsList;
    std::string desKey;
};

/// What watching a video earns.
class WatchAdsRewardsSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<WatchAdsRewardsSettings>& type);

    /// The placement's first row with that `ID`, or with any for 0; null when there is none.
    const WatchAdsRewardsSettingItem* Find(PlayType playType, int id) const;

    std::vector<WatchAdsRewardsSettingItem> watchAdsRewardsSettingItemList;
};
