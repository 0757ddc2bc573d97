/*
 * Turns gestures and waits into frames of the game. Everything here ends in Step, the one place
 * that runs a frame; gestures reach it through Perform, which posts an event and steps until the
 * queue is empty.
 */
#include "gametool/script/Driver.h"

#include "engine/app/Application.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace gametool {

using namespace engine;

namespace {

bool drawing = false;
std::function<void(const std::function<void()>&)> frameWrapper;

int FramesIn(double seconds)
{
    // Rounds up to whole frames, but a quotient a hair above 3 through rounding stays 3 instead of
    // becoming 4.
    return static_cast<int>(std::ceil(seconds / Time::FrameSeconds - Time::Tolerance));
}

} // namespace

void DrawEveryFrame(bool draw)
{
    drawing = draw;
}

void WrapFrames(std::function<void(const std::function<void()>&)> wrapper)
{
    frameWrapper = std::move(wrapper);
}

void Step(int frames)
{
    for (; frames > 0 && !Application::IsQuitting(); --frames) {
        const auto frame = [] { Frame::Step(drawing); };
        frameWrapper ? frameWrapper(frame) : frame();
        // Without a window, a frame has nowhere to draw to by itself.
        if (drawing)
            Display::Compose();
    }
}

void Wait(double seconds)
{
    Step(FramesIn(seconds));
}

bool WaitUntil(const std::function<bool()>& condition, double timeout)
{
    // The condition is asked before each step and once after the last: 2 frames allow 3 checks,
    // and a timeout of 0 checks once without stepping.
    for (int frames = FramesIn(timeout); !condition(); Step())
        if (frames-- <= 0)
            return false;
    return true;
}

void Perform(InputEvent event)
{
    Input::Post(std::move(event));
    // Step does nothing once the game is quitting, so without the second test a leftover event
    // would loop forever.
    while (Input::HasQueuedEvents() && !Application::IsQuitting())
        Step();
}

void Tap(Vec2 point)
{
    Perform(PointerPressed{point});
    Perform(PointerReleased{point});
}

void MoveTo(Vec2 point, double seconds)
{
    const Vec2 from = Input::MousePosition();
    // At least one frame, so even a move of 0 seconds posts the end point.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        Perform(PointerMoved{Mix(from, point, static_cast<float>(frame) / frames)});
}

void Drag(Vec2 from, Vec2 to, double seconds)
{
    Perform(PointerPressed{from});
    MoveTo(to, seconds);
    Perform(PointerReleased{to});
}

void PressKey(Key key, double heldSeconds)
{
    Perform(KeyChanged{key, true});
    Wait(heldSeconds);
    Perform(KeyChanged{key, false});
}

} // namespace gametool
