#pragma once

#include "shop/ads/IAdvertisement.h"

/// The source of a phone without an advertisement network: nothing is ever ready, and a show that comes without asking
/// pays its reward at once, since there is nothing to watch.
class TesselAdsImpl : public IAdvertisement {
public:
    void Init() override {}
    void Show() override;
    void ShowBannerAtLoadingWindow() override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void RequestBanner() override {}
    void Show(const std::string& placement) override;
    bool willGiveRewardsInterstitialAd() const override { return interstitialRewards; }
    void SetWillGiveRewardsInterstitialAd(bool value) override { interstitialRewards = value; }
    bool willGiveRewardsRewardVideo() const override { return videoRewards; }
    void SetWillGiveRewardsRewardVideo(bool value) override { videoRewards = value; }
    std::optional<std::string> GetAdvertisingId() override { return std::nullopt; }
    bool IsReadyRewardVideo() override { return false; }
    bool IsReadyInterstitialAd() override { return false; }
    bool IsReadyBanner() override { return false; }

private:
    bool interstitialRewards = false;
    bool videoRewards = false;
};
