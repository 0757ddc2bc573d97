/*
 * Checks interface elements that follow a point of the town map, and the list that refreshes
 * clouds. The fixture builds a town camera and a canvas with two elements: marker sits in an area
 * of half the screen and has no borders, kept sits in a full-size area with a border. Each test
 * sets a target, runs a frame or more so that the element moves, and reads its anchored position.
 * CountingCloud replaces the refresh with a counter, which shows how often the list calls it.
 */
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "town/map/CameraController.h"
#include "town/map/CloudManager.h"
#include "town/map/UICloud.h"

using namespace engine;

namespace {

/// Counts how often its list refreshes it.
class CountingCloud : public UICloud {
public:
    void UpdateCloud() override { ++updates; }

    int updates = 0;
};
ENGINE_TYPE(CountingCloud, UICloud);

// The alias below gives the template instance a plain name, which the macros can take as a type
// and as the base of the list.
class CountingCloudList : public CloudManager<CountingCloud> {};
using CountingCloudBase = CloudManager<CountingCloud>;
ENGINE_TYPE_NAMED(CountingCloudBase, Component, "CountingCloudBase");
ENGINE_TYPE(CountingCloudList, CountingCloudBase);

// Allows 0.02 of a pixel for rounding, and prints the actual point when a check fails.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.02f && std::abs(arg.y - y) < 0.02f;
}

/// A town camera 20 units tall over a 1080 x 1920 screen, so that a unit is 96 pixels and the origin is in the middle.
class MapAttachedElementTest : public EngineTest {
protected:
    MapAttachedElementTest()
    {
        Screen::SetSize(1080, 1920);
        Build(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10}, "CameraController": {}})");
        const auto canvas = Build(R"({"Canvas": {}, "CanvasScaler": {}, "children": {
            "Area": {"anchor": "bottomLeft", "pivot": "bottomLeft", "size": [540, 960], "children": {
              "Marker": {"anchor": "bottomLeft", "pivot": "bottomLeft", "size": [100, 50],
                "UIMapAttachedElement": {"parentRectTransform": "..", "elementRectTransform": "."}}}},
            "Whole": {"anchor": "stretch", "children": {
              "Border": {"anchor": "stretch", "margin": [20, 30, 40, 50]},
              "Kept": {"anchor": "bottomLeft", "pivot": "bottomLeft", "size": [100, 50],
                "UIMapAttachedElement": {"parentRectTransform": "..", "bordersRectTransform": "../Border",
                  "elementRectTransform": "."}}}}}})");
        RunFrames();
        marker = canvas->Find("Area/Marker")->GetComponent<UIMapAttachedElement>();
        kept = canvas->Find("Whole/Kept")->GetComponent<UIMapAttachedElement>();
    }

    static Vec2 PlaceOf(const Ref<UIMapAttachedElement>& element)
    {
        // Measured from the parent's bottom left corner, since both elements have their anchor and
        // pivot there.
        return RectTransform::Of(element->Owner()).AnchoredPosition();
    }

    Ref<UIMapAttachedElement> marker;
    Ref<UIMapAttachedElement> kept;
};

} // namespace

TEST_F(MapAttachedElementTest, FollowsAWorldPointOrAnObjectScaledToItsArea)
{
    // With no object the second argument is the world point itself; with one it is an offset from
    // that object. The result may lie outside the area, as marker has no border: 750 is beyond its
    // width of 540.
    marker->SetTarget({}, {10, 5, 0});
    RunFrames();
    EXPECT_EQ(marker->GetMapPosition(), Vec3(10, 5, 0));
    // (540 + 960, 960 + 480) on the screen is half that in an area of half the screen.
    EXPECT_THAT(PlaceOf(marker), IsAt(750, 720));

    const auto house = SceneObject::Create("House");
    house->SetWorldPosition({2, -1, 0});
    marker->SetTarget(house, {1, 1, 0});
    RunFrames();
    // The house at (2, -1) plus (1, 1) gives (3, 0), on the screen (540 + 288, 960), and half of
    // that in the area.
    EXPECT_THAT(PlaceOf(marker), IsAt(414, 480));
    house->SetWorldPosition({-3, -5, 0});
    RunFrames();
    // Moving the house is enough, without a new target: (-2, -4) is (348, 576) on the screen, then
    // halved.
    EXPECT_THAT(PlaceOf(marker), IsAt(174, 288));
}

TEST_F(MapAttachedElementTest, StaysInsideItsBorder)
{
    // The border stands 20 in from the left, 30 from the bottom, 40 from the right and 50 from the top of 1080 x 1920.
    struct Case {
        Vec3 world;
        Vec2 place;
    };
    // The middle of the map is inside the border and stays unchanged. The point at (-50, -50)
    // falls far off the screen, so the element stops at the border's lower left corner, (20, 30).
    for (const Case& target : {Case{{0, 0, 0}, {540, 960}}, Case{{50, 50, 0}, {1020 - 40 - 100, 1840 + 50 - 50}},
                               Case{{-50, -50, 0}, {20, 30}}}) {
        kept->SetTarget({}, target.world);
        RunFrames();
        EXPECT_THAT(PlaceOf(kept), IsAt(target.place.x, target.place.y)) << target.world.x;
    }
}

TEST_F(MapAttachedElementTest, StandsStillWithoutATownCamera)
{
    marker->SetTarget({}, {1, 0, 0});
    RunFrames();
    const Vec2 place = PlaceOf(marker);
    DestroyImmediately(CameraController::Instance()->Owner());
    // With a camera this target would move the marker from (318, 480) to (78, 672).
    marker->SetTarget({}, {-4, 4, 0});
    RunFrames();
    EXPECT_EQ(PlaceOf(marker), place);
}

TEST_F(MapAttachedElementTest, ACloudListRefreshesItsCloudsAndForgetsDestroyedOnes)
{
    const auto list = Make<CountingCloudList>("Clouds");
    for (int cloud = 0; cloud < 2; ++cloud)
        list->clouds.push_back(Build(R"({"size": [10, 10], "CountingCloud": {"parentRectTransform": "."}})")
                                   ->GetComponent<CountingCloud>());
    RunFrames(3);
    EXPECT_EQ(list->clouds[0]->updates, 3);

    list->HideClouds();
    EXPECT_FALSE(list->clouds[0]->Owner()->IsActive());
    EXPECT_FALSE(list->clouds[1]->Owner()->IsActive());
    list->ShowClouds();
    EXPECT_TRUE(list->clouds[1]->Owner()->IsActive());

    const Ref<CountingCloud> first = list->clouds[0];
    Destroy(list->clouds[1]->Owner());
    RunFrames(2);
    ASSERT_EQ(list->clouds.size(), 1u);
    EXPECT_EQ(list->clouds[0], first);
    // Three refreshes from before and one for each of the last two frames. Hiding and showing the
    // clouds adds none.
    EXPECT_EQ(first->updates, 5);
}
