/*
 * Turns queued device events into one fixed picture of mouse, touches, keys and text per frame.
 * `Input::Post` only appends; `Input::BeginFrame` clears the marks of the last frame, then hands
 * events from the front of the queue to the matching `Take` until one refuses. The refused event
 * stays in front, so events keep their order and the rest wait with it. The getters read the one
 * `devices` object, whose record of mouse, touches, keys and text changes only in `BeginFrame` and
 * `Reset`.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <vector>

#include "engine/scene/Frame.h"

namespace engine {
namespace {

/// Which of a set of keys or buttons are down, and which changed in this frame.
struct Switches {
    // `held` lasts across frames, while the other three describe this frame alone. `typed` marks a
    // first press as well as an auto-repeat, `pressed` only a first press.
    std::bitset<KeyCount> held, pressed, released, typed;

    /// Refuses a second change in one frame, which would hide the first.
    bool Change(size_t index, bool down)
    {
        if (typed[index] || released[index])
            return false;
        // Must come before `held` is overwritten, as it compares with the old value. A repeat
        // (down, held already) gives pressed 0 and typed 1; a release of a key that was not held
        // changes nothing.
        pressed[index] = down && !held[index];
        released[index] = !down && held[index];
        typed[index] = held[index] = down;
        return true;
    }
};

/// Each `Take` applies one event, or returns false when it has to wait for the next frame.
struct Devices {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Switches keys, buttons;
    Vec2 mouse, wheel;
    std::string text;
    // The finger that drives the mouse and its left button, empty when there is none. Only a
    // finger that lands on an empty screen gets the role; those that stay behind when it lifts do
    // not inherit it.
    std::optional<int> mouseFinger;
    bool multiTouch = true;

    void ForgetLastFrame()
    {
        // Lifted touches were kept through the frame in which they ended so that readers could see
        // them; now they go.
        std::erase_if(touches, std::mem_fn(&Touch::IsLifted));
        for (Touch& touch : touches)
            touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
        // Keeps `held`, the first member, and zeroes the other three.
        keys = {keys.held};
        buttons = {buttons.held};
        wheel = {};
        text.clear();
    }

    Touch* Find(int fingerId)
    {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    void Place(Touch& touch, Vec2 position, TouchPhase phase)
    {
        // Adds to the delta instead of replacing it, so several moves in one frame sum up: from x
        // 10 to 14 and then to 19 gives 9.
        touch = {touch.fingerId, phase, position, touch.delta + position - touch.position};
        if (mouseFinger != touch.fingerId)
            return;
        mouse = position;
        if (touch.IsLifted())
            mouseFinger.reset();
        if (phase != TouchPhase::Moved)
            buttons.Change(static_cast<size_t>(MouseButton::Left), phase == TouchPhase::Began);
    }

    bool Take(const PointerPressed& event)
    {
        // A lifted finger still fills its place in this frame. Waiting lets the next press find a
        // clean list, so it can reuse the id or become the mouse finger.
        if (std::ranges::any_of(touches, &Touch::IsLifted))
            return false;
        if (Find(event.fingerId) || (!multiTouch && !touches.empty()))
            return true;
        if (touches.empty())
            mouseFinger = event.fingerId;
        Place(touches.emplace_back(Touch{.fingerId = event.fingerId, .position = event.position}), event.position,
              TouchPhase::Began);
        return true;
    }

    bool Take(const PointerMoved& event)
    {
        Touch* touch = Find(event.fingerId);
        if (!touch) {
            if (touches.empty())
                mouse = event.position;
            return true;
        }
        // Moving now would overwrite `Began` or the end before anyone saw it. A touch that is
        // already `Moved` may move again.
        if (touch->phase == TouchPhase::Began || touch->IsLifted())
            return false;
        if (event.position != touch->position)
            Place(*touch, event.position, TouchPhase::Moved);
        return true;
    }

    bool Take(const PointerReleased& event)
    {
        Touch* touch = Find(event.fingerId);
        if (!touch)
            return true;
        // Waits while this frame shows a press or a move of the finger, since a touch has only one
        // phase per frame.
        if (touch->phase != TouchPhase::Stationary)
            return false;
        Place(*touch, event.position, TouchPhase::Ended);
        return true;
    }

    bool Take(const ButtonChanged& event) { return buttons.Change(static_cast<size_t>(event.button), event.down); }

    bool Take(const KeyChanged& event)
    {
        // Together with the check in `TextTyped`, this keeps presses and text in separate frames.
        // A release may join text.
        if (event.down && !text.empty())
            return false;
        // A modifier that is let go must still count for the key that was pressed with it.
        if (keys.typed.any())
            return false;
        return keys.Change(static_cast<size_t>(event.key), event.down);
    }

    bool Take(const TextTyped& event)
    {
        if (keys.typed.any())
            return false;
        text += event.text;
        return true;
    }

    bool Take(const WheelTurned& event)
    {
        wheel += event.notches;
        return true;
    }

    bool Take(const InputInterrupted&)
    {
        const auto changed = [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; };
        // Cancelling and letting go would hide what has changed in this frame, so a quiet frame is
        // needed first.
        if (std::ranges::any_of(touches, changed) || keys.typed.any() || buttons.typed.any())
            return false;
        for (Touch& touch : touches)
            Place(touch, touch.position, TouchPhase::Canceled);
        // Adds to `released`, so keys let go earlier in this frame keep their mark.
        for (Switches* switches : {&keys, &buttons})
            switches->released |= std::exchange(switches->held, {});
        return true;
    }
};

Devices devices;

// Before everything in that phase that reads the devices.
const FrameHook readDevices(Phase::Input, Input::BeginFrame, -100);
const FrameHook forgetDevices(Phase::Shutdown, Input::Reset);

} // namespace

Vec2 Input::MousePosition()
{
    return devices.mouse;
}

bool Input::MousePressed(MouseButton button)
{
    return devices.buttons.pressed[static_cast<size_t>(button)];
}

bool Input::MouseHeld(MouseButton button)
{
    return devices.buttons.held[static_cast<size_t>(button)];
}

bool Input::MouseReleased(MouseButton button)
{
    return devices.buttons.released[static_cast<size_t>(button)];
}

Vec2 Input::Wheel()
{
    return devices.wheel;
}

std::span<const Touch> Input::Touches()
{
    return devices.touches;
}

int Input::TouchCount()
{
    return static_cast<int>(devices.touches.size());
}

Touch Input::GetTouch(int index)
{
    // A negative index becomes a huge unsigned one, so `at` throws for it too.
    return devices.touches.at(index);
}

bool Input::MultiTouchEnabled()
{
    return devices.multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    devices.multiTouch = enabled;
}

bool Input::KeyPressed(Key key)
{
    return devices.keys.pressed[static_cast<size_t>(key)];
}

bool Input::KeyTyped(Key key)
{
    return devices.keys.typed[static_cast<size_t>(key)];
}

bool Input::KeyHeld(Key key)
{
    return devices.keys.held[static_cast<size_t>(key)];
}

bool Input::KeyReleased(Key key)
{
    return devices.keys.released[static_cast<size_t>(key)];
}

const std::string& Input::TypedText()
{
    return devices.text;
}

void Input::Post(InputEvent event)
{
    devices.queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents()
{
    return !devices.queue.empty();
}

void Input::BeginFrame()
{
    devices.ForgetLastFrame();
    const auto take = [](const auto& event) { return devices.Take(event); };
    // A press, a move and a release posted together take three frames, one event each.
    while (!devices.queue.empty() && std::visit(take, devices.queue.front()))
        devices.queue.pop_front();
}

void Input::Reset()
{
    devices = {};
}

} // namespace engine
