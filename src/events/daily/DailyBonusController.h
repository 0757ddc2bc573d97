#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "events/daily/DailyBonusSettings.h"

/// Hands out a gift for each day that the player comes back.
class DailyBonusController : public MonoSingleton<DailyBonusController> {
public:
    void CheckForReturnBonus() { Pending(); }
    void RefreshDailyBonusSystem() { Pending(); }
    bool IsDailyBonusGiftBoxAvaiable() const
    {
        Pending();
        return false;
    }

    Asset<DailyBonusSettings> Settings;
    // Which kinds of box the guide has explained.
    bool IsFueShown = false;
    bool IsFueShownStarReward = false;
    bool IsFueShownMapReward = false;
    bool IsFueShownRndLevelReward = false;
};
