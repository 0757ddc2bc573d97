/*
 * Translates the waiting SDL events into the engine's input messages and into calls on
 * Application. Mouse and touch share the pointer messages, with the left button acting as finger
 * 0. PumpWindowEvents empties the queue and hands window, mouse button and finger events to their
 * helpers; keys that the engine does not know are dropped.
 */
#include "engine/app/EventPump.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code)
{
    // SDL's codes for letters and for digits are consecutive, and this needs Key to list them in
    // the same order: SDLK_c is 2 after SDLK_a and so gives the second key after Key::A.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z)
        return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return after(Key::Digit0, code - SDLK_0);

    // Left and right or keypad variants share one key, and the back button of Android acts as
    // Escape.
    static const std::map<SDL_Keycode, Key> named = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_PLUS, Key::Plus},
        {SDLK_KP_PLUS, Key::Plus},
        {SDLK_MINUS, Key::Minus},
        {SDLK_KP_MINUS, Key::Minus},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
    };
    const auto found = named.find(code);
    return found == named.end() ? std::nullopt : std::optional(found->second);
}

void PostPointer(bool down, Vec2 position, int fingerId)
{
    if (down)
        Input::Post(PointerPressed{position, fingerId});
    else
        Input::Post(PointerReleased{position, fingerId});
}

void OnMouseButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    // Only the left button acts as a pointer and carries a position; the others report just their
    // state.
    if (event.button == SDL_BUTTON_LEFT)
        PostPointer(down, Display::WindowToScreen({event.x, event.y}), 0);
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::Post(ButtonChanged{MouseButton::Right, down});
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::Post(ButtonChanged{MouseButton::Middle, down});
}

/// The system's finger ids are arbitrary; ours are the lowest free numbers.
void OnFinger(const SDL_TouchFingerEvent& event)
{
    // Kept between calls; the index of an entry is our number for that finger. If the ids 71 and
    // 90 come down, they get 0 and 1; when 71 lifts, its entry empties and the next new finger
    // gets 0.
    static std::vector<std::optional<SDL_FingerID>> fingers;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end())
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    // No entry is free, so the list grows. The iterator must be taken anew, because growing may
    // move the entries.
    if (slot == fingers.end())
        slot = fingers.emplace(fingers.end());
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);

    // The index outlives the emptied entry, so a release carries the same number as its press.
    const int fingerId = static_cast<int>(slot - fingers.begin());
    // SDL gives touches as fractions of the window with y pointing down. Here y points up, so 0.25
    // from the top becomes 0.75 of the screen's height.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERMOTION)
        Input::Post(PointerMoved{position, fingerId});
    else
        PostPointer(event.type == SDL_FINGERDOWN, position, fingerId);
}

void OnWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    // A minimised window may come back at its old size or maximised, and either one ends the
    // pause.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
    }
}

} // namespace

void PumpWindowEvents()
{
    // A touch arrives as a mouse event too; only the finger's own events count.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_TEXTINPUT: Input::Post(TextTyped{event.text.text}); break;
        case SDL_MOUSEWHEEL: Input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_MOUSEMOTION:
            // Without this check a touch would move the pointer twice, once here and once as a
            // finger.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::Post(PointerMoved{Display::WindowToScreen({event.motion.x, event.motion.y})});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                OnMouseButton(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only touchscreens count. A trackpad reports fingers too, but their places on the pad
            // are not places on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                OnFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on as
            // further presses.
            if (const auto key = KeyOf(event.key.keysym.sym))
                Input::Post(KeyChanged{*key, event.type == SDL_KEYDOWN});
            break;
        }
    }
}

} // namespace engine
