#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The size of the picture that the player sees, in pixels. It follows the window; without one it is 1080 x 1920
/// until it is set.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static void SetSize(int width, int height);

    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();
    static void SetSafeInsets(float left, float bottom, float right, float top);

    /// As if the screen were as tall as a phone's, so that distances given in inches scale with the window.
    static float Dpi();
};

} // namespace engine
