#pragma once

#include "engine/data/OrderedMap.h"
#include "match3/level/Match3Type.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Match3Engine {
class CollectingTask;
}

// The records that callers fill and hand to the analytics facade. The constructors fill what every caller would
// otherwise fill alike: the player's levels, balance and version. The levels are 0 (and that of the materials track
// -1) while no save is loaded.

/// Amounts by currency kind.
using TrackCurrencyMap = engine::OrderedMap<SoftCurrencyType, int>;
/// Amounts by currency number.
using TrackCurrencyIdMap = engine::OrderedMap<int, int>;
using TrackBoosterMap = engine::OrderedMap<BoosterType, int>;

/// The player's current main level and that of the materials track (-1 when there is none).
struct TrackLevels {
    static int Main();
    static int Materials();
    /// The balance version of the loaded level, 0 when none is loaded.
    static int Version();
};

/// An advertisement offered, watched or left.
struct TrackAdData {
    TrackAdData();

    int userid = 0;
    std::string target;
    int end = 0;
    std::string rewardType;
    int rewardCount = 0;
    std::string sourceTypeId;
    bool isDepositor = false;
    int coinBalance = 0;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
    int watchLimits = 0;
    std::string gameversion;
};

/// The game went into the background: where the player was and what they had.
struct TrackAppPauseTrue {
    std::string scene_name;
    std::string ui_id;
    int is_ad = 0;
    std::string leftTime;
    int levelId = 0;
    int levelVer = 0;
    int currentCoins = 0;
    int isInfiniteLives = 0;
    int currentLives = 0;
    int inboxLives = 0;
    int winningStreak = 0;
    int losingStreak = 0;
    int degreeOfDifficulties = 0;
    std::string gameVersion;
    std::string dailyQuestProgress;
};

/// What the player owns at the start of a run.
struct TrackBalanceData {
    TrackBalanceData();

    int levelId = 0;
    int levelMatId = 0;
    int levelVer = 0;
    TrackCurrencyMap currency;
    TrackBoosterMap booster;
    int totalFriendsCount = 0;
    bool isDepositor = false;
};

/// A download of content bundles; times are in seconds.
struct TrackBundlesData {
    std::string buildVersion;
    std::string environment;
    std::string majorBundleVersion;
    int duration = 0;
    int startTime = 0;
    int endTime = 0;
    std::string systemLanguage;
};

/// Something that happened to a business: built, bought, used, upgraded, removed.
struct TrackBusinessData {
    std::string businessId;
    std::string actionId;
    int level = 0;
    /// What it cost, by currency number; empty when it cost nothing.
    TrackCurrencyIdMap currencySpent;
};

/// A purchase in the store.
struct TrackBuyIAPData {
    /// The store's product id.
    std::string iapProduct;
    std::string purchaseName;
    float price = 0;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
    std::string sourceId;
    std::string sourceTypeId;
    TrackCurrencyMap preCurrencyBalance;
    TrackCurrencyMap postCurrencyBalance;
    TrackBoosterMap preBoosterBalance;
    TrackBoosterMap postBoosterBalance;
    int friendsCount = 0;
    bool newDepositor = false;
    std::string internalTransactionId;
    std::string transactionId;
    int RefBooster = 0;
    bool BtnGolds = false;
    bool BtnGoToShop = false;
    int UIShopOpenTime = 0;
    bool ShopMoreBtn = false;
};

/// The player came near a purchase and made none.
struct TrackBuyIAPFailData {
    /// The store's product id; none for a purchase in coins.
    std::string iapProduct;
    std::string purchaseName;
    float price = 0;
    int levelId = 0;
    int levelVer = 0;
    std::string sourceId;
    std::string sourceTypeId;
    TrackCurrencyMap curCurrencyBalance;
    TrackBoosterMap curBoosterBalance;
    int friendsCount = 0;
    std::string reason;
    int RefBooster = 0;
    bool BtnGolds = false;
    bool BtnGoToShop = false;
    int UIShopOpenTime = 0;
    bool ShopMoreBtn = false;
};

/// What coins were spent on, or received for.
struct TrackCoinsData {
    TrackCoinsData() = default;
    /// Also records the balance and the levels.
    TrackCoinsData(std::string itemId, std::string categoryId);

    std::string itemId;
    std::string categoryId;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
    int coinsBalance = 0;
};

/// A day's gift of the daily bonus.
struct TrackDailyBonus {
    explicit TrackDailyBonus(int day);

    int day = 0;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
};

/// Lives sent to friends from the inbox.
struct TrackFBLivesData {
    TrackFBLivesData();

    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
    TrackCurrencyMap currency;
    bool isDepositor = false;
    int selectedFriendsCount = 0;
    int totalFriendsCount = 0;
};

/// A milestone of a new player's first days.
struct TrackFunnelEventData {
    /// Also records the device, the version, the day, the level and where the player is.
    explicit TrackFunnelEventData(std::string milestone);

    std::string deviceid;
    int days = 0;
    std::string milestone;
    int onlinetime = 0;
    int level = 0;
    std::string scene_name;
    std::string ui_id;
    std::string usertag;
    std::string gameversion;
};

/// Friends invited to the game.
struct TrackInviteData {
    int selectedFriendsCount = 0;
    std::string screenSource;
    std::string triggeredBy;
    TrackCurrencyMap currency;
    int levelId = 0;
    int levelVer = 0;
    int livesBalance = 0;
    bool isDepositor = false;
};

/// One try of a level, from its setup to its end.
struct TrackLevelData {
    Match3Type type = Match3Type::Default;
    int levelId = 0;
    /// The level set's key.
    std::string key;
    /// The difficulty progress value.
    float currentP = 0;
    int retries = 0;
    int outofmoves = 0;
    /// The level's move record.
    std::string manualmoves;
    int swapfail = 0;
    std::string levelsnapshot;
    std::string usertag;
    // Special chips created, by kind.
    int create_bomb_H = 0;
    int create_bomb_V = 0;
    int create_bomb_FishFly = 0;
    int create_bomb_Square = 0;
    int create_bomb_X = 0;
    int create_bomb_Rainbow = 0;
    int create_bomb_Rn = 0;
    bool isTutorial = false;
    int coinsSpent = 0;
    int duration = 0;
    int bundleVersion = 0;
    int levelVersion = 0;
    bool isABLevel = false;
    std::string ABGroupName;
    int ABVariant = 0;
    float finishRate = 0;
    float gamespeed = 0;
    /// How the level was left.
    int lvlexit = 0;
    bool completed = false;
    int movesTotal = 0;
    int movesSpent = 0;
    int movesAdded = 0;
    int levelScore = 0;
    int levelStars = 0;
    int stepPurchases = 0;
    int countinuePlayCount = 0;
    int goldValue = 0;
    TrackCurrencyMap currencyReceived;
    std::vector<std::shared_ptr<Match3Engine::CollectingTask>> goals;
    TrackBoosterMap boosterBought;
    TrackBoosterMap boosterUsed;
    bool noobBoosterBought = false;
    bool noobBoosterUsed = false;
    int noobHelpCount = 0;
    /// Tile number to probability.
    engine::OrderedMap<int, int> tilesRatio;
    bool isDepositor = false;
    bool newDepositor = false;
    int depositsCount = 0;
    float gross = 0;
    int x_booster_count = 0;
    float x_booster_speed = 0;
    float x_booster_fill_count = 0;
    std::int64_t firstTime = 0;
};

/// A chapter of the story that is left behind or opened.
struct TrackLocationData {
    TrackLocationData() = default;
    /// Also records the levels.
    TrackLocationData(std::string locationId, std::string actionId);

    std::string locationId;
    std::string actionId;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
};

/// A quest of the story that is done.
struct TrackQuestData {
    TrackQuestData();

    std::string taskId;
    std::string taskType;
    std::string taskActionId;
    TrackCurrencyIdMap currencySpent;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
    bool locationUnlocked = false;
    TrackCurrencyMap currencyBalance;
};

/// The player went to rate the game.
struct TrackRateAppData {
    TrackRateAppData() = default;
    /// Also records the main level.
    TrackRateAppData(std::string screenSource, std::string triggeredBy);

    std::string screenSource;
    std::string triggeredBy;
    int levelId = 0;
    int levelVer = 0;
};

/// A reward handed out.
struct TrackRewardData {
    std::string rewardId;
    std::string categoryId;
    std::string sourceTypeId;
    int amount = 0;
    int levelId = 0;
    int levelVer = 0;
    int levelMatId = 0;
};

/// Something shared with friends.
struct TrackShareData {
    std::string type;
    std::string screenSource;
    std::string triggeredBy;
    std::string url;
};

/// A purchase in the decoration shop.
struct TrackShopData {
    std::string itemId;
    int spentCount = 0;
    SoftCurrencyType currencyType = SoftCurrencyType::Coins;
    std::string categoryId;
};

/// A step of a training of the town's animals.
struct TrackTrainingData {
    std::string trainingId;
    std::string actionId;
};

/// The player's progress before and after a choice between two saves.
struct TrackUnsyncData {
    int levelIdOld = 0;
    int levelMatIdOld = 0;
    int levelIdNew = 0;
    int levelMatIdNew = 0;
    TrackCurrencyMap currencyOld;
    TrackCurrencyMap currencyNew;
    bool isDepositor = false;
};
