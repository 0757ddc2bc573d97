#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "server/services/AchievementIds.h"

enum class BoosterType;

/// Reports the player's achievements to the platform.
class Achievements : public MonoSingleton<Achievements> {
public:
    static void TrackUseBooster(BoosterType /*type*/) { Pending(); }
    static void BoosterUnlocked(BoosterType /*type*/) { Pending(); }
    static void LevelComleted(int /*level*/) { Pending(); }
    /// Reports it unless it was reported before.
    void TryReportAchievement(AchievementIds /*id*/) { Pending(); }
};
