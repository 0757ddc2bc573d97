#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// A booster's button in the level's HUD.
class BoosterButton : public Component {
public:
    void PlayUseToWinAnimation(bool /*play*/) { Pending(); }
};
