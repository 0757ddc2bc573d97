#pragma once

#include "engine/graphics/Picture.h"

#include <string>

namespace engine {

class Camera;
class DrawList;

/// Turns the scene into pictures: every frame while a window is open, otherwise only when one is captured.
class Display {
public:
    /// Opens the resizable window and starts SDL's video and events. Throws a readable error without a display.
    static void OpenWindow(const std::string& title, int width, int height);
    static void CloseWindow();
    static bool HasWindow();
    /// Makes `Screen` follow the window's size. Done each frame before input.
    static void FollowWindowSize();
    /// From the window's coordinates, as pointer events have them, to a screen point.
    static Vec2 WindowToScreen(Vec2 point);

    /// What all cameras and the overlay show now, as triangles. Needs no graphics device.
    static DrawList Compose();
    /// The screen as it is now. Works without a window or display.
    static Picture Capture();
    /// What one camera sees, enabled or not.
    static Picture Capture(const Camera& camera, int width, int height);
    static Picture Capture(const DrawList& list, Color background = Color::Black());

    /// The draw calls of the latest frame or capture.
    static int DrawCalls();
    /// What the window's graphics device holds of the atlas, in bytes; nothing without a window.
    static std::size_t AtlasTextureBytes();
};

} // namespace engine
