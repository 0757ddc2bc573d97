#pragma once

#include "core/MonoSingleton.h"
#include "player/save/sections/AdvertisementData.h"
#include "shop/ads/AdvertisementSettings.h"
#include "shop/ads/PlayType.h"

#include <deque>
#include <optional>

enum class BoosterType;
class IAdvertisement;
class WeightedGiftsPack;
struct TrackAdData;

namespace engine {
class AudioSource;
}

/// Shows rewarded videos, interstitials and the bottom banner, through the one advertisement source it owns.
///
/// For every placement it keeps today's watch count and the time of the last watch, and answers the questions each
/// offer asks before it shows itself: unlocked for this player, watches left today, open to a paying player, a video
/// ready. A screen subscribes to `OnRewardComplete` and `OnRewardStatusInterrupted`, then shows; the watched video is
/// recorded here and the screen grants the reward. It also decides when an interstitial is due after a lost level and
/// reports every advertisement event to analytics. `UIAdvertisementButton` packages a screen's side of this.
class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    using SAdvertisement = AdvertisementData::SAdvertisement;

    static constexpr char CountKeyPrefix[] = "tvDailyLimts_";
    static constexpr char DateKey[] = "LastTVWatchedDate";
    static constexpr char BoosterWatchedPrefix[] = "BOOSTER_WATCHED_";
    static constexpr char GiftBoxOpenedKey[] = "DailyRewardGiftBoxIsOpened";
    static constexpr char RewardWaitName[] = "CheckRewardAdReadyRoutine";
    static constexpr char InterstitialWaitName[] = "CheckInterstrialAdReadyRoutine";
    static constexpr int PlacementCount = 20;
    /// From this highest level on, every lost level is due an interstitial; below it every third.
    static constexpr int EveryLostLevelFrom = 30;
    static constexpr int LostLevelsBelow = 3;

    static void Describe(engine::TypeBuilder<AdvertisementManager>& type);

    AdvertisementManager();
    ~AdvertisementManager() override;

    void Init() override;
    void Update() override;

    // Setup and state.
    void TryResetWatchLimits();
    /// Empty without a source.
    std::string getAdvertiserId() const;
    int CountTodayWatchTimes() const;
    /// The source in use; null before `Init`.
    IAdvertisement* Source() const { return advertisementSource.get(); }
    /// Takes the network's source when the phone has one, else the one that never has anything to show.
    void ChooseSource();
    /// Puts another source in place, for a test.
    void SetSource(std::unique_ptr<IAdvertisement> source);
    /// Replaces the records with one per settings row, each at the row's cooldown.
    void FillDefaultList();
    void RefreshForceShowAdTime();
    /// The save's records, read back.
    void ApplyRecords(const AdvertisementData& section);

    // Readiness.
    bool IsReadyRewardVideo(PlayType p) const;
    bool IsReadyInterestrialAd(PlayType p) const;
    bool IsReadyAnyAd_VIB(PlayType p) const { return IsReadyInterestrialAd(p); }
    bool IsReadyByWatchLimitsEachday(PlayType p) const;
    bool IsReadyByDaysFromFirstLaunch(PlayType p) const;
    bool IsReadyByLevelUnlocked(PlayType p) const;
    bool IsReadyByWatchLimits(PlayType p) const;
    bool IsReadyByiAPUserCanWatch(PlayType p) const;
    bool IsReadyByCooldownTime(PlayType) const { return true; }
    bool IsReadyByType(PlayType p) const;
    /// Negative when the limit was lowered below today's count.
    int GetWatchLimitsToday(PlayType p) const;
    /// UTC seconds of the placement's last watch; 0 when it has no record.
    int LastWatchTime(PlayType p) const;

    // Showing.
    void Show(PlayType type);
    void Show(PlayType type, const std::string& placement);
    void ForceShow(PlayType type);
    void ForceShow(PlayType type, const std::string& placement);
    void ForceShowInterstrialAd(PlayType p);
    void ShowBannerAtLoadingWindow();
    void HideBanner();
    void RequestBannerAD();
    void StopGameSound();
    void ResumeGameSound();

    // Results, from the source.
    void OnRewardedCompleted();
    void OnRewardVideoStatus(int status);
    void OnIntertitialAdStatus(int status);
    void OnBannerStatus(int status);
    void OnInterstitialCompleted();
    void OnRewardedFailed();
    void OnRewardedSkipped() {}
    void DebugRewardStatus() { OnRewardVideoStatus(2); }

    // Interstitials.
    bool CheckIfRoundsCountCanShowInterstrial();
    void ResetRoundCountToShowInterstrial() { showInterstrialRoundsCount = 0; }
    void CheckShowInterstialAd(bool show);
    void CheckShowInterstialAdAfterClosingPopup(bool show);
    void CheckShowInterstialAdAfterBackGame(bool show);
    engine::Routine CheckInterstrialAdReadyRoutine();
    void ButtonAdvertisementActionCallback();

    // Analytics.
    void OnButtonClick(PlayType p, bool clickFlag);
    void OnUIPageView(const std::string& uiName);
    void OnShowADButton(const std::string& playTypeString, int buttonshowstatus);
    /// A record for analytics with the fields every report shares: who the player is and today's count of the
    /// current placement.
    TrackAdData Record(const std::string& target, int end, const std::string& sourceTypeId) const;

    // Counters and flags of other screens.
    void TryResetThreeRoundsCount(bool forceRefresh);
    int GetThreeRoundsCount() const { return threeRoundsCount; }
    bool GetBoosterAdsIsWatchedByType(BoosterType b) const;
    void UpdateBoosterAdsStatusByType(BoosterType b);

    /// Work to run on the frame loop, first in first out.
    std::deque<Action> callbackQueue;
    /// The bottom banner is meant to be on screen.
    bool bannerShowTimeZone = false;
    /// An advertisement covers the game; the focus handler reads and clears it.
    bool isShowingFullScreenAd = false;
    std::function<void()> OnShow;
    std::function<void(const std::string&)> OnShowWithPlacement;
    /// A rewarded video was watched to the end; carries the current placement.
    engine::Event<PlayType> OnRewardComplete;
    /// A rewarded video was closed before its reward.
    engine::Event<PlayType> OnRewardStatusInterrupted;
    /// An advertisement button's readiness poll waits; only one waits at a time.
    bool isRequestingRewardVideo = false;
    /// Placements whose last-watch time restarts at every advertisement shown.
    std::vector<PlayType> forceShowAdList;
    /// Placements that count toward today's total.
    std::vector<PlayType> playTppesInUsedList;
    /// The audio sources found when the sound was stopped.
    std::vector<engine::Ref<engine::AudioSource>> f;
    /// Those of them that were playing, and were muted.
    std::optional<std::vector<engine::Ref<engine::AudioSource>>> l;
    /// Today's counts by placement value, as last read from the store.
    std::array<int, PlacementCount> tvDailyLimts{};
    /// Start of the local day the stored counts belong to.
    int LastTVWatchedDate = 0;
    engine::Asset<AdvertisementSettings> settings;
    /// The last-watch records; the save's section holds the same list.
    std::vector<SAdvertisement> advertisements;
    /// The gift pack of the advertisement gift popup; null when "AdsGifts" is not a weighted pack.
    engine::Asset<WeightedGiftsPack> rewards;
    /// The placement last shown or forced.
    PlayType playType = PlayType::End;
    bool isFilled = false;
    /// Whether the town's advertisement business asks before a video.
    bool showAskPopup = false;
    /// Lost levels counted for the fail windows.
    int threeRoundsCount = 0;
    /// Lost levels since the last interstitial.
    int showInterstrialRoundsCount = 0;

private:
    static int Now();
    static int TodayStart();
    static std::string CountKey(PlayType p);
    /// Records a watch of the current placement: its time, and today's count, which the caller writes to the disk.
    void SaveAdvertisement();
    /// The common part of the three interstitial checks; `inScene` says whether the scene allows showing now.
    void CheckInterstitial(PlayType p, bool show, bool sceneAllows);

    std::unique_ptr<IAdvertisement> advertisementSource;
};
