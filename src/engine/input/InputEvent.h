#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// A finger, or the mouse with its left button (finger 0), goes down. Positions are pixels from the bottom left.
struct PointerPressed {
    Vec2 position;
    int fingerId = 0;
};

/// A finger moves, or the mouse does, pressed or not.
struct PointerMoved {
    Vec2 position;
    int fingerId = 0;
};

struct PointerReleased {
    Vec2 position;
    int fingerId = 0;
};

/// The right or the middle mouse button changes.
struct ButtonChanged {
    MouseButton button;
    bool down;
};

/// A key changes. Going down while it is down already is the keyboard's auto-repeat.
struct KeyChanged {
    Key key;
    bool down;
};

struct TextTyped {
    std::string text;
};

/// Notches of the mouse wheel; positive y is away from the user.
struct WheelTurned {
    Vec2 notches;
};

/// The window lost the devices: fingers are cancelled and keys let go.
struct InputInterrupted {};

/// Something that a device did.
using InputEvent = std::variant<PointerPressed, PointerMoved, PointerReleased, ButtonChanged, KeyChanged, TextTyped,
                                WheelTurned, InputInterrupted>;

} // namespace engine
