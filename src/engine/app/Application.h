#pragma once

#include <functional>
#include <string>

namespace engine {

/// The running program: its real-time loop, and the notices that come from outside it.
class Application {
public:
    /// Opens the window, calls `start`, and steps frames in real time until `Quit`. Returns the exit code.
    static int Run(const std::string& title, const std::function<void()>& start);

    /// Asks for the end. The frame finishes, and then `Finish` follows.
    static void Quit();
    static bool IsQuitting();
    /// Sends the quit notice, stores the key-value store and destroys every object.
    static void Finish();

    static bool HasFocus();
    static bool IsPaused();
    /// Components hear of each change. Losing the focus lets go of fingers and keys.
    static void SetFocus(bool focused);
    /// No frames run while it is paused, which is while the window is minimised.
    static void SetPaused(bool paused);

    /// How often a frame is drawn at most. The simulation keeps its own rate, which is also the upper limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace engine
