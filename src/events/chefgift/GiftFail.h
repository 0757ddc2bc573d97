#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// Shows the chef gift that a loss would cost.
class GiftFail : public Component {
public:
    static void LostGift(int /*level*/) { Pending(); }
    /// The level of the gift when the level was entered.
    static int FailLevel()
    {
        Pending();
        return 0;
    }
};
