/*
 * Checks the town's camera controller: movement targets, zoom bounds, the visible rectangle,
 * projection onto the camera's plane and switching off. MoveCameraToPosition and ZoomCamera set
 * targets and leave the camera as it is, so several checks read the target, while
 * ZoomCameraImmediately and the pinch change the size at once. The fixture builds a camera from
 * JSON with round numbers; the town tests use the town's own, through which the windows are drawn
 * too.
 */
#include "town/map/CameraController.h"
#include "engine/base/Log.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/ColliderRaycaster.h"
#include "engine/ui/pointer/Pointers.h"
#include "support/EngineTest.h"
#include "support/TownTest.h"

using namespace engine;

namespace {

// Lives outside the component because Build makes that from JSON, while the test reads the count
// directly. The tap helper resets it before each tap.
int taps = 0;

class TapCounter : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent&) override { ++taps; }
};
// Registers the class under its name, which lets Build create it from "TapCounter" in the JSON.
ENGINE_TYPE(TapCounter, Component);

class CameraControllerTest : public EngineTest {
protected:
    CameraControllerTest()
    {
        // Gives an aspect of 0.5625, on which the width of the camera's limits rests.
        Screen::SetSize(1080, 1920);
        camera = Build(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10}, "ColliderRaycaster": {},
            "CameraController": {"defaultOrthographicSize": 10, "minOrthographicSize": 4, "maxOrthographicSize": 20,
              "defaultLerpValue": 0.25, "cameraVisibleRect": [-10, -20, 40, 40], "m_CameraLockLimits": [0, 0, 30, 30]}})")
                     ->GetComponent<CameraController>();
    }

    Ref<CameraController> camera;
};

} // namespace

TEST_F(CameraControllerTest, IsTheInstanceAndMovesNothingByItself)
{
    EXPECT_EQ(CameraController::Instance(), camera);
    EXPECT_EQ(camera->MainCamera(), camera->GetComponent<Camera>());

    camera->MoveCameraToPosition({3, 4});
    EXPECT_EQ(camera->GetPosition(), Vec2(3, 4));
    EXPECT_FLOAT_EQ(camera->LerpValue(), 0.25f);
    EXPECT_FLOAT_EQ(camera->GetDistanceToTargetPosition(), 5);
    camera->MoveCameraToPosition({-1, 2}, 1000);
    EXPECT_FLOAT_EQ(camera->LerpValue(), 1000);
    camera->ResetSpeed();
    EXPECT_FLOAT_EQ(camera->LerpValue(), 0.25f);
    camera->ZoomCamera(2);
    RunSeconds(1);
    EXPECT_EQ(camera->Owner()->WorldPosition(), Vec3(0, 0, -10));
    EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, 10);
    // A target of (-1, 2) was set and a second has gone by, yet the camera stands still and both
    // queries say no: setting a target does not start the motion.
    EXPECT_FALSE(camera->IsMovingToTarget());
    EXPECT_FALSE(camera->IsZooming());

    DestroyImmediately(camera->Owner());
    EXPECT_FALSE(CameraController::HasInstance());
}

TEST_F(CameraControllerTest, ZoomsWithinItsBoundsWhichShrinkOnSmallScreens)
{
    struct Case {
        bool smallScreen;
        float factor;
        float size;
    };
    // The wanted size is 10 / factor, clamped to 4..20. Factor 2 gives 5, 0.4 gives 25 and is cut
    // to 20, and 5 gives 2 and is raised to 4. On a small screen the upper bound is 20 x 0.8 = 16,
    // so 0.4 stops there, while factor 1 stays at 10.
    for (const Case& zoom :
         {Case{false, 2, 5}, Case{false, 0.4f, 20}, Case{false, 5, 4}, Case{true, 0.4f, 16}, Case{true, 1, 10}}) {
        camera->isSD = zoom.smallScreen;
        camera->ZoomCamera(zoom.factor);
        EXPECT_FLOAT_EQ(camera->TargetOrthographicSize(), zoom.size) << zoom.factor << (zoom.smallScreen ? " SD" : "");
    }
    EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, 10);

    camera->isSD = false;
    camera->ZoomCameraImmediately(2);
    EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, 5);
    // Half a screen of 5 by 5 x 1080 / 1920 comes off each side.
    const Rect limits = camera->CameraRectLimits();
    EXPECT_FLOAT_EQ(limits.x, -10 + 2.8125f);
    // The rectangle runs from -20 to 20, and 5 comes off at both ends: -15, with a height of 30.
    EXPECT_FLOAT_EQ(limits.y, -15);
    EXPECT_FLOAT_EQ(limits.width, 40 - 5.625f);
    EXPECT_FLOAT_EQ(limits.height, 30);
}

TEST_F(CameraControllerTest, APinchStepsTowardItsOwnBounds)
{
    camera->minOrthographicSizeTouch = 6;
    camera->maxOrthographicSizeTouch = 12;
    camera->zoomLerpValue = 30;
    camera->ChangeOrthographicSizeByMultiTouch(100);
    // The touch bound of 12 applies here, not the general 20.
    EXPECT_FLOAT_EQ(camera->TargetOrthographicSize(), 12);
    // 30 x 1/60 of the way from 10 to 12.
    EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, 11);
    camera->isSD = true;
    camera->ChangeOrthographicSizeByMultiTouch(100);
    // A small screen shrinks the touch bound as well: 12 x 0.8 = 9.6.
    EXPECT_FLOAT_EQ(camera->TargetOrthographicSize(), 9.6f);
}

TEST_F(CameraControllerTest, UnlockingAndLockingAgainRestoresTheVisibleRectangle)
{
    camera->LockCameraRect(false);
    EXPECT_EQ(camera->cameraVisibleRect, camera->m_CameraUnlockRect);
    // Unlocking stores the rectangle in use here, over the [0, 0, 30, 30] from the fixture, and
    // locking takes it back from there.
    EXPECT_EQ(camera->m_CameraLockLimits, Rect(-10, -20, 40, 40));
    EXPECT_GT(camera->CameraRectLimits().width, 1e9f);
    camera->LockCameraRect(true);
    EXPECT_EQ(camera->cameraVisibleRect, Rect(-10, -20, 40, 40));
    // The rectangle is 40 high and the view 2 x 10, which leaves 20 for the camera's centre.
    EXPECT_FLOAT_EQ(camera->CameraRectLimits().height, 20);

    camera->LockCameraLimits();
    EXPECT_EQ(camera->cameraVisibleRect, Rect(-10, -20, 40, 40));
}

TEST_F(CameraControllerTest, AimsAtAWorldPointThroughItsOwnPlane)
{
    camera->SetTargetTransform(camera->Owner(), 2);
    EXPECT_TRUE(camera->IsFollowingTarget());
    camera->MoveCameraByTargetPosition({3, 4, 25}, 0.5f);
    EXPECT_EQ(camera->GetPosition(), Vec2(3, 4));
    EXPECT_FALSE(camera->IsFollowingTarget());
    EXPECT_FLOAT_EQ(camera->LerpValue(), 0.5f);

    // Behind the camera there is nothing to project.
    camera->SetTargetTransform(camera->Owner(), 2);
    // The point at z = -20 lies behind the camera at z = -10. The call is refused as a whole: the
    // position, the followed object and the speed of 2 stay, and the 9 is not taken over.
    EXPECT_THAT(Logged([&] { camera->MoveCameraByTargetPosition({7, 7, -20}, 9); }),
                testing::HasSubstr("Wrong targetPosition"));
    EXPECT_EQ(camera->GetPosition(), Vec2(3, 4));
    EXPECT_TRUE(camera->IsFollowingTarget());
    EXPECT_FLOAT_EQ(camera->LerpValue(), 2);
    camera->ResetTargetTransform();
    EXPECT_FALSE(camera->IsFollowingTarget());
    EXPECT_FALSE(camera->TargetTransform());
}

using TiltedCameraTest = EngineTest;

// Uses the bare engine fixture, since the controller is reached through Instance and
// CameraControllerTest would already have made one.
TEST_F(TiltedCameraTest, ProjectsAlongItsView)
{
    const auto object = SceneObject::Create("TiltedCamera");
    object->SetWorldPosition({0, 0, -10});
    object->SetLocalEuler({45, 0, 0});
    object->AddComponent<Camera>();
    object->AddComponent<CameraController>();
    const Vec3 forward = object->GetComponent<Camera>()->Forward();
    const Vec3 up = object->WorldRotation() * Vec3(0, 1, 0);
    ASSERT_GT(std::abs(forward.y), 0.5f);
    // Whatever lies straight ahead, at any distance, is seen from where the camera stands.
    Vec2 onPlane;
    ASSERT_TRUE(
        CameraController::Instance()->GetPointOnCameraPlane(Vec3(2, 0, -10) + forward * 20.f + up * 3.f, onPlane));
    EXPECT_NEAR(onPlane.x, 2, 1e-4f);
    // The distance along forward drops out and the 3 units along up remain. Their share in y is 3
    // x cos 45 degrees, about 2.12; a projection straight along z would land far off.
    EXPECT_NEAR(onPlane.y, 3 * up.y, 1e-4f);
}

TEST_F(CameraControllerTest, SwitchedOffItLetsNoTapReachTheTown)
{
    Build(R"({"BoxCollider": {"size": [2, 2, 2]}, "TapCounter": {}})");
    // The middle of the 1080 x 1920 screen, where the camera looks at the origin and so at the
    // box.
    const Vec2 middle(540, 960);
    const auto tap = [&] {
        taps = 0;
        Input::Post(PointerPressed{middle});
        RunFrames();
        Input::Post(PointerReleased{middle});
        RunFrames();
        return taps;
    };
    EXPECT_EQ(tap(), 1);
    camera->Disable();
    EXPECT_FALSE(camera->MainCamera()->IsEnabled());
    EXPECT_EQ(tap(), 0);
    camera->Enable();
    EXPECT_EQ(tap(), 1);
}

using TownCameraTest = TownTest;

TEST_F(TownCameraTest, TheTownCameraKnowsTheWindowsOverIt)
{
    const Ref<CameraController> camera = CameraController::Instance();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->MainCamera()->Owner()->Name(), "TownCamera");
    EXPECT_TRUE(camera->GetComponent<ColliderRaycaster>());

    const Vec2 button = RectTransform::Of(Part("PlayArea/LevelButton")).ScreenCenter();
    EXPECT_TRUE(camera->CheckUIRaycast(button));
    // A spot near the middle of the screen that no window covers.
    EXPECT_FALSE(camera->CheckUIRaycast(Vec2(Screen::Size()) * Vec2(0.5f, 0.55f)));
}

TEST_F(TownCameraTest, SwitchedOffItLeavesTheWindowsOnTheScreen)
{
    const Ref<CameraController> camera = CameraController::Instance();
    const Ref<Canvas> windows = UIMainController::Instance()->GetComponent<Canvas>();
    const Vec2 button = RectTransform::Of(Part("PlayArea/LevelButton")).ScreenCenter();
    // The windows are drawn through the very camera that Disable switches off, so they could
    // vanish with it. The checks below want them under the pointer while it is off and tied to it
    // again after Enable.
    ASSERT_EQ(windows->WorldCamera(), camera->MainCamera());

    camera->Disable();
    RunFrames();
    EXPECT_FALSE(camera->MainCamera()->IsEnabled());
    EXPECT_FALSE(camera->GetComponent<ColliderRaycaster>()->IsEnabled());
    EXPECT_TRUE(Pointers::IsOverUi(button));
    EXPECT_TRUE(camera->CheckUIRaycast(button));

    camera->Enable();
    RunFrames();
    EXPECT_EQ(windows->Mode(), CanvasMode::Camera);
    EXPECT_EQ(windows->WorldCamera(), camera->MainCamera());
    EXPECT_TRUE(Pointers::IsOverUi(button));
}
