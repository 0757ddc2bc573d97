#include "engine/graphics/Display.h"

#include "engine/base/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Rasterizer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/backend/GraphicsDevice.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

int latestDrawCalls = 0;

std::unique_ptr<GraphicsDevice>& Device()
{
    // Not destroyed with the statics: by then the graphics driver may be gone.
    static auto& device = *new std::unique_ptr<GraphicsDevice>;
    return device;
}

/// A null camera stands for the overlay.
void AddView(const Camera* camera, DrawList& list)
{
    list.SetWorldToPixels(Mat4(1));
    if (camera) {
        list.Add(Rect::FromCorners(Vec2(0), list.PixelSize()), Mat4(1), {.tint = camera->background});
        list.SetWorldToPixels(camera->WorldToPixels(list.PixelSize()));
    }
    for (Renderer* renderer : Renderer::SeenBy(camera)) {
        if (!Guarded([&] { SpriteMask::DrawMasked(*renderer, list); }))
            list.CloseAll();
    }
}

void PresentFrame()
{
    if (!Display::HasWindow())
        return;
    const DrawList list = Display::Compose();
    latestDrawCalls = list.DrawCalls();
    // Pictures read ahead of their drawing are in the atlas already; sent now, they don't all wait for one frame.
    Device()->Send(Atlas::Pages());
    Device()->Present(list);
}

constexpr int BeforeInput = -100;
const FrameHook sizeHook(Phase::Input, Display::FollowWindowSize, BeforeInput);
const FrameHook drawHook(Phase::Draw, PresentFrame);

} // namespace

void Display::OpenWindow(const std::string& title, int width, int height)
{
    CloseWindow();
    Device() = std::make_unique<GraphicsDevice>(title, width, height);
    FollowWindowSize();
}

void Display::CloseWindow()
{
    // What the device was sent lived only on it.
    if (Device()) {
        Device().reset();
        Atlas::GiveUpReleasedPages();
    }
}

bool Display::HasWindow()
{
    return Device() != nullptr;
}

void Display::FollowWindowSize()
{
    if (!HasWindow())
        return;
    const glm::ivec2 size = Device()->PixelSize();
    Screen::SetSize(size.x, size.y);
}

Vec2 Display::WindowToScreen(Vec2 point)
{
    if (HasWindow())
        point *= Screen::Size() / Vec2(glm::max(Device()->WindowSize(), 1));
    return {point.x, Screen::Height() - point.y};
}

DrawList Display::Compose()
{
    Atlas::Trim();
    DrawList list(Screen::Size());
    for (const Ref<Camera> camera : Camera::All())
        AddView(camera.Get(), list);
    AddView(nullptr, list);
    return list;
}

Picture Display::Capture()
{
    return Capture(Compose());
}

Picture Display::Capture(const Camera& camera, int width, int height)
{
    DrawList list(Vec2(width, height));
    AddView(&camera, list);
    return Capture(list);
}

Picture Display::Capture(const DrawList& list, Color background)
{
    latestDrawCalls = list.DrawCalls();
    // Without a window a picture is drawn on the processor: a graphics driver opened for it would hold its own memory
    // and a texture of every atlas page drawn for the rest of the run.
    if (!HasWindow())
        return Rasterizer::Draw(list, background);
    return Device()->Capture(list, background);
}

int Display::DrawCalls()
{
    return latestDrawCalls;
}

std::size_t Display::AtlasTextureBytes()
{
    return HasWindow() ? Device()->PageTextureBytes() : 0;
}

} // namespace engine
