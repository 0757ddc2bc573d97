#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// Shows the chef gift running out after a loss.
class ChefGiftLevelToZero : public Component {
public:
    static inline Ref<ChefGiftLevelToZero> instance;
    void SetData(int /*level*/) { Pending(); }
};
