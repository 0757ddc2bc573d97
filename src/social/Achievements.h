#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "server/services/AchievementIds.h"

enum class BoosterType;

/// The player's achievements: it keeps the counters behind them in the progress section (levels won in a row
/// without losing a life, the booster types used) and takes the achievements that the game earns. Reports stay in
/// the game: none reaches the platform's game service.
class Achievements : public MonoSingleton<Achievements> {
public:
    /// The first booster type that has no unlock achievement.
    static constexpr int UnlockableBoosters = 12;

    static void TrackUseBooster(BoosterType type);
    /// True when the type was used before; otherwise marks it used.
    static bool BoostFueIsCompleted(BoosterType type);
    static void BoosterUnlocked(BoosterType type);
    static void LevelComleted(int level);
    void TryReportAchievement(AchievementIds id);

    void Init() override;
    void OnDestroy() override;

    /// The achievement that the last report named, for those who check the reports.
    std::optional<AchievementIds> LastReported() const { return lastReported; }

private:
    static void Report(AchievementIds id);
    void LoseLife();

    std::optional<AchievementIds> lastReported;
};
