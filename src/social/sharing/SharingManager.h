#pragma once

#include "core/Pending.h"
#include <string>

/// Shares the player's progress.
class SharingManager {
public:
    /// The tutorial that the sharing settings name; empty for none.
    static std::string FueName()
    {
        Pending();
        return {};
    }
};
