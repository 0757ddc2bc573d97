/*
 * Keeps a copy of the daily bonus controller's fields under the same names; Update fills it from
 * the controller and Apply hands it back.
 */
#pragma once

#include "player/save/BaseData.h"

/// The save's record of the daily bonus.
class DailyBonusData : public BaseData {
public:
    static void Describe(engine::TypeBuilder<DailyBonusData>& type);

    void Update() override;
    void Apply() override;

    bool IsFueShown = false;
    bool IsFueShownStarReward = false;
    bool IsFueShownMapReward = false;
    bool IsFueShownRndLevelReward = false;
    int day = 0;
    int lastTime = 0;
    std::vector<int> index;
};
