#pragma once

#include "engine/assets/Assets.h"

/// The daily bonus: which one the town runs, and how many days its circle has.
class DailyBonusSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<DailyBonusSettings>& type);

    bool newDailyBonus = true;
    bool oldDailyBonus = false;
    int circleSize = 7;
    std::string cutsceneName;
    int offsetFixed = 43200;
    int offset24 = 86400;
    int minOffsetDifference = 7200;
    bool activateLocalBonusSystem = false;
};
