#pragma once

#include "engine/assets/Assets.h"
#include "player/AdditionalMatch3Data.h"

/// The numbers of play: hearts, unlock levels, the length of each level track, deals and prices.
class GameSettings : public engine::Resource {
public:
    /// What the player can buy to go on with a level that is about to be lost.
    struct DealForFail {
        static void Describe(engine::TypeBuilder<DealForFail>& type);

        int PackageIndex = 0;
        int Bomb_SquareCount = 0;
        int OvenMittenCount = 0;
        int Bomb_FishFlyCount = 0;
        int RainbowCount = 0;
        int WoodenSpoonCount = 0;
        int price = 0;
        /// Seconds added.
        float time = 0;
        int moves = 0;
    };

    /// The price of skipping a wait of at least `timeLeft` seconds.
    struct SpeedUpPrice {
        static void Describe(engine::TypeBuilder<SpeedUpPrice>& type);

        int timeLeft = 0;
        int priceValue = 0;
    };

    /// Where sharing is offered.
    struct SharingInfo {
        static void Describe(engine::TypeBuilder<SharingInfo>& type);

        bool enableShare = false;
        bool enableFBShare = false;
        bool enableMatch3Share = false;
        bool enableMapShare = false;
        bool enableNativeShare = false;
        bool enableNativeShareSettingsWindow = false;
    };

    /// The coins that a number of stars is worth.
    struct StarCoin {
        static void Describe(engine::TypeBuilder<StarCoin>& type);

        int starCount = 0;
        int coinCount = 0;
    };

    /// The worth of stars at one difficulty.
    struct StarCoinsSettings {
        static void Describe(engine::TypeBuilder<StarCoinsSettings>& type);

        int hardLevel = 0;
        std::vector<StarCoin> starCoinsSettings;
    };

    static void Describe(engine::TypeBuilder<GameSettings>& type);

    bool GodFingerEnabled() const;
    /// The highest playable level of a track; 0 for a track that is not listed.
    int GetMaxMatch3Level(Match3Type type, const std::string& key) const;
    void AddMaxMatch3Level(Match3Type type, const std::string& key, int maxLevel);
    int GetSpeedUpPrice(int timeLeft) const;

    int maxHearts = 0;
    int oneHeartPrice = 0;
    /// In seconds.
    int heartRecoveryTime = 0;

    // The levels at which features open.
    int showBottomBannerAdMinLevel = 0;
    int ClanOpenMatch3Level = 0;
    int DailyQuestOpenMatch3Level = 0;
    int ZephyPassOpenMatchLevel = 0;
    int ChefsGiftOpenLevel = 0;
    int BombForTaskWindowUnlockLevel = 0;
    int EnterNameLevel = 0;
    int DailyBonusOpenMatch3Level = 0;
    int SkillEnergyCollectOpenMatch3Level = 0;
    int RndLevelGiftBoxOpenLevel = 0;
    int StarTourAttendLevelLeast = 0;
    int ClanTourAttendLevelLeast = 0;
    int LevelPlayerRankOpenLevel = 0;
    int facebookOpenLevel = 0;

    int DefaultNpc = 0;
    int ClanTourAttendMemberLeast = 0;
    int ClanCreatePrice = 0;

    // How often the player is asked to share, invite and log in.
    int shareNewHighCoinMinLevel = 0;
    int shareWinningStreakCount = 0;
    int shareRetriesCount = 0;
    int sharePopupMinLevel = 0;
    int inviteFriendsMinLevel = 0;
    int levels_between_invite_friends = 0;
    int max_display_attempts_invite_friends = 0;
    int facebook_login_reward_coins = 0;
    int facebook_reminder_min_level = 0;
    int levels_between_facebook_reminder = 0;
    int max_display_attempts_facebook_reminder = 0;
    SharingInfo sharingSettings;

    /// The quest at which the story stops for now.
    std::string maxQuest;
    std::vector<AdditionalMatch3Data> maxMatch3Levels;

    // The tutorials that are scheduled by level.
    std::string fueRecustomizationName;
    int fueRecustomizationMatch3Level = 0;
    std::string fueRecustomizationBuildingName;
    std::string fueHistoryPhotosName;
    int fueHistoryPhotosMatch3Level = 0;

    /// After how many days away the player is reminded of the game.
    std::vector<int> rewardDays;
    /// By the number of failures in this attempt; the first failure takes entry 1.
    std::vector<DealForFail> failDeals;
    std::vector<DealForFail> lostLizardDeals;
    /// Longest wait first.
    std::vector<SpeedUpPrice> speedUpPrices;
    std::vector<StarCoinsSettings> putCoinInPiggySettings;
    std::vector<int> lvlCompleteFreeCoins;
    std::vector<int> lvlCompleteWatchAdCoins;

    bool ScreenNeverSleep = false;
    bool testFunctionality = false;
    bool useNextButtonInMatch3 = false;
    bool enableUserMoveUpload = false;
    bool enableLevelSnapShotUpload = false;
    bool enableLevelAbortSnapDataUpload = false;
};
