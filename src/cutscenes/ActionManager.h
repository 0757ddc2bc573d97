#pragma once

#include "core/Pending.h"

/// Runs the stages of cutscenes.
class ActionManager {
public:
    static bool IsRunning()
    {
        Pending();
        return false;
    }
    static bool IsPaused()
    {
        Pending();
        return false;
    }
};
