#pragma once

#include <string>
#include "core/Pending.h"

/// Shares the player's progress.
class SharingManager {
public:
    /// The tutorial that the sharing settings name; empty for none.
    static std::string FueName() { Pending(); return {}; }
};
