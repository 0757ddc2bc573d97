#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// Keeps the player's best stars and score of each level.
class LevelStatsController : public MonoSingleton<LevelStatsController> {
public:
    /// Asks the server for the stars of the levels `from` to `to`, where a `to` of 0 is the highest level reached.
    void TryGetMapLevelStar(bool /*forceUpdate*/, int /*from*/, int /*to*/) { Pending(); }
    void GetlevelStatsItem(int /*level*/) { Pending(); }
    void UpdateLevelStars(int /*level*/, int /*stars*/, int /*bscore*/) { Pending(); }
};
