#pragma once

#include "core/Pending.h"

/// Explains the chef's gift.
class UIChefGiftIntroPopup {
public:
    static void LevelTo(int /*level*/) { Pending(); }
};
