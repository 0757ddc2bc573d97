/*
 * Drives buttons, toggles, sliders, scroll views and dropdowns with simulated touches and checks
 * their values, callbacks and rectangles. The tests build a control from a template, then tap,
 * pull or drag at screen positions, so the events pass through the same pointer code that picks
 * the object under a finger. Where movement goes on after the release, the tests let seconds pass
 * before they read the result.
 */
#include "UiTest.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Pointers.h"

using namespace engine;
using ControlsTest = UiTest;

namespace {

/// 1000 units of content in a view of 400.
constexpr const char* List = R"({"size": 400, "ScrollView": {"verticalBar": "Bar"}, "children": {
    "Rows": {"anchor": "stretchTop", "pivot": "top", "size": [0, 1000]},
    "Bar": {"anchor": "stretchRight", "size": [20, 0], "Image": {}, "Scrollbar": {"direction": "up", "handle": "Grip"},
            "children": {"Grip": {"anchor": "stretch"}}}}})";

} // namespace

TEST_F(ControlsTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable)
{
    const auto window = Show(R"({"CanvasGroup": {}, "children": {"Ok": {"size": 100, "Image": {}, "Button": {}}}})");
    int clicks = 0;
    Part<Button>("Ok")->onClick.Add([&] {
        // Selection has to come before the click callback, so that a handler can rely on it.
        EXPECT_EQ(Pointers::Selected()->Name(), "Ok");
        ++clicks;
    });
    Tap("Ok");
    Part<Button>("Ok")->interactable = false;
    Tap("Ok");
    Part<Button>("Ok")->interactable = true;
    window->GetComponent<CanvasGroup>()->interactable = false;
    Tap("Ok");
    // Only the first tap counts: the second meets a disabled button, the third a disabled group
    // around an enabled button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn)
{
    // The layout puts the toggles side by side; without it they would overlap and a tap could
    // reach the wrong one.
    Show(R"({"ToggleGroup": {}, "HorizontalLayout": {}, "children": {
        "A": {"size": 100, "Image": {}, "Toggle": {"isOn": true, "onMark": "Tick"}, "children": {"Tick": {}}},
        "B": {"size": 100, "Image": {}, "Toggle": {}}}})");
    std::string told;
    for (const char* name : {"A", "B"})
        Part<Toggle>(name)->onValueChanged.Add([&, name](bool on) { told += fmt::format("{}{:d} ", name, on); });
    Tap("B");
    Tap("B");
    // The old toggle reports off before the new one reports on. Tapping the one that is on cannot
    // switch it off, but it reports its value again.
    EXPECT_EQ(told, "A0 B1 B1 ");
    EXPECT_FALSE(canvas->FindDescendant("Tick")->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerButAProgressBarDoesNot)
{
    const auto slider = Show(R"({"size": [400, 40], "Image": {},
        "Slider": {"value": 8, "maxValue": 10, "wholeNumbers": true, "fill": "Fill", "handle": "Knob"},
        "children": {"Fill": {"anchor": "stretch"}, "Knob": {"size": 50}}})")
                            ->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 320);
    // The finger ends at x = 455, which is 115 of 400 from the left edge at 340. That is 2.875 of
    // 10, rounded to 3, and the knob snaps to 340 + 0.3 * 400 = 460. Leaving the slider vertically
    // does not end the drag.
    Drag(Middle, Middle - Vec2(85, 300));
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_THAT(RectOf("Knob").ScreenCenter(), IsAt(460, 960));

    // Without a handle it only shows progress. The tap in the middle would otherwise have set 5.
    slider->handle = nullptr;
    Tap(Middle);
    EXPECT_EQ(slider->Value(), 3);
    slider->SetMaxValue(2);
    // Lowering the maximum pulls the value down with it, from 3 to 2, which fills the whole width.
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 400);
}

TEST_F(ControlsTest, AListGlidesAfterAFlingAndSpringsBackFromItsEnds)
{
    const auto view = Show(List)->GetComponent<ScrollView>();
    // Zero at the top of the list, growing as the rows move up; negative when they are pulled
    // below their start.
    const auto offset = [&] { return RectOf("Rows").AnchoredPosition().y; };
    Pull(Middle, Middle - Vec2(0, 200));
    // Past the end the list resists: it moves by less than the finger's 200. Pull keeps holding,
    // so the springing back has not begun.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
    Send(PointerReleased{Middle - Vec2(0, 200)});
    RunSeconds(1);
    EXPECT_NEAR(offset(), 0, 0.01f);

    Pull(Middle, Middle + Vec2(0, 300));
    EXPECT_NEAR(offset(), 300, 0.01f);
    Send(PointerReleased{Middle + Vec2(0, 300)});
    RunSeconds(3);
    // Within its range the list follows the finger exactly to 300; the speed left at the release
    // then carries it to the end at 600, where it must stop.
    EXPECT_NEAR(offset(), 600, 0.01f);
    EXPECT_EQ(view->Velocity(), Vec2(0));

    // Rows shorter than the view leave nothing to scroll, so the list returns to its top from an
    // offset that no longer exists.
    RectOf("Rows").SetSize(AxisY, 100);
    RunSeconds(1);
    EXPECT_NEAR(offset(), 0, 0.01f);
}

TEST_F(ControlsTest, AListAndItsBarFollowEachOther)
{
    Show(List);
    EXPECT_EQ(Part<Scrollbar>("Bar")->Value(), 1);
    // The grip's share of the bar is the view's share of the content: 400 * 400 / 1000 = 160. That
    // leaves 240 to travel, so dragging it by 120 scrolls half of 600, to 300.
    EXPECT_FLOAT_EQ(RectOf("Grip").Height(), 160);
    const Vec2 grip = RectOf("Grip").ScreenCenter();
    Drag(grip, grip - Vec2(0, 120));
    EXPECT_THAT(RectOf("Rows").AnchoredPosition(), IsAt(0, 300));
    Send(WheelTurned{{0, -9}});
    EXPECT_EQ(Part<Scrollbar>("Bar")->Value(), 0);
}

TEST_F(ControlsTest, ABarThatMayHideShowsOnlyWhileThereIsSomethingToScroll)
{
    std::string list = List;
    // A length of zero makes this an insertion in front of the key.
    list.replace(list.find("\"verticalBar\""), 0, "\"hideBarsThatFit\": true, ");
    Show(list);
    const auto barShownFor = [&](float rows) {
        RectOf("Rows").SetSize(AxisY, rows);
        RunSeconds(0.1f);
        return canvas->FindDescendant("Bar")->IsActive();
    };
    EXPECT_TRUE(barShownFor(1000));
    EXPECT_FALSE(barShownFor(400));
    // One unit too many is enough. The bar was inactive just before, so bringing it back cannot
    // depend on the bar's own updates.
    EXPECT_TRUE(barShownFor(401));
    EXPECT_FALSE(barShownFor(150));
}

TEST_F(ControlsTest, ADropdownOpensAboveItsNeighboursAndClosesOnAnyTap)
{
    const auto dropdown = Show(R"({"size": [300, 80], "Image": {},
        "Dropdown": {"options": ["Open", "Closed"], "caption": "Caption", "list": "List", "item": "Item"}, "children": {
        "Caption": {"anchor": "stretch", "Text": {}},
        "List": {"active": false, "anchor": "bottom", "pivot": "top", "size": [300, 200], "VerticalLayout": {}, "children": {
            "Item": {"size": [300, 100], "Image": {}, "Toggle": {}, "children": {"Label": {"Text": {}}}}}}}})")
                              ->GetComponent<Dropdown>();
    // Built later, and so in front by hierarchy. It spans y from 610 to 910 and covers most of the
    // open list, which reaches from 920 down to 720, but not the dropdown itself.
    Show(R"({"size": 300, "position": [0, -200], "Image": {}})");
    std::vector<int> chosen;
    dropdown->onValueChanged.Add([&](int index) { chosen.push_back(index); });

    Tap(Middle);
    // The second item spans y from 820 to 720, so a tap at 770 picks index 1.
    Tap(Middle - Vec2(0, 190));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(Part<Text>("Caption")->GetText(), "Closed");
    Tap(Middle);
    ASSERT_TRUE(dropdown->IsOpen());
    Tap(Vec2(5, 5));
    EXPECT_FALSE(dropdown->IsOpen());
    // The tap in the corner of the screen closed the list without choosing anything.
    EXPECT_THAT(chosen, testing::ElementsAre(1));
}
