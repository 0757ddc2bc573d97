#pragma once

#include "core/Pending.h"

/// Tells the install-attribution service of the player's milestones.
class AppTrackerController {
public:
    static void TrackLevelCompleteOnRegDayEvents() { Pending(); }
    static void TrackTutorialCompletedEvents() { Pending(); }
};
