#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// The season pass: a month's ladder of rewards, climbed with the points of won levels.
class ZephyPassController : public MonoSingleton<ZephyPassController> {
public:
    void RefreshZephyPassOpenStatus() { Pending(); }
    bool IsZephyPassOpen() const
    {
        Pending();
        return false;
    }

    /// The points of the last level.
    int collectlastlevel = 0;
};
