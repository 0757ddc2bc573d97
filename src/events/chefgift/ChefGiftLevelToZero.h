#pragma once

#include "core/Pending.h"
#include "core/Basics.h"

/// Shows the chef gift running out after a loss.
class ChefGiftLevelToZero : public Component {
public:
    static inline Ref<ChefGiftLevelToZero> instance;
    void SetData(int /*level*/) { Pending(); }
};
