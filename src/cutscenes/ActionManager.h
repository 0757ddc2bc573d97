#pragma once

#include "core/Pending.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>

class Quest;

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
    /// Appends the stages of a stored cutscene of the default folder under the parent quest; false when it is missing.
    static bool ReadFromScriptableObject(const std::string& /*path*/, std::shared_ptr<Quest> /*parent*/, bool /*clear*/)
    {
        Pending();
        return false;
    }
    /// Appends the stages of a stored cutscene from a folder under the parent quest; false when it is missing.
    static bool ReadFromScriptableObject(const std::string& /*folder*/, const std::string& /*objectName*/,
                                         std::shared_ptr<Quest> /*parent*/, bool /*clear*/)
    {
        Pending();
        return false;
    }
    /// Starts the first queued stage; false when none is queued.
    static bool Start()
    {
        Pending();
        return false;
    }

    /// The Facebook award stage may show its window.
    static inline bool ShowFacebookAwardReady = false;
};
