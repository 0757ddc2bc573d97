#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

enum class BoosterType;

/// A booster's button in the level's HUD.
class BoosterButton : public Component {
public:
    void Enable() { Pending(); }
    void Disable() { Pending(); }
    void LockBoosters() { Pending(); }
    void Refresh() { Pending(); }
    void RefreshSelfOnly() { Pending(); }
    void SetInteractable(bool /*interactable*/) { Pending(); }
    void PlayUseToWinAnimation(bool /*play*/) { Pending(); }

    BoosterType boosterType{};
};
