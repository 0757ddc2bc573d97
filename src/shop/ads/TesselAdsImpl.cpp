/*
 * Plays nothing: both ways to show end in the manager's completed report, if there is a manager.
 */
#include "shop/ads/TesselAdsImpl.h"

#include "engine/base/Log.h"
#include "shop/ads/AdvertisementManager.h"

void TesselAdsImpl::Show()
{
    if (const auto manager = AdvertisementManager::Instance())
        manager->OnRewardedCompleted();
}

void TesselAdsImpl::Show(const std::string& placement)
{
    engine::Log("{}", placement);
    Show();
}
