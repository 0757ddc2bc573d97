/*
 * Decides whether a placement may show an advertisement, hands the showing to the source, and
 * records what the source reports back. Init loads today's counts, the settings and the source. A
 * show call then stores the placement in playType, and the later result calls read it there, so
 * records and events go to whichever placement was set last. Daily counts live in the key-value
 * store, and the limit checks use a copy that TryResetWatchLimits refreshes. Interstitials also
 * have a count of lost levels and a wait for readiness.
 */
#include "shop/ads/AdvertisementManager.h"

#include "analytics/AnalyticsController.h"
#include "analytics/TrackData.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "match3/screens/endings/LevelEnding.h"
#include "platform/Advertising.h"
#include "player/BoosterType.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/WeightedGiftsPack.h"
#include "shop/ads/IAdvertisement.h"
#include "shop/ads/NetworkAdsImpl.h"
#include "shop/ads/TesselAdsImpl.h"
#include "shop/iap/IAPHistory.h"

using namespace engine;

ENGINE_TYPE(AdvertisementManager, engine::Component);

namespace {

constexpr PlayType AfterLevel = PlayType::OnForceShowAdAfterLevel;
/// The boosters whose video the buy-booster window offers once a day.
constexpr BoosterType DailyBoosterVideos[] = {BoosterType::WoodenSpoon, BoosterType::OvenMitten, BoosterType::PastryBag,
                                              BoosterType::CakeSpade};

bool IsDepositor()
{
    return StorageController::HasInstance() && StorageController::Instance()->IAPHistory().IsDepositor();
}

int HighestLevel()
{
    return GameController::HasInstance() ? GameController::Instance()->GetMaxMatch3Level() : 0;
}

int Coins()
{
    return GameController::HasInstance() && StorageController::HasInstance() ? GameController::Instance()->GetCoins()
                                                                             : 0;
}

} // namespace

void AdvertisementManager::Describe(TypeBuilder<AdvertisementManager>& type)
{
    ENGINE_FIELDS(type, bannerShowTimeZone, isShowingFullScreenAd, isRequestingRewardVideo, LastTVWatchedDate,
                  advertisements, playType, isFilled, showAskPopup, threeRoundsCount, showInterstrialRoundsCount);
}

AdvertisementManager::AdvertisementManager()
    : forceShowAdList{AfterLevel}, playTppesInUsedList{PlayType::OnOutOfMoves,
                                                       PlayType::OnGetMoreLives,
                                                       PlayType::OnMapSceneRandomRewards,
                                                       PlayType::OnForceShowAdAfterLevel,
                                                       PlayType::OnLevelCompleteCoinAd,
                                                       PlayType::OnLevelCompleteChestAdx2,
                                                       PlayType::OnTaskWindowFreeBooster,
                                                       PlayType::OnTaskPanelFreeMovesX3,
                                                       PlayType::OnMatch3SceneRandomBooster,
                                                       PlayType::OnCakeShop,
                                                       PlayType::OnBuyBoosterPopup}
{
}

// Defined here because the header only forward-declares IAdvertisement, and the unique_ptr needs
// the complete type to delete it.
AdvertisementManager::~AdvertisementManager() = default;

int AdvertisementManager::Now()
{
    return DateTimeUtils::GetCurrentTime();
}

int AdvertisementManager::TodayStart()
{
    // The integer division below drops the time of day: with 86400 seconds in a day, a local time
    // of 200000 gives 2 * 86400 = 172800. Being local, the result must not be compared with a
    // watch time, which is UTC.
    const int local = DateTimeUtils::GetCurrentLocalTime();
    return local / DateTimeUtils::SECONDS_IN_DAY * DateTimeUtils::SECONDS_IN_DAY;
}

std::string AdvertisementManager::CountKey(PlayType p)
{
    return CountKeyPrefix + EnumName(p);
}

void AdvertisementManager::Init()
{
    tvDailyLimts.fill(0);
    TryResetWatchLimits();
    MonoSingleton::Init();
    settings = ResourceManager::GetAdvertisementSettings();
    ChooseSource();
    if (!isFilled)
        FillDefaultList();
}

void AdvertisementManager::ChooseSource()
{
    // A phone without a network gets the source that never has anything to show.
    if (platform::Advertising::Current().HasNetwork())
        advertisementSource = std::make_unique<NetworkAdsImpl>();
    else
        advertisementSource = std::make_unique<TesselAdsImpl>();
    // Stays null when there is no game controller, no pack list, or a pack of another kind under
    // that name.
    rewards = nullptr;
    if (GameController::HasInstance())
        if (const auto& packs = GameController::Instance()->AllGiftsPacks())
            rewards = std::dynamic_pointer_cast<WeightedGiftsPack>(packs->GetPack("AdsGifts"));
    advertisementSource->Init();
    // The callbacks look the source up when they run, so they hold no pointer to a source that has
    // been replaced.
    OnShow = [this] { advertisementSource->Show(); };
    OnShowWithPlacement = [this](const std::string& placement) { advertisementSource->Show(placement); };
}

void AdvertisementManager::SetSource(std::unique_ptr<IAdvertisement> source)
{
    advertisementSource = std::move(source);
    OnShow = nullptr;
    OnShowWithPlacement = nullptr;
    if (!advertisementSource)
        return;
    OnShow = [this] { advertisementSource->Show(); };
    OnShowWithPlacement = [this](const std::string& placement) { advertisementSource->Show(placement); };
}

void AdvertisementManager::Update()
{
    // What is queued meanwhile runs in this frame too.
    while (!callbackQueue.empty()) {
        // Taken out of the queue before it runs, so an action may change the queue freely. One
        // that always queued itself again would keep this loop from ending.
        Action next = std::move(callbackQueue.front());
        callbackQueue.pop_front();
        if (next)
            next();
    }
}

void AdvertisementManager::TryResetWatchLimits()
{
    LastTVWatchedDate = KeyValueStore::GetInt(DateKey, 0);
    const int today = TodayStart();
    // Only an equal date keeps the counts. An earlier or a later one resets them, as does a first
    // launch, where the missing date reads as 0.
    if (LastTVWatchedDate == today) {
        for (int value = 0; value < PlacementCount; ++value)
            tvDailyLimts[value] = KeyValueStore::GetInt(CountKey(static_cast<PlayType>(value)), 0);
        return;
    }
    LastTVWatchedDate = today;
    KeyValueStore::SetInt(DateKey, today);
    for (int value = 0; value < PlacementCount; ++value) {
        const auto placement = static_cast<PlayType>(value);
        KeyValueStore::SetInt(CountKey(placement), 0);
        // The per-booster flags belong to this placement and expire together with its count.
        if (placement == PlayType::OnBuyBoosterPopup)
            for (const BoosterType booster : DailyBoosterVideos)
                KeyValueStore::SetInt(BoosterWatchedPrefix + EnumName(booster), 0);
    }
    KeyValueStore::SetInt(GiftBoxOpenedKey, 0);
    KeyValueStore::Save();
    // The counts of yesterday must not hold back today's offers until the next call.
    tvDailyLimts.fill(0);
}

std::string AdvertisementManager::getAdvertiserId() const
{
    if (!advertisementSource)
        return {};
    return advertisementSource->GetAdvertisingId().value_or("");
}

int AdvertisementManager::CountTodayWatchTimes() const
{
    int sum = 0;
    for (const PlayType p : playTppesInUsedList)
        sum += tvDailyLimts[static_cast<size_t>(p)];
    Log("玩家当天观看所有广告的次数为{}", sum);
    return sum;
}

void AdvertisementManager::FillDefaultList()
{
    advertisements.clear();
    // The row's time takes the place of a last-watch time. Read as UTC seconds, a small value such
    // as 300 lies decades back, so an ordinary cooldown has long run out for a new record.
    if (settings)
        for (const AdvertisementSettingsItem& row : settings->advertisementSettings)
            advertisements.push_back({.playType = row.playtype, .time = row.time});
    isFilled = true;
}

void AdvertisementManager::RefreshForceShowAdTime()
{
    // Restarts the after-level cooldown that IsReadyByType measures. A placement without a record
    // does not get one here.
    for (const PlayType p : forceShowAdList) {
        const auto record = std::ranges::find(advertisements, p, &SAdvertisement::playType);
        if (record != advertisements.end())
            record->time = Now();
    }
}

void AdvertisementManager::ApplyRecords(const AdvertisementData& section)
{
    if (!section.advertisements.empty()) {
        advertisements = section.advertisements;
        RefreshForceShowAdTime();
    }
    if (!isFilled)
        FillDefaultList();
    showAskPopup = section.showAskPopup;
}

// Works on playType, so it must run before anything shows another placement. The raised count goes
// to the store only; the copy used by the limit checks follows at the next TryResetWatchLimits.
void AdvertisementManager::SaveAdvertisement()
{
    const PlayType p = playType;
    const int now = Now();
    bool found = false;
    for (SAdvertisement& record : advertisements)
        if (record.playType == p) {
            record.time = now;
            found = true;
        }
    if (!found)
        advertisements.push_back({.playType = p, .time = now});
    RefreshForceShowAdTime();
    // Counts up from the store and not from the copy, so two watches between refreshes add 2 and
    // not 1.
    const int count = KeyValueStore::GetInt(CountKey(p), 0) + 1;
    KeyValueStore::SetInt(CountKey(p), count);
    Log("{} advertisements 本日观看次数存盘 watchtimes = {}", EnumName(p), count);
}

// Readiness.

bool AdvertisementManager::IsReadyRewardVideo(PlayType) const
{
    return advertisementSource && advertisementSource->IsReadyRewardVideo();
}

bool AdvertisementManager::IsReadyInterestrialAd(PlayType) const
{
    return advertisementSource && advertisementSource->IsReadyInterstitialAd();
}

bool AdvertisementManager::IsReadyByWatchLimitsEachday(PlayType p) const
{
    // With a limit of 3, counts 0 to 2 pass and 3 does not. The placement indexes the count array,
    // so its value must be below PlacementCount.
    return settings && tvDailyLimts[static_cast<size_t>(p)] < settings->GetDailyWatchLimits(p);
}

bool AdvertisementManager::IsReadyByDaysFromFirstLaunch(PlayType p) const
{
    // Without a storage controller this is day 0, so a placement that asks for one or more days is
    // refused.
    const int days =
        StorageController::HasInstance() ? StorageController::Instance()->IAPHistory().GetDaysFromFirstLaunch() : 0;
    return settings && days >= settings->GetDays(p);
}

bool AdvertisementManager::IsReadyByLevelUnlocked(PlayType p) const
{
    return settings && HighestLevel() >= settings->GetLevelUnlock(p);
}

bool AdvertisementManager::IsReadyByWatchLimits(PlayType p) const
{
    // All three are worked out before the result so that the log line shows each, even when the
    // first already refuses.
    const bool daily = IsReadyByWatchLimitsEachday(p);
    const bool days = IsReadyByDaysFromFirstLaunch(p);
    const bool level = IsReadyByLevelUnlocked(p);
    Log("flagDailyLimits = {0},  flagRegDaysLimits = {1},  flagLevelLimits = {2}, ", daily, days, level);
    return daily && days && level;
}

bool AdvertisementManager::IsReadyByiAPUserCanWatch(PlayType p) const
{
    return settings && settings->GetiAPUserCanWatch(p);
}

int AdvertisementManager::LastWatchTime(PlayType p) const
{
    const auto record = std::ranges::find(advertisements, p, &SAdvertisement::playType);
    return record == advertisements.end() ? 0 : record->time;
}

bool AdvertisementManager::IsReadyByType(PlayType p) const
{
    // Only the after-level placement is judged by the interstitial here, the others by the
    // rewarded video. A last watch at 1000 with a cooldown of 60 makes a placement ready from 1060
    // on. Daily limits, days and level are not part of this answer.
    const bool ready = p == AfterLevel ? IsReadyInterestrialAd(p) : IsReadyRewardVideo(p);
    return ready && settings && Now() >= LastWatchTime(p) + settings->GetCooldownTime(p);
}

int AdvertisementManager::GetWatchLimitsToday(PlayType p) const
{
    const int today = tvDailyLimts[static_cast<size_t>(p)];
    if (today < 0 || !settings)
        return 0;
    return settings->GetDailyWatchLimits(p) - today;
}

// Showing.

void AdvertisementManager::Show(PlayType type)
{
    playType = type;
    if (!IsReadyByWatchLimits(type))
        return;
    if (OnShowWithPlacement)
        OnShowWithPlacement(EnumName(type));
    // The source may have ended the video, and the reward been granted, inside that call.
    if (Instance())
        OnButtonClick(type, true);
    RefreshForceShowAdTime();
}

void AdvertisementManager::Show(PlayType type, const std::string& placement)
{
    playType = type;
    // Unlike the overload without a placement, this also asks for a ready video, reports no click
    // and leaves the after-level time alone.
    if (IsReadyByWatchLimits(type) && IsReadyRewardVideo(type) && OnShowWithPlacement)
        OnShowWithPlacement(placement);
}

void AdvertisementManager::ForceShow(PlayType type)
{
    ForceShow(type, EnumName(type));
}

void AdvertisementManager::ForceShow(PlayType type, const std::string& placement)
{
    // Neither limits nor readiness are checked; that is left to the caller.
    playType = type;
    if (OnShowWithPlacement)
        OnShowWithPlacement(placement);
}

void AdvertisementManager::ForceShowInterstrialAd(PlayType p)
{
    // Goes through Show, so the watch limits still apply; the count of lost levels restarts even
    // when they refuse.
    Show(p);
    showInterstrialRoundsCount = 0;
}

void AdvertisementManager::ShowBannerAtLoadingWindow()
{
    if (advertisementSource)
        advertisementSource->ShowBannerAtLoadingWindow();
}

void AdvertisementManager::HideBanner()
{
    bannerShowTimeZone = false;
    if (advertisementSource)
        advertisementSource->HideBanner();
}

void AdvertisementManager::RequestBannerAD()
{
    if (advertisementSource)
        advertisementSource->RequestBanner();
}

void AdvertisementManager::StopGameSound()
{
    f = SceneObject::FindAll<AudioSource>();
    // Each call starts a fresh list. Sources that are not playing now stay out of it, so resuming
    // does not touch them.
    l.emplace();
    for (const Ref<AudioSource>& source : f)
        if (source->IsPlaying()) {
            l->push_back(source);
            source->SetMuted(true);
        }
}

void AdvertisementManager::ResumeGameSound()
{
    // Unset until the sound is first stopped. The list is kept after resuming, so a second call
    // unmutes the same sources again.
    if (!l)
        return;
    // A source that stopped meanwhile is unmuted too, so that it is heard when it plays again.
    for (const Ref<AudioSource>& source : *l)
        if (source)
            source->SetMuted(false);
}

// Results.

void AdvertisementManager::OnRewardedCompleted()
{
    Guarded([this] { HideBanner(); });
    Guarded([] { LevelEnding::RestoreMusic(); });
    // Must come before the event: a handler that shows another placement changes playType, and the
    // watch would then be recorded under that one.
    SaveAdvertisement();
    OnRewardComplete.Raise(playType);
    // What the video's screen granted is saved with the watch's time first, and today's count only after it: a game
    // ended in between keeps the reward and one more video, never a counted video without its reward.
    if (StorageController::HasInstance() && GameController::IsProgressLoaded())
        StorageController::Instance()->SaveAll(true);
    KeyValueStore::Save();
    Guarded([this] { ResumeGameSound(); });
}

void AdvertisementManager::OnRewardVideoStatus(int status)
{
    Guarded([&] { AnalyticsController::TrackAd(Record("RewardVideo", status, EnumName(playType))); });
    // Status 2 marks the closing of the video; the others are only reported to analytics.
    if (status != 2 || !advertisementSource)
        return;
    // The source's flag says that the reward was earned. It is used up here so that it does not
    // carry over to the next video; a video closed with the flag unset counts as interrupted.
    if (advertisementSource->willGiveRewardsRewardVideo())
        advertisementSource->SetWillGiveRewardsRewardVideo(false);
    else
        OnRewardStatusInterrupted.Raise(playType);
}

void AdvertisementManager::OnIntertitialAdStatus(int status)
{
    Guarded([&] { AnalyticsController::TrackAd(Record("Intertitial", status, EnumName(playType))); });
    // Status 3 counts as a watch. No later step here saves it, so the store is written to disk at
    // once.
    if (status == 3) {
        SaveAdvertisement();
        KeyValueStore::Save();
    }
}

void AdvertisementManager::OnBannerStatus(int status)
{
    Guarded([&] { AnalyticsController::TrackAd(Record("Banner", status, EnumName(playType))); });
}

void AdvertisementManager::OnInterstitialCompleted()
{
    if (GameController::HasInstance())
        Guarded([this] {
            TrackAdData data = Record("AfterLevelComplete", 5, EnumName(playType));
            data.rewardType = "ForceShowAd";
            AnalyticsController::TrackAd(data);
        });
    Guarded([] { LevelEnding::RestoreMusic(); });
    if (advertisementSource)
        advertisementSource->SetWillGiveRewardsInterstitialAd(false);
}

void AdvertisementManager::OnRewardedFailed()
{
    const bool lives = playType == PlayType::OnOutOfMoves || playType == PlayType::OnTryAgainLevel;
    if (!lives && playType != PlayType::OnGetMoreLives)
        return;
    Guarded([&] {
        TrackAdData data = Record(lives ? "Lives" : "Moves", 0, lives ? "match3_end_lives" : "out_of_moves");
        data.rewardType = data.target;
        data.rewardCount = lives ? 1 : 3;
        AnalyticsController::TrackAd(data);
    });
}

// Interstitials.

bool AdvertisementManager::CheckIfRoundsCountCanShowInterstrial()
{
    // Checked before counting, so levels lost while the placement is locked do not add to the
    // count.
    if (!IsReadyByLevelUnlocked(AfterLevel)) {
        Log("插屏还未开启");
        return false;
    }
    // Every call counts as a lost level, so call this once per loss.
    ++showInterstrialRoundsCount;
    Log("插屏检查局数：{}", showInterstrialRoundsCount);
    // At a highest level of 12 the third lost level is the first to be due; at 30 a single one is
    // enough. The comparison stays true past the limit, so an interstitial remains due until the
    // count is reset.
    return showInterstrialRoundsCount >= (HighestLevel() < EveryLostLevelFrom ? LostLevelsBelow : 1);
}

void AdvertisementManager::CheckInterstitial(PlayType p, bool show, bool sceneAllows)
{
    if (IsDepositor() && !IsReadyByiAPUserCanWatch(p))
        return;
    if (!IsReadyByWatchLimits(p)) {
        StopRoutine(InterstitialWaitName);
        return;
    }
    if (IsReadyInterestrialAd(p)) {
        StopRoutine(InterstitialWaitName);
        // A call with show unset still ends or starts the wait, but puts nothing on screen.
        if (show && sceneAllows)
            ForceShowInterstrialAd(p);
        return;
    }
    // Stopping first keeps a single wait under this name when checks follow each other.
    StopRoutine(InterstitialWaitName);
    StartRoutine(CheckInterstrialAdReadyRoutine(), InterstitialWaitName);
}

void AdvertisementManager::CheckShowInterstialAd(bool show)
{
    CheckInterstitial(AfterLevel, show, true);
}

void AdvertisementManager::CheckShowInterstialAdAfterClosingPopup(bool show)
{
    CheckInterstitial(PlayType::OnForceShowAdAfterClosePopup, show, true);
}

void AdvertisementManager::CheckShowInterstialAdAfterBackGame(bool show)
{
    // Coming back during a level shows nothing; the other two checks do not look at the scene.
    CheckInterstitial(PlayType::OnForceShowAdAfterBackGame, show, !SceneLoader::IsInLevel());
}

Routine AdvertisementManager::CheckInterstrialAdReadyRoutine()
{
    // Looks once a frame and ends when an interstitial is ready. It shows nothing itself; a later
    // check does that.
    while (!IsReadyInterestrialAd(AfterLevel))
        co_await NextFrame();
}

void AdvertisementManager::ButtonAdvertisementActionCallback()
{
    // Ends only the rewarded-video wait; the interstitial wait runs under a name of its own.
    StopRoutine(RewardWaitName);
}

// Analytics.

TrackAdData AdvertisementManager::Record(const std::string& target, int end, const std::string& sourceTypeId) const
{
    TrackAdData data;
    data.target = target;
    data.end = end;
    data.rewardType = "-";
    data.rewardCount = 0;
    data.sourceTypeId = sourceTypeId;
    data.isDepositor = IsDepositor();
    data.coinBalance = Coins();
    // Until a placement is first shown playType is End, which is no placement, so 0 is reported.
    // The count is that of the current placement, even when sourceTypeId names another.
    data.watchLimits = playType < PlayType::End ? tvDailyLimts[static_cast<size_t>(playType)] : 0;
    return data;
}

void AdvertisementManager::OnButtonClick(PlayType p, bool clickFlag)
{
    Guarded([&] {
        AnalyticsController::TrackAd(
            Record(clickFlag ? "buttonClick" : "buttonFailed", clickFlag ? 7 : 6, EnumName(p)));
    });
}

void AdvertisementManager::OnUIPageView(const std::string& uiName)
{
    Guarded([&] { AnalyticsController::TrackAd(Record(uiName, 8, "-")); });
}

void AdvertisementManager::OnShowADButton(const std::string& playTypeString, int buttonshowstatus)
{
    // Status 0 is not reported; any other goes out as the target text, so 3 becomes "3".
    if (buttonshowstatus != 0)
        Guarded([&] { AnalyticsController::TrackAd(Record(std::to_string(buttonshowstatus), 9, playTypeString)); });
}

// Counters and flags.

void AdvertisementManager::TryResetThreeRoundsCount(bool forceRefresh)
{
    threeRoundsCount = forceRefresh ? 0 : threeRoundsCount + 1;
}

bool AdvertisementManager::GetBoosterAdsIsWatchedByType(BoosterType b) const
{
    return KeyValueStore::GetInt(BoosterWatchedPrefix + EnumName(b), 0) != 0;
}

void AdvertisementManager::UpdateBoosterAdsStatusByType(BoosterType b)
{
    // The daily reset clears this flag only for the boosters in DailyBoosterVideos. The store is
    // not saved to disk here; that waits for the next Save.
    KeyValueStore::SetInt(BoosterWatchedPrefix + EnumName(b), 1);
}
