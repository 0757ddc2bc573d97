#pragma once

#include <functional>

namespace engine {

/// The places in a frame where other parts of the engine do their work.
enum class Phase { Input, Tweens, Animation, Layout, Draw, Shutdown };

/// Runs a function in one phase of every frame, or once at shutdown. Meant to be a static of the module it serves.
class FrameHook {
public:
    /// Hooks of one phase run by rising `order`.
    FrameHook(Phase phase, std::function<void()> function, int order = 0);
};

namespace Frame {

/// Simulates one frame: input, start hooks, fixed steps, delayed calls, update, routines, tweens, animation, start
/// hooks again, late update, layout, drawing (if asked for), end-of-frame routines, deferred destruction.
void Step(bool draw = false);
/// Lays out and draws the present state without advancing it.
void Draw();

/// Application notices, sent at once to the components of all active objects.
void NotifyFocus(bool focused);
void NotifyPause(bool paused);
void NotifyQuit();

/// Destroys every object, with its hooks, and frees the tombstones.
void Shutdown();

} // namespace Frame
} // namespace engine
