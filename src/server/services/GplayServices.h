#pragma once

#include "core/Pending.h"

#include <functional>

/// The player's account with the platform's game services.
class GplayServices {
public:
    static bool Connected()
    {
        Pending();
        return false;
    }
    static void InitAndConnect(bool /*isManually*/, std::function<void(bool)> callBack)
    {
        Pending();
        if (callBack)
            callBack(false);
    }
    static void ShowAchievementsUI() { Pending(); }
};
