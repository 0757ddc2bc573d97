// What a person does with the game, in game time. Every gesture goes through the input queue and returns once the
// game has seen all of it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/input/InputEvent.h"

namespace gametool {

/// How many seconds a script waits for something unless it says otherwise.
inline constexpr double DefaultTimeout = 20;

/// Frames are not drawn unless this is switched on.
void DrawEveryFrame(bool draw);
/// Has `Step` run each frame through that function, which gets the frame to call; unset, it runs them itself.
void WrapFrames(std::function<void(const std::function<void()>&)> wrapper);
/// Frames stop once the game has asked to quit.
void Step(int frames = 1);
void Wait(double seconds);
/// Steps until the condition holds; false when it still doesn't after `timeout` seconds.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double timeout = DefaultTimeout);

/// Posts the event and steps until it has been seen.
void Perform(engine::InputEvent event);
void Tap(engine::Vec2 point);
/// Moves the finger, pressed or not, evenly from where it is.
void MoveTo(engine::Vec2 point, double seconds);
void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
void PressKey(engine::Key key, double heldSeconds = 0);

} // namespace gametool
