/*
 * Checks the arithmetic between anchors, margins, pivots and positions, first as templates set
 * them and then as code changes them with no frame in between.
 */
#include "UiTest.h"

using namespace engine;
using RectTransformTest = UiTest;

TEST_F(RectTransformTest, TemplatesPlaceByAnchors)
{
    Show(R"({"name": "Panel", "size": [400, 200], "pivot": "bottomLeft", "children": {
        "Corner": {"anchor": "topRight", "position": [-10, -20], "size": 50},
        "Inner": {"margin": [10, 20, 30, 40], "anchor": "stretch"},
        "Band": {"anchor": "stretchTop", "pivot": "top", "size": [0, 30], "margin": 25},
        "Plain": {"position": [5, 5], "Image": {}}}})");

    // The panel's bottom left corner is at the middle of the screen, so its top right is (940,
    // 1160), from which (-10, -20) is counted.
    EXPECT_THAT(RectOf("Corner").ScreenCenter(), IsAt(930, 1140));
    EXPECT_THAT(RectOf("Inner").WorldCorners()[0], IsAt(550, 980));
    // Margins run left, bottom, right, top: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_THAT(RectOf("Inner").Size(), IsAt(360, 140));
    // The margin counts only along the stretched axis: the width is 400 - 2 * 25, while the height
    // and the top edge stay untouched.
    EXPECT_THAT(RectOf("Band").Size(), IsAt(350, 30));
    EXPECT_THAT(RectOf("Band").ScreenCenter(), IsAt(740, 1145));
    EXPECT_THAT(RectOf("Plain").ScreenCenter(), IsAt(745, 1065));
}

TEST_F(RectTransformTest, StaysConsistentWithoutAFrame)
{
    const auto panel = Show(R"({"size": [400, 200], "children": {"Pin": {"anchor": "right", "size": 10}}})");
    const auto pin = panel->Find("Pin");

    pin->SetLocalPosition({150, 30, 0});
    // The right anchor lies 200 from the panel's middle, so 150 is 50 short of it. Widening the
    // panel moves the anchor to 300 and the pin to 250.
    EXPECT_THAT(RectOf("Pin").AnchoredPosition(), IsAt(-50, 30));
    RectTransform::Of(panel).SetSize({600, 200});
    EXPECT_THAT(pin->LocalPosition(), IsAt(250, 30));

    pin->SetParent(canvas, Keep::World);
    // On the canvas the right anchor is at 540, and 250 - 540 = -290.
    EXPECT_THAT(RectOf("Pin").AnchoredPosition(), IsAt(-290, 30));
    pin->SetParent(panel, Keep::Local);
    // Keep::Local preserves the position relative to the anchor, not the local position: 300 - 290
    // = 10.
    EXPECT_THAT(pin->LocalPosition(), IsAt(10, 30));
    EXPECT_THAT(Instantiate(pin, panel)->LocalPosition(), IsAt(10, 30));
}
