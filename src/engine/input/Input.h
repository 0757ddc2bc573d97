#pragma once

#include <span>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

/// The state of the devices in this frame. The left mouse button is also a finger, and the first finger is also the
/// mouse, so either view shows every gesture. Positions are pixels from the bottom left of the screen.
///
/// Events wait in a queue, and a frame takes only as many as it can show: however quick a tap or a swipe is, its press,
/// its move and its release are seen in different frames.
class Input {
public:
    static Vec2 MousePosition();
    static bool MousePressed(MouseButton button = MouseButton::Left);
    /// True from the frame of the press up to the frame before the release.
    static bool MouseHeld(MouseButton button = MouseButton::Left);
    static bool MouseReleased(MouseButton button = MouseButton::Left);
    /// Notches turned in this frame; positive y is away from the user.
    static Vec2 Wheel();

    /// The fingers on the screen, oldest first.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws when there is no such touch.
    static Touch GetTouch(int index);
    /// While it is off, a finger that lands beside another is ignored. On at start.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool KeyPressed(Key key);
    /// Like `KeyPressed`, and true again at each auto-repeat; for editing text.
    static bool KeyTyped(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    /// The UTF-8 text typed in this frame, without control characters. Text and key presses never share a frame.
    static const std::string& TypedText();

    /// Queues an event for the coming frames. The window, the test tool and tests all come through here.
    static void Post(InputEvent event);
    static bool HasQueuedEvents();
    /// Takes the next frame's events from the queue. Each frame starts with this.
    static void BeginFrame();
    /// Forgets the queue and all state.
    static void Reset();
};

} // namespace engine
