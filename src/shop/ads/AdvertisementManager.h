#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "shop/ads/AdvertisementSettings.h"
#include "shop/ads/PlayType.h"

enum class BoosterType;

/// Shows rewarded videos, interstitials and the bottom banner.
class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    /// Empty without an advertisement source.
    std::string getAdvertiserId() const;

    bool IsReadyByLevelUnlocked(PlayType) const { return Closed(); }
    bool IsReadyByiAPUserCanWatch(PlayType) const { return Closed(); }
    bool IsReadyByWatchLimits(PlayType) const { return Closed(); }
    bool IsReadyByCooldownTime(PlayType) const { return Closed(); }
    bool IsReadyByType(PlayType) const { return Closed(); }
    /// Within the watch limits, and when a video is ready.
    void Show(PlayType type, const std::string& /*placement*/)
    {
        playType = type;
        Pending();
    }
    void ForceShow(PlayType type, const std::string& /*placement*/)
    {
        playType = type;
        Pending();
    }
    bool IsReadyRewardVideo(PlayType) { return Closed(); }
    void OnUIPageView(const std::string& /*page*/) { Pending(); }
    void TryResetWatchLimits() { Pending(); }
    void HideBanner() { Pending(); }
    int GetWatchLimitsToday(PlayType) const
    {
        Pending();
        return 0;
    }
    bool GetBoosterAdsIsWatchedByType(BoosterType) const { return Closed(); }
    void UpdateBoosterAdsStatusByType(BoosterType) { Pending(); }
    void CountThreeRounds(bool /*forceReset*/) { Pending(); }
    bool IsReadyByRounds() const { return Closed(); }
    void ShowAfterLevelInterstitial() { Pending(); }
    void ShowLoadingWindowBanner() { Pending(); }

    PlayType currentPlayType = PlayType::End;
    /// The place of the advertisement being shown.
    PlayType playType = PlayType::End;
    /// Ask the player before an advertisement is shown.
    bool showAskPopup = false;
    engine::Asset<AdvertisementSettings> settings;
    /// A rewarded advertisement ended with its reward.
    engine::Event<PlayType> OnRewardComplete;
    /// A full-screen advertisement covers the game, and takes its focus.
    bool isFullScreenShowing = false;
    int bannerTimeZone = 0;
    /// Cleared to have the placements built from the save again.
    bool isFilled = false;

private:
    static bool Closed()
    {
        Pending();
        return false;
    }
};
