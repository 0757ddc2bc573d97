#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// Keeps the player's best stars and score of each level.
class LevelStatsController : public MonoSingleton<LevelStatsController> {
public:
    void GetlevelStatsItem(int /*level*/) { Pending(); }
    void UpdateLevelStars(int /*level*/, int /*stars*/, int /*bscore*/) { Pending(); }
};
