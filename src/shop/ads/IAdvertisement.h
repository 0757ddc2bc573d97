#pragma once

#include <optional>
#include <string>

/// What the advertisement manager asks of an advertisement network. A source reports back through the manager's
/// result operations; it sets `willGiveRewardsRewardVideo` when a video has earned its reward and before it reports
/// the close, so that the manager tells a watched video from one closed early.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void ShowBannerAtLoadingWindow() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void RequestBanner() = 0;
    /// `placement` is a placement's name or a caller's own text.
    virtual void Show(const std::string& placement) = 0;
    virtual bool willGiveRewardsInterstitialAd() const = 0;
    virtual void SetWillGiveRewardsInterstitialAd(bool value) = 0;
    virtual bool willGiveRewardsRewardVideo() const = 0;
    virtual void SetWillGiveRewardsRewardVideo(bool value) = 0;
    virtual std::optional<std::string> GetAdvertisingId() = 0;
    virtual bool IsReadyRewardVideo() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual bool IsReadyBanner() = 0;
};
