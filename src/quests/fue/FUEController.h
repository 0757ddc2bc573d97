#pragma once

#include "core/Pending.h"
#include "player/BoosterType.h"

/// Decides when the town's tutorials are shown.
class FUEController {
public:
    static std::string GetUnlockBoosterFUEKey(BoosterType type);
    static void ScheduleFUE(const std::string& fueName);

    bool TryScheduleNewFUE()
    {
        Pending();
        return false;
    }
    void TryShowScheduledFUE() { Pending(); }
};
