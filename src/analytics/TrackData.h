#pragma once

#include "core/Pending.h"
#include "engine/data/OrderedMap.h"
#include "match3/level/Match3Type.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"

#include <optional>

/// What coins were spent on, or received for.
struct TrackCoinsData {
    TrackCoinsData(std::string itemId, std::string categoryId)
        : itemId(std::move(itemId)), categoryId(std::move(categoryId))
    {
        Pending(); // Also records the balance and the levels.
    }

    std::string itemId;
    std::string categoryId;
};

/// A quest of the story that is done.
struct TrackQuestData {
    std::string taskId;
    std::string taskType;
    std::string taskActionId;
    engine::OrderedMap<int, int> currencySpent;
    bool locationUnlocked = false;
    engine::OrderedMap<SoftCurrencyType, int> currencyBalance;
};

/// A purchase in the decoration shop.
struct TrackShopData {
    std::string itemId;
    int spentCount = 0;
    SoftCurrencyType currencyType = SoftCurrencyType::Coins;
    std::string categoryId;
};

/// A chapter of the story that is left behind or opened.
struct TrackLocationData {
    TrackLocationData(std::string locationId, std::string actionId)
        : locationId(std::move(locationId)), actionId(std::move(actionId))
    {
        Pending(); // Also records the main level and that of the materials track.
    }

    std::string locationId;
    std::string actionId;
    int levelId = 0;
    int levelMatId = 0;
};

/// A step of a training of the town's animals.
struct TrackTrainingData {
    std::string trainingId;
    std::string actionId;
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

/// The player's progress before and after a choice between two saves.
struct TrackUnsyncData {
    int levelIdOld = 0;
    int levelMatIdOld = 0;
    int levelIdNew = 0;
    int levelMatIdNew = 0;
    engine::OrderedMap<SoftCurrencyType, int> currencyOld;
    engine::OrderedMap<SoftCurrencyType, int> currencyNew;
    bool isDepositor = false;
};

/// The game went into the background: where the player was and what they had.
struct TrackAppPauseTrue {
    std::string leftTime;
    std::string scene_name;
    std::string ui_id;
    int is_ad = 0;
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

/// The player went to rate the game.
struct TrackRateAppData {
    std::string screenSource;
    std::string triggeredBy;
};

/// The player came near a purchase and made none.
struct TrackBuyIAPFailData {
    std::string purchaseName;
    float price = 0;
    /// The store's product; none for a purchase in coins.
    std::string iapProduct;
    int levelId = 0;
    std::string sourceId;
    std::string sourceTypeId;
    engine::OrderedMap<SoftCurrencyType, int> curCurrencyBalance;
    engine::OrderedMap<BoosterType, int> curBoosterBalance;
    int friendsCount = 0;
    std::string reason;
    int RefBooster = -1;
    bool BtnGolds = false;
    bool BtnGoToShop = false;
    int UIShopOpenTime = 0;
    bool ShopMoreBtn = false;
};

/// Something that happened to a business: built, bought, used, upgraded, removed.
struct TrackBusinessData {
    std::string businessId;
    std::string actionId;
    int level = 0;
    /// What building it cost, by currency number.
    std::optional<engine::OrderedMap<int, int>> currencySpent;
};

/// What the player owns at the start of a run.
struct TrackBalanceData {
    engine::OrderedMap<SoftCurrencyType, int> currency;
    bool isDepositor = false;
    engine::OrderedMap<BoosterType, int> booster;
    int totalFriendsCount = 0;
};

/// A milestone of a new player's first days.
struct TrackFunnelEventData {
    explicit TrackFunnelEventData(std::string milestone) : milestone(std::move(milestone))
    {
        Pending(); // Also records the device, the day and the scene.
    }

    std::string milestone;
};

/// Which level is meant.
struct TrackLevelData {
    Match3Type type = Match3Type::Default;
    int levelId = 0;
    std::string key;
    bool isABLevel = false;
    std::string ABGroupName;
    std::string ABVariant;
};
