#pragma once

namespace engine {

/// A key of the keyboard. Escape is also the phone's back key.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Plus, Minus, Shift, Control, Alt,
    // clang-format on
};

inline constexpr int KeyCount = static_cast<int>(Key::Alt) + 1;

enum class MouseButton { Left, Right, Middle };

} // namespace engine
