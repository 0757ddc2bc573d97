/*
 * Drives a clickable town object with posted pointer events and checks which clicks, presses and
 * press ends it reports. The fixture sets up a camera and a box in the middle of the screen; Send
 * posts one event and runs frames so that it is handled, and Hold keeps a finger down for a while.
 * A Recorder on the box logs clicks and press ends as text, in order, and counts press calls
 * apart, as their number depends on the frames run. Take empties that log, so each check sees what
 * came since the last Take.
 */
#include "engine/colliders/BoxCollider.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"
#include "town/map/InteractableObject3D.h"

using namespace engine;

namespace {

/// Writes down what a town object is told.
class Recorder : public InteractableObject3D {
public:
    void OnClick(const PointerEvent&) override { heard += "click "; }
    void OnPress(const PointerEvent&, float pressDuration) override
    {
        ++presses;
        lastPress = pressDuration;
    }
    void OnBreakPress(const PointerEvent&) override { heard += "break "; }

    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
    int presses = 0;
    float lastPress = 0;
};
ENGINE_TYPE(Recorder, InteractableObject3D);

// The camera shows 20 units over 1920 pixels, 96 to a unit, so the box of 2 units spans 444 to 636
// across and 864 to 1056 upward. The first point is its middle, the second lies well outside.
constexpr Vec2 OnIt{540, 960};
constexpr Vec2 Beside{100, 200};

class InteractableObjectTest : public EngineTest {
protected:
    InteractableObjectTest()
    {
        Screen::SetSize(1080, 1920);
        Build(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10}, "ColliderRaycaster": {}})");
        object = Build(R"({"BoxCollider": {"size": [2, 2, 2]}, "Recorder": {}})")->GetComponent<Recorder>();
        // Well past the start, so that a time of 0 is long ago.
        RunSeconds(1);
    }

    static void Send(InputEvent event)
    {
        Input::Post(std::move(event));
        RunFrames();
    }
    // The finger stays down afterwards, so the test has to post the release itself. The frames
    // that Send runs add a little to the time held.
    static void Hold(double seconds, Vec2 at = OnIt)
    {
        Send(PointerPressed{at});
        RunSeconds(seconds);
    }

    Ref<Recorder> object;
};

} // namespace

TEST_F(InteractableObjectTest, AQuickTapClicksAndEndsItsPressFirst)
{
    Hold(0.1);
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "click ");
    EXPECT_EQ(object->presses, 0);

    object->handlePressEvent = true;
    Hold(0.1);
    EXPECT_GT(object->presses, 3);
    EXPECT_LT(object->lastPress, 0.15f);
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "break click ");
    const int presses = object->presses;
    RunSeconds(3);
    EXPECT_EQ(object->presses, presses);
    EXPECT_EQ(object->Take(), "");
}

TEST_F(InteractableObjectTest, ATapClicksOnlyWhenQuickerThanItsLimit)
{
    struct Case {
        float limit;
        double held;
        const char* heard;
    };
    // The limit itself is already too long: 0.5 s under a limit of 0.5 gives no click, while 0.8 s
    // passes once the limit is 1.
    for (const Case& tap :
         {Case{0.5f, 0.4, "click "}, Case{0.5f, 0.5, ""}, Case{0.5f, 0.8, ""}, Case{1, 0.8, "click "}}) {
        object->maxClickDuration = tap.limit;
        Hold(tap.held);
        Send(PointerReleased{OnIt});
        EXPECT_EQ(object->Take(), tap.heard) << tap.held << " s under a limit of " << tap.limit;
    }
}

TEST_F(InteractableObjectTest, ADragNeverClicks)
{
    object->handlePressEvent = true;
    Send(PointerPressed{OnIt});
    // 80 pixels are less than the box's half width of 96, so the finger stays on the object and
    // even returns to its start. The movement alone must rule out the click.
    Send(PointerMoved{OnIt + Vec2(80, 0)});
    Send(PointerMoved{OnIt});
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "break ");
}

TEST_F(InteractableObjectTest, AHoldRunsOutByItselfAndLiftingTellsItsEndAgain)
{
    object->handlePressEvent = true;
    Hold(1.5);
    EXPECT_EQ(object->Take(), "");
    EXPECT_NEAR(object->lastPress, 1.5f, 0.05f);
    RunSeconds(1);
    // 2.5 s have passed by now, yet the last duration told is just past 2: the hold ended there
    // without a release.
    EXPECT_GE(object->lastPress, 2);
    EXPECT_LT(object->lastPress, 2.05f);
    EXPECT_EQ(object->Take(), "break ");
    const int presses = object->presses;
    RunSeconds(1);
    EXPECT_EQ(object->presses, presses);
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "break ");
}

TEST_F(InteractableObjectTest, ASecondFingerIsNoPressAndHoldsAHoldBack)
{
    object->handlePressEvent = true;
    // A finger that lands beside another starts nothing and, its time not taken, clicks nothing either; lifting it
    // ends no hold, as none was ever started.
    Send(PointerPressed{Beside, 1});
    Send(PointerPressed{OnIt});
    RunSeconds(0.1);
    Send(PointerReleased{OnIt});
    Send(PointerReleased{Beside, 1});
    EXPECT_EQ(object->presses, 0);
    EXPECT_EQ(object->Take(), "");

    Hold(0.2);
    Send(PointerPressed{Beside, 1});
    const int presses = object->presses;
    RunSeconds(0.5);
    // While the second finger is down no press is told, but no end either; the presses go on once
    // it lifts.
    EXPECT_EQ(object->presses, presses);
    Send(PointerReleased{Beside, 1});
    RunSeconds(0.2);
    EXPECT_GT(object->presses, presses);
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "break ");
}

TEST_F(InteractableObjectTest, ItsBoxIsATriggerThatSwitchesItsTapsOnAndOff)
{
    EXPECT_TRUE(object->GetComponent<BoxCollider>()->isTrigger);
    object->DisableInteract();
    Hold(0.1);
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "");
    object->EnableInteract();
    Hold(0.1);
    Send(PointerReleased{OnIt});
    EXPECT_EQ(object->Take(), "click ");

    // Without a box there is nothing to switch, and neither call may fail or add one.
    const auto bare = Make<Recorder>("Bare");
    bare->DisableInteract();
    bare->EnableInteract();
    EXPECT_FALSE(bare->GetComponent<BoxCollider>());
}
