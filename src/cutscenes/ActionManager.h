#pragma once

#include "core/Pending.h"
#include "engine/routines/Routine.h"

/// Runs the stages of cutscenes.
class ActionManager {
public:
    static bool IsRunning()
    {
        Pending();
        return false;
    }
    static engine::Routine StartInputDialogStageLevel8(bool /*userInput*/)
    {
        Pending();
        co_return;
    }
    static bool IsPaused()
    {
        Pending();
        return false;
    }
    /// Drops the queued stages, ends the running one and saves.
    static void Stop() { Pending(); }
    /// Holds the running stage while a level is played.
    static void Pause() { Pending(); }
    static void Resume() { Pending(); }

    /// The Facebook award stage may show its window.
    static inline bool ShowFacebookAwardReady = false;
};
