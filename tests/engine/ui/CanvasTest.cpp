/*
 * Checks how a canvas scales, sorts, fades and hit-tests its graphics, and what meshes those
 * graphics build. Templates go through Show, which hangs them on the fixture's canvas and runs
 * frames before the checks. Colours are read from the draw list that Display composes, whereas
 * areas come from a graphic's own mesh, so drawing order and shape are tested apart.
 */
#include "UiTest.h"

#include "engine/graphics/Display.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/pointer/Pointers.h"

using namespace engine;

namespace {

class CanvasTest : public UiTest {
protected:
    /// The colour of each triangle's first corner, in drawing order and without repeats.
    static std::vector<Pixel> DrawnColors()
    {
        const DrawList list = Display::Compose();
        std::vector<Pixel> colors;
        for (const DrawList::Command& command : list.Commands())
            for (const DrawList::Point& point : command.points)
                if (colors.empty() || colors.back() != point.color)
                    colors.push_back(point.color);
        return colors;
    }

    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
};

// Sums half the cross product of two edges per triangle. The length ignores winding, so flipped
// triangles count as positive, and overlapping ones count twice.
float AreaOf(Graphic& graphic)
{
    Mesh mesh;
    graphic.MakeMesh(mesh);
    float area = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.triangles[i + k]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

} // namespace

TEST_F(CanvasTest, FollowsTheScreenAndItsCamera)
{
    Show(
        R"({"children": {"Corner": {"anchor": "topRight", "position": [-100, -100], "size": 100, "Image": {}}}, "anchor": "stretch"})");
    Screen::SetSize(540, 1200);
    RunFrames();
    EXPECT_THAT(RectTransform::Of(canvas).Size(), IsAt(1080, 2400));
    // Half the reference width gives a scale of 0.5. The corner lies at (1080 - 100, 2400 - 100) =
    // (980, 2300) units, so at (490, 1150) pixels.
    EXPECT_THAT(RectOf("Corner").Owner()->WorldPosition(), IsAt(490, 1150));

    const auto camera =
        Build(R"({"position": [3, 0, -10], "Camera": {"orthographicSize": 12}})")->GetComponent<Camera>();
    canvas->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    // The camera sees 24 world units in height for 2400 canvas units, so 0.01 each. The corner is
    // (440, 1100) units from the middle, giving (3 + 4.4, 11). No frame runs in between, so the
    // new mode has to apply at once.
    EXPECT_THAT(RectOf("Corner").Owner()->WorldPosition(), IsAt(7.4f, 11));
    camera->SetWorldPosition({-20, 5, -10});
    RunFrames();
    EXPECT_THAT(RectOf("Corner").ScreenCenter(), IsAt(490, 1150));
    // The image is 50 pixels wide around x = 490 and ends at 515, so 510 hits and 520 misses.
    EXPECT_TRUE(Pointers::IsOverUi({510, 1170}));
    EXPECT_FALSE(Pointers::IsOverUi({520, 1170}));

    canvas->GetComponent<CanvasScaler>()->SetMatch(1);
    // Matching the height gives a scale of 1200 / 1920 = 0.625, and 540 / 0.625 = 864.
    EXPECT_THAT(RectTransform::Of(canvas).Size(), IsAt(864, 1920));
}

TEST_F(CanvasTest, DrawsAndHitsInHierarchyOrderUnlessSortingIsOverridden)
{
    // All three overlap at the middle of the screen. Red has a sorting order from the start, but
    // it must count for nothing until overrideSorting is set.
    Show(R"({"size": 0, "children": {
        "Red": {"size": 100, "Image": {"color": "#ff0000"}, "Canvas": {"sortingOrder": 1}},
        "Green": {"SpriteRenderer": {"color": "#00ff00"}},
        "Blue": {"size": 100, "Image": {"color": "#0000ff"}}}})");
    Part<SpriteRenderer>("Green")->sprite = Sprite::White();
    EXPECT_THAT(DrawnColors(), testing::ElementsAre(Red, Green, Blue));
    EXPECT_EQ(Pointers::UiObjectAt(Middle)->Name(), "Blue");

    Part<Canvas>("Red")->overrideSorting = true;
    Part<SpriteRenderer>("Green")->SetSortingLayer("ParticlesOnUI");
    EXPECT_THAT(DrawnColors(), testing::ElementsAre(Blue, Red, Green));
    // Green is now drawn on top, yet the sprite does not take the pointer, so the topmost UI
    // graphic below it is found.
    EXPECT_EQ(Pointers::UiObjectAt(Middle)->Name(), "Red");

    // Disabling the outer canvas must also hide the nested canvas that sorts by itself and the
    // sprite among its children.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(DrawnColors(), testing::IsEmpty());
    EXPECT_FALSE(Pointers::IsOverUi(Middle));
}

TEST_F(CanvasTest, GroupsFadeNestedCanvasesToo)
{
    Show(R"({"CanvasGroup": {"alpha": 0.2}, "children": {
        "Top": {"size": 100, "Image": {"color": "#ff0000"}, "Canvas": {"overrideSorting": true}}}})");
    // 0.2 * 255 = 51. Overriding the sorting takes the nested canvas out of the drawing order but
    // not out of the group's fading.
    EXPECT_THAT(DrawnColors(), testing::ElementsAre(Pixel{255, 0, 0, 51}));
}

TEST_F(CanvasTest, ImagesCoverWhatTheirModeSays)
{
    // Expected areas for a square picture in a rectangle of 200 x 100. The clockwise fill covers
    // one quarter (5000) and half of the next, cut along the diagonal to the rectangle's corner
    // (2500), not at a true 45 degrees. The hole has a negative width and so spans x from 50 to
    // 150; the rectangle ends at 100 from its middle, leaving 50 x 20 to cut out.
    const std::pair<const char*, float> cases[] = {
        {R"("Image": {"preserveAspect": true})", 100 * 100},
        {R"("Image": {"mode": "tiled"})", 200 * 100},
        {R"("Image": {"mode": "filled", "fillAmount": 0.3, "fillDirection": "down"})", 200 * 30},
        {R"("Image": {"mode": "filled", "fillAmount": 0.375, "fillDirection": "clockwise"})", 7500},
        {R"("Image": {"mode": "filled", "fillAmount": 0, "fillDirection": "anticlockwise"})", 0},
        {R"("CutOutImage": {"hole": [150, 10, -100, 20]})", 200 * 100 - 50 * 20},
    };
    for (const auto& [component, area] : cases) {
        // Doubled braces are literal ones to fmt; the single pair receives the component.
        const auto image = Show(fmt::format(R"({{"size": [200, 100], {}}})", component))->GetComponent<Image>();
        image->SetSprite(Sprite::FromPicture(Picture(30, 30)));
        EXPECT_NEAR(AreaOf(*image), area, 1) << component;
    }
}

TEST_F(CanvasTest, AnEnabledMeshEffectChangesWhatIsDrawn)
{
    struct Redden : MeshEffect {
        void ModifyMesh(Mesh& mesh) override
        {
            for (Vertex& vertex : mesh.vertices)
                vertex.color = {1, 0, 0, 1};
        }
    };
    const auto effect = Show(R"({"size": 100, "Image": {"color": "#ffff00"}})")->AddComponent<Redden>();
    EXPECT_THAT(DrawnColors(), testing::ElementsAre(Red));
    // Yellow must return without a frame: the effect may change the mesh that is drawn, but not
    // the graphic's own colour.
    effect->SetEnabled(false);
    EXPECT_THAT(DrawnColors(), testing::ElementsAre(Pixel{255, 255, 0, 255}));
}

TEST_F(CanvasTest, PointsSpreadEvenlyAroundTheCornersOfALine)
{
    const auto line = Show(R"({"LineGraphic": {"points": [[0, 0], [30, 0], [30, 90]]}})")->GetComponent<LineGraphic>();
    // The line is 30 + 90 = 120 long, so the middle point lies 60 along it: 30 to the corner and
    // 30 up from there.
    EXPECT_THAT(line->EvaluatePoints(3), testing::ElementsAre(IsAt(0, 0), IsAt(30, 30), IsAt(30, 90)));
}
