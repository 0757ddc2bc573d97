#pragma once

#include "analytics/TrackData.h"
#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "match3/level/records/LevelBalance.h"
#include "player/BoosterType.h"

class BoostersSettings;
class EnergyBottle;
class GameSettings;
class IAPHistory;
namespace Match3Engine {
class CollectingTask;
}

/// Watches one level at a time: the session, the level's rules, its windows and the boosters report to it as the
/// level goes on, and it reports the level's start, its end, and a level that a killed run left unfinished. One
/// lives for the whole run; while there is none, the reports go nowhere.
class Match3AnalyiticsController : public MonoSingleton<Match3AnalyiticsController> {
public:
    static void Describe(engine::TypeBuilder<Match3AnalyiticsController>& type);

    // How a level was left.
    static constexpr int ExitQuit = 1;
    static constexpr int ExitWon = 2;
    static constexpr int ExitGaveUp = 4;
    static constexpr int ExitAborted = 5;

    void Init() override;
    void OnDisable() override;
    void SoftReset();
    void InitDepositors();
    void ResetValues();

    static void OnTutorialStarted();
    /// `index` is a `BombType`; only the seven kinds of special are counted.
    static void CreateBomb(int index);
    static void OnLevelScore(int score);
    static void OnSetLevelStars(int n);
    static void OnTotalMovesCount(int n);
    static void OnSpentMovesCount();
    static void OnSwapFailedCount();
    static void OnUseBooster(BoosterType kind);
    static void OnBuyBooster(BoosterType kind);
    /// A paid continue of moves or time.
    static void OnStepPurchase();
    /// A paid continue after the creature ran away.
    static void OnLizzardPurchase();
    static void OnNoobHelp();
    /// Counts the fills of the helper's energy bottle and follows its energy.
    static void OnXBooster(Ref<EnergyBottle> bottle);
    /// The level's rewards, by currency; a currency named twice counts both amounts.
    static void OnGetCurrency(const std::vector<Match3Engine::LevelReward>& rewards);
    static void OnGetCurrency(const TrackCurrencyMap& currencies);
    static void StartMatch3();
    static void EndMatch3(bool completed, int exit);
    /// Reports the level that the stored move record tells of as ended for that reason.
    static void Match3LevelAborted(int exit);
    /// The mean share of each goal that was collected; not a number for no goals.
    static float GetFinishRate(const std::vector<std::shared_ptr<Match3Engine::CollectingTask>>& goals);

    // What other parts of the game read and set.

    /// Of the present level.
    static inline int retries = 0;
    static inline int outofmoves = 0;
    static inline int lvlexit = 0;
    /// The test group of the present level, if it is in one.
    static inline std::string abGroupName;
    static inline int abGroupVariant = 0;

    TrackLevelData trackData;
    float currentP = 0;
    std::string manualmoves;
    int swapfail = 0;
    std::string usertag;
    int create_bomb_H = 0, create_bomb_V = 0, create_bomb_FishFly = 0, create_bomb_Square = 0, create_bomb_X = 0,
        create_bomb_Rainbow = 0, create_bomb_Rn = 0;
    int bundleVersion = 0;
    int levelVersion = 0;
    bool isABLevel = false;
    Match3Type match3Type = Match3Type::Default;
    std::string match3Key;
    int levelId = 0;
    int stepPurchasesCount = 0;
    int lizzardPurchasesCount = 0;
    int totalMovesCount = 0;
    int spentMovesCount = 0;
    int addedMovesCount = 0;
    int levelScoreCount = 0;
    int levelStarCount = 0;
    TrackBoosterMap boosterUsed;
    TrackBoosterMap boosterBought;
    engine::OrderedMap<int, int> tilesRatio;
    TrackCurrencyMap currencyReceived;
    int coinsSpent = 0;
    int coinsCouldSpend = 0;
    int noobHelpCount = 0;
    bool noobHelpUsed = false;
    bool noobHelpBought = false;
    bool isTutorial = false;
    bool depositorStateOnStart = false;
    IAPHistory* iapHistory = nullptr;
    Asset<BoostersSettings> boosterSettings;
    Asset<GameSettings> gameSettings;
    int xBoosterCount = 0;
    float xBoosterSpeed = 0;
    float xBoosterFillAmount = 0;
    int startTime = 0;
    int endTime = 0;
    int duration = 0;
    bool completed = false;

private:
    template <class Call>
    static void WithInstance(Call call);
    void TakePurchaseHistory();
    void AddContinue(int& purchases, bool lizard);
    void SetTrackData(bool completed, int exit);
};

/// Keeps an id of its own for each level, in the key-value store.
class Match3Internal {
public:
    static constexpr char MATCH3_PREFIX[] = "match3.";

    static std::string GetLevelInfo(Match3Type type, const std::string& key, int level);
    static std::string GenerateActualId(Match3Type type, const std::string& key, int level);
    static std::string GetInternalId(Match3Type type, const std::string& key, int level);
    static void ClearId(Match3Type type, const std::string& key, int level);
};
