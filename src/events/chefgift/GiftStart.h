#pragma once

#include "core/Pending.h"

/// Shows, before a level, how far the winning streak has filled the chef's gift.
class GiftStart {
public:
    static void ToLevel(int /*level*/) { Pending(); }
};
