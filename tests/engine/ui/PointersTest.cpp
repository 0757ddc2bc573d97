/*
 * Checks which object hears a press, a click or a drag, and when the UI keeps a touch from the
 * colliders behind it. Small listener components append a word per callback to one shared string,
 * so a single comparison proves both which calls came and in what order. Take reads and empties
 * that string, and has to be called after each step so that the next one starts from nothing.
 */
#include "UiTest.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/pointer/Pointers.h"

using namespace engine;
using PointersTest = UiTest;

namespace {

std::string heard;

class Listener : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent& pointer) override { heard += pointer.dragging ? "dragclick " : "click "; }
};
ENGINE_TYPE(Listener, Component);

class DragListener : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};
ENGINE_TYPE(DragListener, Component);

// Leaves the string empty, since exchange returns the old value while storing the new one.
std::string Take()
{
    return std::exchange(heard, "");
}

} // namespace

TEST_F(PointersTest, APressRisesToItsHandlerAndADragTakesItAway)
{
    const auto pager = Show(
        R"({"size": 0, "children": {"Card": {"Listener": {}, "children": {"Face": {"size": 200, "Image": {}}}}}})");
    Tap(Middle);
    EXPECT_EQ(Take(), "down up click ");
    Drag(Middle, Middle + Vec2(150, 0));
    // No click, because the finger is released 150 from the middle while the face reaches only
    // 100.
    EXPECT_EQ(Take(), "down up ");

    pager->AddComponent<DragListener>();
    Drag(Middle, Middle + Vec2(10, 0));
    // A move of 10 is too short to become a drag, so the press stays a click even with a drag
    // handler above.
    EXPECT_EQ(Take(), "down up click ");
    Drag(Middle, Middle + Vec2(80, 0));
    // The drag belongs to the pager, another object than the card that took the press. The card is
    // therefore released before the drag begins and gets no click, although the finger is still
    // over it.
    EXPECT_EQ(Take(), "down up begin end ");

    pager->Find("Card")->AddComponent<DragListener>();
    Drag(Middle, Middle + Vec2(80, 0));
    // The card's own drag handler is nearer than the pager's. As the same object handles both, it
    // keeps its press during the drag and still gets the click, with dragging set.
    EXPECT_EQ(Take(), "down begin up dragclick end ");
}

TEST_F(PointersTest, AnInterruptedPressNeverClicks)
{
    const auto card = Show(R"({"size": 200, "Image": {}, "Listener": {}})");
    Send(PointerPressed{Middle});
    Send(InputInterrupted{});
    // The press is ended with an up, so that a handler does not stay pressed, but without a click.
    EXPECT_EQ(Take(), "down up ");

    Send(PointerPressed{Middle});
    Pointers::SetEnabled(false);
    Send(PointerReleased{Middle});
    Tap(Middle);
    // Disabling ends the press at once; the release and the tap that follow go unheard.
    EXPECT_EQ(Take(), "down up ");

    Pointers::SetEnabled(true);
    Send(PointerPressed{Middle});
    DestroyImmediately(card);
    Send(PointerReleased{Middle});
    // The handler is gone before the release, so nothing may be called on it.
    EXPECT_EQ(Take(), "down ");
}

TEST_F(PointersTest, CollidersGetWhatTheUiLetsThrough)
{
    Build(R"({"position": [0, 0, -10], "Camera": {}, "ColliderRaycaster": {}})");
    Build(R"({"BoxCollider": {}, "Listener": {}})");
    // Whether each cover keeps a tap in the middle from the box behind it. Transparent and
    // mirrored graphics still block. The masked one would reach the middle with its 200 units, but
    // its mask shows only x from 40 to 60.
    const std::pair<const char*, bool> covers[] = {
        {R"({"size": 200, "Image": {"color": "#00000000"}})", true},
        {R"({"size": 200, "Image": {}, "scale": [-1, 1, 0]})", true},
        {R"({"size": 200, "Image": {}, "scale": 0})", false},
        {R"({"size": 200, "Image": {"catchesPointer": false}})", false},
        {R"({"size": 200, "CutOutImage": {"hole": [-10, -10, 20, 20]}})", false},
        {R"({"CanvasGroup": {"catchesPointer": false}, "children": {"A": {"size": 200, "Image": {}}}})", false},
        {R"({"size": 20, "position": [50, 0], "RectMask": {}, "children": {"A": {"size": 200, "Image": {}}}})", false},
    };
    for (const auto& [text, blocks] : covers) {
        const auto cover = Show(text);
        Tap(Middle);
        EXPECT_EQ(Take(), blocks ? "" : "down up click ") << text;
        // The next cover must be alone on the canvas, or this one would go on blocking.
        DestroyImmediately(cover);
    }
}
