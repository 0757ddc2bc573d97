/*
 * Passes show requests to the phone's advertisement network and the network's events back to the
 * advertisement manager. Init hands this object over as the listener, and the On methods then
 * receive the events. An end status raises a reward flag before the manager hears of it. The
 * manager is looked up and tested at each event, so one that arrives without a manager is dropped
 * after the flags are set.
 */
#include "shop/ads/NetworkAdsImpl.h"

#include "shop/ads/AdvertisementManager.h"

namespace {

enum Status { PlayedToEnd = 3, ClickedThrough = 4 };

Ref<AdvertisementManager> Manager()
{
    return AdvertisementManager::Instance();
}

} // namespace

void NetworkAdsImpl::Init()
{
    Network().Start(*this);
}

bool NetworkAdsImpl::IsInterstitialPlacement(const std::string& placement)
{
    // Names are compared exactly, so any other text, a caller's own included, leads Show to a
    // rewarded video.
    for (const PlayType type : {PlayType::OnForceShowAdAfterLevel, PlayType::OnForceShowAdAfterClosePopup,
                                PlayType::OnForceShowAdAfterBackGame})
        if (placement == engine::EnumName(type))
            return true;
    return false;
}

void NetworkAdsImpl::Show(const std::string& placement)
{
    if (IsInterstitialPlacement(placement))
        Network().ShowInterstitial(placement);
    else
        Network().ShowRewardedVideo(placement);
}

std::optional<std::string> NetworkAdsImpl::GetAdvertisingId()
{
    std::string id = Network().AdvertisingId();
    return id.empty() ? std::nullopt : std::optional(std::move(id));
}

void NetworkAdsImpl::OnRewardedVideoStatus(int status)
{
    if (status == PlayedToEnd || status == ClickedThrough)
        videoRewards = true;
    if (const auto manager = Manager())
        manager->OnRewardVideoStatus(status);
}

void NetworkAdsImpl::OnRewardedVideoCompleted()
{
    if (const auto manager = Manager())
        manager->OnRewardedCompleted();
}

void NetworkAdsImpl::OnRewardedVideoFailed()
{
    // Lowered before the manager is told, so that a flag raised by an earlier status cannot make a
    // failed video count as watched.
    videoRewards = false;
    if (const auto manager = Manager())
        manager->OnRewardedFailed();
}

void NetworkAdsImpl::OnInterstitialStatus(int status)
{
    if (status == PlayedToEnd || status == ClickedThrough)
        interstitialRewards = true;
    if (const auto manager = Manager())
        manager->OnIntertitialAdStatus(status);
}

void NetworkAdsImpl::OnInterstitialCompleted()
{
    if (const auto manager = Manager())
        manager->OnInterstitialCompleted();
}

void NetworkAdsImpl::OnBannerStatus(int status)
{
    if (const auto manager = Manager())
        manager->OnBannerStatus(status);
}

void NetworkAdsImpl::OnCovering(bool covering)
{
    const auto manager = Manager();
    if (!manager)
        return;
    manager->isShowingFullScreenAd = covering;
    if (covering)
        manager->StopGameSound();
    else
        manager->ResumeGameSound();
}
