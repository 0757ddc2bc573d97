#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "match3/level/records/LevelBalance.h"
#include "player/BoosterType.h"

/// Watches one level at a time, and reports how it went.
class Match3AnalyiticsController : public MonoSingleton<Match3AnalyiticsController> {
public:
    static void OnTotalMovesCount(int /*n*/) { Pending(); }
    static void OnOutOfMoves() { Pending(); }
    static void OnLevelScore(int /*score*/) { Pending(); }
    static void OnSetLevelStars(int /*n*/) { Pending(); }
    static void OnGetCurrency(const std::vector<Match3Engine::LevelReward>& /*rewards*/) { Pending(); }
    static void EndMatch3(bool /*completed*/, int /*exit*/) { Pending(); }
    static void OnBuyBooster(BoosterType) { Pending(); }
    static void OnBuySteps() { Pending(); }
    static void OnUseBooster(BoosterType) { Pending(); }
    static void OnNoobHelp() { Pending(); }
    static void OnBuyCreatureReturn() { Pending(); }
    static void StartMatch3() { Pending(); }
    static void OnSpentMovesCount() { Pending(); }
    static void OnSwapFailedCount() { Pending(); }
    static void OnTutorialStarted() { Pending(); }
    /// Reports the level that the stored move record tells of as ended for that reason.
    static void Match3LevelAborted(int /*lvlexit*/) { Pending(); }
    /// `index` is a `BombType`.
    static void CreateBomb(int /*index*/) { Pending(); }

    /// Of the present level.
    static inline int retries = 0;
    /// The test group of the present level, if it is in one.
    static inline std::string abGroupName;
    static inline int abGroupVariant = 0;
    /// Whether the player left the level before it ended.
    static inline bool lvlexit = false;
};
