#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// Shows the chef gift growing after a win.
class GiftWin : public Component {
public:
    static inline Ref<GiftWin> instance;
    void SetDate(int /*level*/) { Pending(); }
    void ToLevel(int /*level*/) { Pending(); }
};
