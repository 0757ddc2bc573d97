#pragma once

#include "engine/data/OrderedMap.h"
#include "player/AdditionalMatch3Data.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"
#include "player/TimedPeriods.h"
#include "player/save/BaseData.h"
#include "server/services/AchievementIds.h"
#include "social/SocialEventState.h"

#include <array>

/// The save's section for the wallet, lives, level progress, boosters and streaks. Times are Unix seconds.
/// Nothing here saves; `GameController` has the operations that do, and that tell the screens.
class ProgressData : public BaseData {
public:
    using CurrencyTable = engine::OrderedMap<SoftCurrencyType, int>;

    struct CurrencyData {
        static void Describe(engine::TypeBuilder<CurrencyData>& builder);

        SoftCurrencyType type{};
        int value = 0;
    };

    struct AchievementData {
        static void Describe(engine::TypeBuilder<AchievementData>& type);

        AchievementIds id{};
        /// Whether the game service has taken the report.
        bool value = false;
    };

    /// The state of the daily coin report.
    struct DevToDev {
        static void Describe(engine::TypeBuilder<DevToDev>& type);

        int lastSaveTime = 0;
        int coinsSpent = 0;
    };

    /// A tournament's claim that has been sent and whose reward has not been paid yet.
    struct TourClaim {
        static void Describe(engine::TypeBuilder<TourClaim>& type);

        /// The claim's trigger kind, as the server numbers it.
        int kind = 0;
        std::string tournament;
        /// The place claimed, counted from 1.
        int place = -1;
    };

    /// The screens have room for this many hearts, whatever the settings say.
    static constexpr int HeartCap = 5;

    static void Describe(engine::TypeBuilder<ProgressData>& type);

    ProgressData();

    void Update() override;
    void Apply() override;
    /// Brings what a damaged or foreign save holds out of range back into it, tells `context` of it, gives what
    /// reading had to mend a default that the rest of the section bears out, and builds the wallet.
    void OnAfterRead(engine::ReadContext& context);

    /// The live wallet; `Currencys` is its stored mirror.
    const CurrencyTable& Currency();
    void TryInitCurrency();
    /// Builds the wallet from the mirror and the currency settings.
    void InitCurrency();
    bool HasCurrency(SoftCurrencyType type) const { return currency.contains(type); }
    /// Never negative. This and `AddCurrency` throw for a type that the wallet lacks.
    int GetCurrency(SoftCurrencyType type);
    /// Stops at the ends of what an int holds.
    void AddCurrency(int value, SoftCurrencyType type);
    /// Ignores a type that the wallet lacks.
    void SetCurrency(int value, SoftCurrencyType type);
    /// Also introduces a type that the settings don't list.
    void SetHiddenCurrency(int value, SoftCurrencyType type);
    void SetAndAddCurrency(int value, SoftCurrencyType type) { SetHiddenCurrency(value, type); }
    std::vector<CurrencyData>& GetAllCurrency() { return Currencys; }
    int Stars() { return GetCurrency(SoftCurrencyType::Stars); }
    int Coins() { return GetCurrency(SoftCurrencyType::Coins); }
    int Materials() { return GetCurrency(SoftCurrencyType::Materials); }
    int SavedCoins() { return Coins(); }

    std::vector<int>& GetBoosters() { return Boosters; }
    int GetBooster(BoosterType type) const;
    /// Returns the new stock.
    int AddBooster(BoosterType type, int value) { return Boosters.at(static_cast<size_t>(type)) += value; }
    bool HasAnyBooster() const;

    /// Adds to the difficulty points, which stop at 0.
    void UpdateCurrentP(int p);
    void SavePauseUITime();
    void SpendDevToDevCoins(int coins) { devToDev.coinsSpent += coins; }
    void ResetDevToDevStats() { devToDev = {}; }
    void UpdateSyncValue();
    void EndInfinityLives() { InfinityLivesStartTime = InfinityLivesFinishTime = 0; }
    void EndTimedBoosters() { InfinityTimedBoosterStartTime = InfinityTimedBoosterFinishTime = {}; }

    /// The first track of that key, or null. Adding a track moves the others.
    AdditionalMatch3Data* GetMatch3Data(const std::string& key);
    /// A track that is missing is added at level 1.
    AdditionalMatch3Data& GetMatch3Data(const std::string& key, Match3Type type);
    AdditionalMatch3Data& AddMatch3Data(const std::string& key, Match3Type type);
    /// Null for a track that is missing.
    AdditionalMatch3Data* FindMatch3Data(const std::string& key, Match3Type type);

    int Hearts = 0;
    int SafeBoxCoinCount = 0;
    /// Difficulty points: the more, the more the refill helps.
    int CurrentP = 20;
    int FireBoostersScore = 0;
    int LastFortuneWheelRunTime = 0;
    /// On the local scale of `DateTimeUtils`.
    int LastFreeBoxGetTime = 0;
    int LastGemShopDiscountTime = 0;
    int LastGemShopDiscountIndex = 0;
    int LastQuitGameTime = 0;
    int PropCount = 0;
    bool DailyHint = false;
    bool BagHint = false;
    bool BagUnlock = false;
    std::vector<std::string> ListOpenedBox;

    /// The main level that is played next, and the highest that was reached.
    int Match3Level = 1;
    int MaxMatch3Level = 1;
    int LastMapBoxLevel = 0;
    int LastRndLevelBoxLevel = 0;
    int DegreeOfDifficulties = 10;
    /// Still set at the next start when the game was ended during a level.
    bool Match3LevelStarted = false;
    std::vector<AdditionalMatch3Data> additionalMatch3Levels;

    bool WaitingForNextHeart = false;
    int NextHeartRecoveryTime = 0;
    int InfinityLivesStartTime = 0;
    int InfinityLivesFinishTime = 0;
    std::array<int, TimedBoosterCount> InfinityTimedBoosterStartTime{};
    std::array<int, TimedBoosterCount> InfinityTimedBoosterFinishTime{};
    std::array<int, CollectTypeCount> InfinityDoubleCollectStarTime{};
    std::array<int, CollectTypeCount> InfinityDoubleCollectFinishTime{};

    /// 0 until the first save.
    int SaveTime = 0;
    int LastShowWinningPopTime = 0;
    int LastShowGuyFawkesNightPopTime = 0;
    int RankAwardIndex = 0;
    int WinningStreak = 0;
    int LosingStreak = 0;
    /// The streaks on hard levels.
    int ChainWin = 0;
    int ChainLost = 0;

    bool UsedMessegesEver = false;
    int InviteFriendsAttemtsCount = 0;
    int LastLevelWithInviteFriends = 0;
    int LastLevelWithFacebookReminder = 0;
    int FacebookReminderAttemtsCount = 0;
    int LevelsInRowWithOutFail = 0;
    int LastLevelCompleted = 0;
    bool EverLoginToFacebook = false;
    bool GiveFBGift = false;
    bool EverRatedUs = false;
    bool EverFollowUs = false;
    bool EverShowInputDialog = false;
    bool EverInputInviteCode = false;
    /// The coins of a clan founding that the server has not confirmed yet; they come back when the player's profile
    /// shows no clan.
    int UnconfirmedClanPrice = 0;
    SocialEventState StarEventTour = SocialEventState::None;
    SocialEventState ClanEventTour = SocialEventState::None;
    /// Claims sent whose reward waits: they are sent again until the reward is paid.
    std::vector<TourClaim> OpenTourClaims;
    /// The latest tournaments whose reward has been paid.
    std::vector<std::string> PaidTourClaims;
    /// The star tournament whose gift from the tournament window's own pack has been granted.
    std::string StarTourGiftGranted;
    int BuildNumber = 0;
    /// The build whose update reward was given last.
    int LastSaveBuildNumber = 0;
    std::vector<std::string> ScheduledFUEs;
    /// The one-time gifts given, by key: "newbiebbb_bombs" for the first win's bombs, "newbiebbb_" and a
    /// `BoosterType`'s number for a booster's unlock gift. Kept here rather than only in the key-value store, so
    /// that a gift and its mark reach the disk in one write.
    std::vector<std::string> GivenOnceGifts;

    /// By `BoosterType`.
    std::vector<int> Boosters = std::vector<int>(BoosterTypeCount);
    std::vector<int> BoostsUsedCounter = std::vector<int>(BoosterTypeCount);
    int UnlimitedLivesScraps = 0;
    std::vector<AchievementData> CompletedAchievements;
    /// Renewed when a conflict with the server's save is settled.
    std::string syncValue;
    std::vector<CurrencyData> Currencys;
    std::string deviceid;
    DevToDev devToDev;

    /// The server's stamp of the last upload. It comes from the key-value store and is not part of the save.
    int64_t LastSaveDate = 0;
    /// Not stored: reading the save had to mend values that it held.
    bool MendedOnRead = false;

private:
    CurrencyData& MirrorOf(SoftCurrencyType type);
    void MendLevels(engine::ReadContext& context);
    void MendCurrencies(engine::ReadContext& context);
    void AddMissingTracks();

    CurrencyTable currency;
};
