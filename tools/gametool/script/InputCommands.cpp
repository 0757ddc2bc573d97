/*
 * Turns script lines into touches, wheel turns, key presses, typed text and focus changes. Target
 * words go through Locate, which gives a point on the screen, and the point then goes to a driver
 * function or into an event for Perform. `press`, `move` and `release` spread one touch over
 * several lines; what links them is the pointer's current position, which `move by` and `release`
 * read back from Input. `drag` and `pinch` do a whole gesture in one line.
 */
#include "engine/app/Application.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"

namespace gametool {
namespace {

using namespace engine;

// Without --anyway, Locate is asked for a touchable spot. TakeDestination asks for Reach::Anywhere
// instead, since a finger that is already down may end over a covered place.
Vec2 TakeTouchPoint(Arguments& arguments)
{
    const Reach reach = arguments.Flag("anyway") ? Reach::Anywhere : Reach::Touchable;
    return Locate(arguments.Word(), reach);
}

/// A target, or "by DX,DY" from `from`.
Vec2 TakeDestination(Arguments& arguments, Vec2 from)
{
    const std::string word = arguments.Word();
    if (word != "by")
        return Locate(word, Reach::Anywhere);
    const auto offset = TryParseNumbers(arguments.Word(), ',', 2);
    if (offset.empty())
        throw Failure("'by' needs DX,DY");
    // From (100, 200), "by 30,-20" gives (130, 180).
    return from + Vec2(offset[0], offset[1]);
}

// A name's position in the list is the numeric value of its Key: a is 0, z is 25, the digit 0 is
// 26 and escape is 36. The list must keep the order of the Key enumeration, because a name added
// to only one of them shifts all that follow. The names are in lower case because the wanted name
// is lowered before the search.
Key KeyNamed(const std::string& name)
{
    static const auto names = SplitNonEmpty("a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 "
                                            "escape enter space tab backspace delete left right up down home end "
                                            "pageup pagedown plus minus shift control alt");
    const auto found = std::ranges::find(names, ToLower(name));
    if (found == names.end())
        throw Failure("unknown key '{}'", name);
    return static_cast<Key>(found - names.begin());
}

void TapCommand(Arguments& arguments)
{
    Tap(TakeTouchPoint(arguments));
}

void DragCommand(Arguments& arguments)
{
    const double seconds = arguments.NumberOption("seconds", 0.25);
    // The start has a statement of its own because `by` counts from it, and because the arguments
    // of a call are evaluated in no fixed order while the words must be taken from left to right.
    const Vec2 from = TakeTouchPoint(arguments);
    Drag(from, TakeDestination(arguments, from), seconds);
}

void Press(Arguments& arguments)
{
    Perform(PointerPressed{TakeTouchPoint(arguments)});
}

void Move(Arguments& arguments)
{
    const double seconds = arguments.NumberOption("seconds", 0.1);
    MoveTo(TakeDestination(arguments, Input::MousePosition()), seconds);
}

void Release(Arguments&)
{
    Perform(PointerReleased{Input::MousePosition()});
}

void Pinch(Arguments& arguments)
{
    constexpr int Frames = 15;
    const Vec2 middle = Locate(arguments.Word(), Reach::Anywhere);
    // FROM and TO are distances between the fingers, so each finger stands half of that from the
    // middle: 200 puts them 100 to the left and 100 to the right. The declaration evaluates its
    // parts in order, so FROM is taken before TO.
    const Vec2 from(arguments.Number() / 2, 0), to(arguments.Number() / 2, 0);
    Input::Post(PointerPressed{middle - from, 0});
    Perform(PointerPressed{middle + from, 1});
    // Counting from 1 makes the last ratio 15/15, so the fingers arrive at `to`, where they are
    // lifted. Without the cast the division would be between integers and give 0 until the last
    // frame.
    for (int frame = 1; frame <= Frames; ++frame) {
        const Vec2 offset = Mix(from, to, static_cast<float>(frame) / Frames);
        Input::Post(PointerMoved{middle - offset, 0});
        Perform(PointerMoved{middle + offset, 1});
    }
    Input::Post(PointerReleased{middle - to, 0});
    Perform(PointerReleased{middle + to, 1});
}

void Wheel(Arguments& arguments)
{
    // The wheel event carries no position, so the pointer has to be moved to the target first.
    MoveTo(Locate(arguments.Word(), Reach::Anywhere), 0);
    Perform(WheelTurned{Vec2(0, arguments.Number())});
}

void KeyCommand(Arguments& arguments)
{
    const double seconds = arguments.NumberOption("seconds", 0);
    PressKey(KeyNamed(arguments.Word()), seconds);
}

void Type(Arguments& arguments)
{
    // Sends one event for each code point, not for each byte, so that a character of several bytes
    // in UTF-8 arrives whole.
    for (const char32_t character : DecodeUtf8(arguments.Word()))
        Perform(TextTyped{EncodeUtf8(character)});
}

void Focus(Arguments& arguments)
{
    const std::string state = arguments.Word();
    if (state != "on" && state != "off")
        throw Failure("expected 'on' or 'off'");
    // Going to the background takes the focus away and pauses the game as well; `on` undoes both.
    Application::SetFocus(state == "on");
    Application::SetPaused(state == "off");
}

const Registered<ScriptCommand> commands{
    {"tap", "[--anyway] TARGET", "Taps it once it is there and not covered; with --anyway, covered or not.",
     TapCommand},
    {"drag", "[--seconds S] TARGET (TARGET | by DX,DY)", "Presses, moves and releases.", DragCommand},
    {"press", "[--anyway] TARGET", "Puts the finger down and leaves it there.", Press},
    {"move", "[--seconds S] (TARGET | by DX,DY)", "Moves the finger.", Move},
    {"release", "", "Lifts the finger.", Release},
    {"pinch", "TARGET FROM TO", "Moves two fingers from one distance in pixels to another.", Pinch},
    {"wheel", "TARGET NOTCHES", "Turns the mouse wheel there; positive is away from the user.", Wheel},
    {"back", "", "Presses the back key.", [](Arguments&) { PressKey(Key::Escape); }},
    {"key", "[--seconds S] NAME", "Presses a key: a, 7, enter, backspace, left ...", KeyCommand},
    {"type", "TEXT", "Types the text.", Type},
    {"focus", "on|off", "Brings the game to the front or sends it to the background.", Focus},
    {"quit", "", "Closes the game's window.", [](Arguments&) { Application::Quit(); }},
};

} // namespace
} // namespace gametool
