#pragma once

#include "engine/assets/Assets.h"

/// Which daily bonuses there are.
class DailyBonusSettings : public engine::Resource {
public:
    bool oldDailyBonus = false;
    bool newDailyBonus = false;
};
