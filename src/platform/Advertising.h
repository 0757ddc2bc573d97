#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

/// What the advertisement network tells the game. Status codes: 0 loading failed, 1 loaded, 2 closed, 3 played to the
/// end, 4 clicked through, 5 reward granted.
class AdvertisingListener {
public:
    virtual ~AdvertisingListener() = default;
    virtual void OnRewardedVideoStatus(int status) = 0;
    /// A rewarded video was watched to the end; comes after status 3 and before status 2.
    virtual void OnRewardedVideoCompleted() = 0;
    /// A rewarded video could not be played; its close (status 2) follows.
    virtual void OnRewardedVideoFailed() = 0;
    virtual void OnInterstitialStatus(int status) = 0;
    virtual void OnInterstitialCompleted() = 0;
    virtual void OnBannerStatus(int status) = 0;
    /// An advertisement starts or stops covering the whole screen.
    virtual void OnCovering(bool covering) = 0;
};

/// The phone's advertisement network: rewarded videos, interstitials and the bottom banner.
class Advertising : public Service<Advertising> {
public:
    static std::unique_ptr<Advertising> MakeDefault();

    /// Whether the phone has a network at all; without one the game uses none.
    virtual bool HasNetwork() const = 0;
    /// Starts loading; the listener hears of everything shown from now on.
    virtual void Start(AdvertisingListener& listener) = 0;
    /// The listener hears nothing more.
    virtual void Stop(AdvertisingListener& listener) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    /// Shows a video that pays when watched to the end.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    /// Shows an advertisement that pays nothing.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RequestBanner() = 0;

    /// Whether an advertisement covers the screen now; it takes the back key meanwhile.
    virtual bool IsCovering() const = 0;

    /// Empty when the player has refused tracking.
    virtual std::string AdvertisingId() const = 0;
};

} // namespace platform
