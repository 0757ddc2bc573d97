#pragma once

#include "platform/Advertising.h"
#include "shop/ads/IAdvertisement.h"

/// The source that plays the phone's advertisement network. Interstitial placements get an interstitial, every other
/// placement a rewarded video. While an advertisement covers the screen the game's sound is muted.
class NetworkAdsImpl : public IAdvertisement, private platform::AdvertisingListener {
public:
    ~NetworkAdsImpl() override { Network().Stop(*this); }

    void Init() override;
    void Show() override { Show(""); }
    void ShowBannerAtLoadingWindow() override { Network().ShowBanner(); }
    void HideBanner() override { Network().HideBanner(); }
    void ShowBanner() override { Network().ShowBanner(); }
    void RequestBanner() override { Network().RequestBanner(); }
    void Show(const std::string& placement) override;
    bool willGiveRewardsInterstitialAd() const override { return interstitialRewards; }
    void SetWillGiveRewardsInterstitialAd(bool value) override { interstitialRewards = value; }
    bool willGiveRewardsRewardVideo() const override { return videoRewards; }
    void SetWillGiveRewardsRewardVideo(bool value) override { videoRewards = value; }
    std::optional<std::string> GetAdvertisingId() override;
    bool IsReadyRewardVideo() override { return Network().IsRewardedVideoReady(); }
    bool IsReadyInterstitialAd() override { return Network().IsInterstitialReady(); }
    bool IsReadyBanner() override { return Network().IsBannerReady(); }

    /// Whether the name is that of a placement that shows an interstitial.
    static bool IsInterstitialPlacement(const std::string& placement);

private:
    static platform::Advertising& Network() { return platform::Advertising::Current(); }

    void OnRewardedVideoStatus(int status) override;
    void OnRewardedVideoCompleted() override;
    void OnRewardedVideoFailed() override;
    void OnInterstitialStatus(int status) override;
    void OnInterstitialCompleted() override;
    void OnBannerStatus(int status) override;
    void OnCovering(bool covering) override;

    bool interstitialRewards = false;
    bool videoRewards = false;
};
