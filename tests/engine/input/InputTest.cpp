/*
 * Posts pointer, key and text events in one go, then steps Input frame by frame and checks how
 * they are spread out. The rule tested is that no frame swallows a change: events that would hide
 * each other go to later frames, while those that fit together share one. Frames turns each frame
 * into a short string, so that a test reads as a list of frames. Input is reached through static
 * calls and its state is shared, so the fixture resets it after each test.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// Posts the events at once and describes each frame that it takes to show them.
std::vector<std::string> Frames(std::initializer_list<InputEvent> events)
{
    // Indexed by the number of the touch's phase, so the names must stay in the order of that
    // enum.
    constexpr const char* phases[] = {"began", "moved", "still", "ended", "canceled"};
    for (const InputEvent& event : events)
        Input::Post(event);
    std::vector<std::string> frames;
    while (Input::HasQueuedEvents()) {
        Input::BeginFrame();
        std::string frame;
        for (const Touch& touch : Input::Touches())
            frame += fmt::format("{}:{}@{} ", touch.fingerId, phases[static_cast<int>(touch.phase)], touch.position.x);
        frame += Input::MousePressed() ? "v" : "";
        frame += Input::MouseHeld() ? "_" : "";
        frame += Input::MouseReleased() ? "^" : "";
        // A first press counts as pressed and is asked about first, so "<again>" shows only for a
        // repeat while the key is down.
        frame += Input::KeyPressed(Key::Backspace) ? "<pressed>" : Input::KeyTyped(Key::Backspace) ? "<again>" : "";
        frame += Input::KeyReleased(Key::Backspace) ? "<released>" : "";
        frames.push_back(frame + Input::TypedText());
    }
    return frames;
}

class InputTest : public testing::Test {
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, AFlickWithinOneFrameStillShowsEveryPhase)
{
    EXPECT_THAT(Frames({PointerPressed{{1, 0}}, PointerMoved{{2, 0}}, PointerMoved{{5, 0}}, PointerReleased{{5, 0}},
                        PointerPressed{{9, 0}}}),
                ElementsAre("0:began@1 v_", "0:moved@5 _", "0:ended@5 ^", "0:began@9 v_"));
    // The finger was last at (9, 0). Both moves fall into one frame, so delta is the whole way,
    // (12, 2) - (9, 0) = (3, 2).
    Frames({PointerMoved{{10, 1}}, PointerMoved{{12, 2}}});
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(3, 2));
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, ASecondFingerNeverActsAsTheMouseAndCanBeSwitchedOff)
{
    const std::initializer_list<InputEvent> pinch = {PointerPressed{{1, 0}}, PointerPressed{{7, 0}, 1},
                                                     PointerReleased{{1, 0}}, PointerReleased{{8, 0}, 1}};
    EXPECT_THAT(Frames(pinch), ElementsAre("0:began@1 1:began@7 v_", "0:ended@1 1:ended@8 ^"));
    // Finger 1 ended at 8, yet the mouse stays where finger 0 let go.
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 0));
    Input::SetMultiTouchEnabled(false);
    EXPECT_THAT(Frames(pinch), ElementsAre("0:began@1 v_", "0:ended@1 ^"));
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder)
{
    const KeyChanged down{Key::Backspace, true};
    EXPECT_THAT(Frames({TextTyped{"a"}, TextTyped{"b"}, down, down, TextTyped{"c"}, KeyChanged{Key::Backspace, false}}),
                ElementsAre("ab", "<pressed>", "<again>", "<released>c"));
}

TEST_F(InputTest, AnInterruptionLeavesNothingHeld)
{
    // The interruption ends both the touch and the key. The release that comes after it finds no
    // finger down, so its frame is empty.
    EXPECT_THAT(
        Frames({PointerPressed{{1, 0}}, KeyChanged{Key::Backspace, true}, InputInterrupted{}, PointerReleased{{1, 0}}}),
        ElementsAre("0:began@1 v_<pressed>", "0:canceled@1 ^<released>", ""));
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
}

} // namespace
} // namespace engine
