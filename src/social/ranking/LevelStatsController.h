#pragma once

#include "core/Pending.h"
#include "core/MonoSingleton.h"

/// Keeps the player's best stars and score of each level.
class LevelStatsController : public MonoSingleton<LevelStatsController> {
public:
    void GetlevelStatsItem(int /*level*/) { Pending(); }
    void UpdateLevelStars(int /*level*/, int /*stars*/, int /*bscore*/) { Pending(); }
};
