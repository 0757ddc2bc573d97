/*
 * Checks the sizes and positions that layout groups, size fitters and aspect fitters give to their
 * children and themselves. Templates are settled by Show, then the tests change a child or a size
 * and let a frame or Layout::Flush work out the result. A component with a known area stands in
 * for text, both to tie height to width and to reveal needless measuring.
 */
#include "UiTest.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutElement.h"

using namespace engine;
using LayoutTest = UiTest;

namespace {

/// Has a fixed area, as wrapped text has, and counts how often it is asked.
class Paragraph : public LayoutComponent, public LayoutSource {
public:
    // The height follows from the current width, so it is right only if the horizontal pass has
    // already set that width: 20000 / 400 = 50.
    SizeRequest Measure(Axis axis) override
    {
        ++questions;
        return {.preferred = axis == AxisX ? 1000 : 20000 / Rectangle().Width()};
    }

    int questions = 0;
};
ENGINE_TYPE(Paragraph, Component);

} // namespace

TEST_F(LayoutTest, AColumnFollowsItsChildren)
{
    const auto column = Show(R"({"pivot": "top", "size": [300, 0], "VerticalLayout": {"spacing": 10, "padding": 5},
        "SizeFitter": {"height": true}, "children": {"A": {"size": 100}, "B": {"size": 40}, "C": {"size": 60},
        "Badge": {"size": 500, "LayoutElement": {"ignore": true}}}})");
    // C is 60 high, so its middle lies 30 below its top edge; the column's pivot is at its top,
    // which makes positions negative.
    const auto expect = [&](float height, float topOfC) {
        RunFrames();
        EXPECT_FLOAT_EQ(RectTransform::Of(column).Height(), height);
        EXPECT_THAT(column->Find("C")->LocalPosition(), IsAt(0, -topOfC - 30));
    };
    // 5 + 100 + 10 + 40 + 10 + 60 + 5 = 230, with C starting after 165. The badge of 500 is
    // ignored. An inactive or destroyed child takes its spacing with it: 5 + 40 + 10 + 60 + 5 =
    // 120.
    expect(230, 165);
    column->Find("A")->SetActive(false);
    expect(120, 55);
    RectOf("B").SetSize({40, 80});
    expect(160, 95);
    column->Find("C")->SetAsFirstSibling();
    expect(160, 5);
    DestroyImmediately(column->Find("B"));
    expect(70, 5);
}

TEST_F(LayoutTest, ARowSharesOutItsWidth)
{
    auto& row = RectTransform::Of(Show(R"({"HorizontalLayout": {"controlWidth": true}, "children": {
        "A": {"LayoutElement": {"min": [50, -1], "preferred": [150, -1], "flexible": [1, -1]}},
        "B": {"LayoutElement": {"preferred": [100, -1], "flexible": [3, -1]}}}})"));
    // With 20, the minimums hold and the row overflows. With 150, the 100 beyond the minimums is
    // half of the 200 that the preferred sizes still want, so both get half of their wish. With
    // 650, the 400 beyond the preferred sizes is split 1 to 3.
    for (const auto& [room, a, b] : {std::array{20, 50, 0}, {150, 100, 50}, {650, 250, 400}}) {
        row.SetSize(AxisX, room);
        Layout::Flush();
        EXPECT_THAT(Vec2(RectOf("A").Width(), RectOf("B").Width()), IsAt(a, b)) << room;
    }
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndThenRest)
{
    const auto bubble = Show(R"({"size": [420, 0], "SizeFitter": {"height": true},
        "VerticalLayout": {"padding": 10, "controlWidth": true, "controlHeight": true}, "children": {
        "Row": {"HorizontalLayout": {"controlWidth": true, "controlHeight": true}, "children": {"Words": {"Paragraph": {}}}}}})");
    EXPECT_THAT(RectOf("Words").Size(), IsAt(400, 50));
    EXPECT_FLOAT_EQ(RectTransform::Of(bubble).Height(), 70);

    Part<Paragraph>("Words")->questions = 0;
    // Neither moving the group nor adding an object elsewhere may cause a new layout, or resting
    // windows would be measured again in vain.
    bubble->SetLocalPosition({10, 10, 0});
    SceneObject::Create("Unrelated");
    RunFrames(3);
    EXPECT_EQ(Part<Paragraph>("Words")->questions, 0);
}

TEST_F(LayoutTest, AGridWrapsAndAPictureCoversIt)
{
    auto& grid = RectTransform::Of(Show(R"({"size": [320, 0], "pivot": "topLeft", "SizeFitter": {"height": true},
        "GridLayout": {"spacing": 10, "alignment": "topLeft"}, "children": {
        "A": {"size": 0}, "B": {"size": 0}, "C": {"size": 0}, "D": {"size": 0},
        "Back": {"LayoutElement": {"ignore": true}, "AspectFitter": {"mode": "coverParent", "ratio": 2}}}})"));
    // Three cells of 100 and two gaps of 10 fill 320 exactly, so D starts the second row. The grid
    // is then 210 high, and covering 320 x 210 at a ratio of 2 takes 420 x 210.
    EXPECT_THAT(RectOf("D").Owner()->LocalPosition(), IsAt(50, -160));
    EXPECT_THAT(RectOf("Back").Size(), IsAt(420, 210));

    grid.SetSize(AxisX, 500);
    RunFrames();
    // Four cells need 430 and fit into 500, so D ends the first row at 3 * 110 + 50 = 380. The
    // height drops to 100, and now the width decides the picture's size.
    EXPECT_THAT(RectOf("D").Owner()->LocalPosition(), IsAt(380, -50));
    EXPECT_THAT(RectOf("Back").Size(), IsAt(500, 250));
}
