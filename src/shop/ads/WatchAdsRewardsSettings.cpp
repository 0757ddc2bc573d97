/*
 * Describes the reward table's rows to the engine and finds a row by placement and step.
 */
#include "shop/ads/WatchAdsRewardsSettings.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(WatchAdsRewardsSettings, Resource);

void WatchAdsRewardsSettingItem::Describe(TypeBuilder<WatchAdsRewardsSettingItem>& type)
{
    ENGINE_FIELDS(type, ID, playType, rewardsList);
    ENGINE_TEXT_KEYS(type, desKey);
}

void WatchAdsRewardsSettings::Describe(TypeBuilder<WatchAdsRewardsSettings>& type)
{
    ENGINE_FIELDS(type, watchAdsRewardsSettingItemList);
}

// The pointer aims into the list, so it goes stale if the list changes. A negative id matches no
// row.
const WatchAdsRewardsSettingItem* WatchAdsRewardsSettings::Find(PlayType playType, int id) const
{
    for (const WatchAdsRewardsSettingItem& row : watchAdsRewardsSettingItemList)
        if (row.playType == playType && (id == 0 || (id > 0 && row.ID == id)))
            return &row;
    return nullptr;
}
