/*
 * Keeps a few counters in the player's progress and turns booster events into achievement reports.
 * A report only stores the last id and logs it; the list of completed achievements is read, not
 * changed.
 */
#include "social/Achievements.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "player/BoosterType.h"
#include "player/ProgressData.h"

#include <algorithm>

ENGINE_TYPE(Achievements, Component);

void Achievements::Init()
{
    // Paired with the Remove in OnDestroy, which must name the same object and method.
    if (GameController::HasInstance())
        GameController::Instance()->OnLoseLife.Add(this, &Achievements::LoseLife);
}

void Achievements::OnDestroy()
{
    if (GameController::HasInstance())
        GameController::Instance()->OnLoseLife.Remove(this, &Achievements::LoseLife);
    MonoSingleton::OnDestroy();
}

void Achievements::LoseLife()
{
    GameController::GetProgress().LevelsInRowWithOutFail = 0;
}

void Achievements::LevelComleted(int level)
{
    engine::Log("Achievements: level {} completed", level);
}

// Answers whether the booster was used before this call, and marks it as used. The first call
// gives false and later ones true, so TrackUseBooster reports from the second use on.
bool Achievements::BoostFueIsCompleted(BoosterType type)
{
    std::vector<int>& used = GameController::GetProgress().BoostsUsedCounter;
    const auto index = static_cast<size_t>(type);
    // The list grows on demand: with 3 entries and index 7 it becomes 8 long, and the new entries
    // are 0, meaning unused.
    if (index >= used.size())
        used.resize(index + 1);
    if (used[index] != 0)
        return true;
    used[index] = 1;
    return false;
}

void Achievements::TrackUseBooster(BoosterType type)
{
    if (BoostFueIsCompleted(type))
        Report(AchievementIds::UseAnyPowerOutsideTutorial);
}

void Achievements::BoosterUnlocked(BoosterType type)
{
    const int index = static_cast<int>(type);
    // Index 2 becomes UnlockBooster0 + 2, so the unlock ids must follow one another in the order
    // of the booster types.
    if (index >= 0 && index < UnlockableBoosters)
        Report(static_cast<AchievementIds>(static_cast<int>(AchievementIds::UnlockBooster0) + index));
}

void Achievements::Report(AchievementIds id)
{
    // Without an instance the report is dropped.
    if (HasInstance())
        Instance()->TryReportAchievement(id);
}

void Achievements::TryReportAchievement(AchievementIds id)
{
    lastReported = id;
    // Nothing goes to the platform's service; the player's record only tells whether it was earned before.
    const auto& completed = GameController::GetProgress().CompletedAchievements;
    const bool before = std::ranges::find(completed, id, &ProgressData::AchievementData::id) != completed.end();
    engine::Log("Achievements: {} earned{}", engine::EnumName(id), before ? " again" : "");
}
