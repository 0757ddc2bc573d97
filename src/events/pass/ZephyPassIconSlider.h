#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// The fill of the season pass's icon on the town screen.
class ZephyPassIconSlider : public MonoSingleton<ZephyPassIconSlider> {
public:
    Routine UpdateZephyPassSlider()
    {
        Pending();
        co_return;
    }
};
