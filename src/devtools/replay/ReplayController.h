#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

/// Plays a level again from its recorded seed and swaps.
class ReplayController : public MonoSingleton<ReplayController> {
public:
    bool isReplayModeOn = false;
    /// Forgets the record of the last level.
    void ResetManualMoves();
    void OnClickStopReplay();

    bool isReplayMode = false;
    /// The seed of the level being replayed, or 0.
    int LogLevelSeed = 0;
};
