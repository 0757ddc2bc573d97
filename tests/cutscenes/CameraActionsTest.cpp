/*
 * Drives camera steps by hand, without a stage: a test fills in an action, calls Start, Update or
 * ForceFinish itself and reads the result from the CameraController. All steps of a test share
 * that one camera, so what a step leaves behind is where the next begins. Following and the slow
 * zoom need frames with an Update in each, while the immediate zoom and the rectangle finish
 * within one call.
 */
#include "cutscenes/actions/CameraActions.h"
#include "cutscenes/CutsceneTest.h"
#include "engine/graphics/Camera.h"
#include "town/map/CameraController.h"

using namespace engine;

namespace {

class CameraActionsTest : public CutsceneTest {
protected:
    CameraActionsTest() { camera = CameraController::Instance(); }

    Ref<CameraController> camera;
};

} // namespace

TEST_F(CameraActionsTest, TheCameraFollowsACharacterWithTouchOffUntilItEndsAndMayStayOnIt)
{
    ASSERT_TRUE(camera) << "the town has one";
    const Ref<BaseCharacter> fox = Walker("Fox", Vec3(1, 1, 0));
    // Without detaching, the camera still follows the fox after the step ends; with it, the target
    // is let go. Touch and the lerp value return to normal in both cases.
    for (const bool detach : {false, true}) {
        ActionCamera follow;
        follow.CharacterToFollow = "Fox";
        follow.ObjectToFollow = "Buildings";
        follow.Speed = 2;
        follow.DetachCamera = detach;
        follow.Start();
        EXPECT_TRUE(camera->IsFreezed());
        EXPECT_EQ(camera->TargetTransform(), fox->Owner()) << "the character comes first";
        EXPECT_FLOAT_EQ(camera->LerpValue(), camera->defaultLerpValue * 2);
        ASSERT_TRUE(RunUntil([&] {
            follow.Update();
            return follow.IsCompleted();
        }));
        EXPECT_FALSE(camera->IsFreezed());
        EXPECT_FLOAT_EQ(camera->LerpValue(), camera->defaultLerpValue);
        EXPECT_EQ(camera->IsFollowingTarget(), !detach);
    }

    ActionCamera toPoint;
    toPoint.Target = Vec2(2, 3);
    toPoint.Start();
    EXPECT_FALSE(camera->IsFollowingTarget()) << "a point ends the follow";

    // Skipped, it stays frozen until the cutscene is hidden.
    toPoint.ForceFinish();
    EXPECT_TRUE(camera->IsFreezed());
}

TEST_F(CameraActionsTest, AZoomWaitsForTheCameraUnlessItIsImmediate)
{
    ASSERT_TRUE(camera);
    ActionCameraZoom now;
    now.zoomValue = 1.2f;
    now.immediately = true;
    now.Start();
    EXPECT_TRUE(now.IsCompleted());
    // A larger zoom value means a smaller view: 9.6 / 1.2 gives a size of 8, which the camera's
    // own limits may still change.
    EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize, camera->ClampCameraOrtographicZoom(9.6f / 1.2f));

    ActionCameraZoom slow;
    slow.zoomValue = 1;
    slow.Start();
    ASSERT_TRUE(RunUntil([&] {
        slow.Update();
        return slow.IsCompleted();
    }));
}

TEST_F(CameraActionsTest, TheRectangleStepConfinesTheCameraOrFreesItAlsoWhenSkippedBeforeItStarted)
{
    ASSERT_TRUE(camera);
    const engine::Rect square{-4, -6, 8, 12};
    // The limits must be in place before Start, which copies their size to the visible rectangle.
    camera->m_CameraLockLimits = square;
    ActionCameraRect lock;
    lock.useLock = true;
    lock.Start();
    EXPECT_TRUE(lock.IsCompleted());
    EXPECT_EQ(camera->cameraVisibleRect.width, square.width);
    EXPECT_EQ(camera->cameraVisibleRect.height, square.height);

    // Neither useLock nor Start is used here: the skip alone has to bring the unlocked rectangle
    // back.
    ActionCameraRect free;
    free.ForceFinish();
    EXPECT_TRUE(free.IsCompleted());
    EXPECT_EQ(camera->cameraVisibleRect.width, camera->m_CameraUnlockRect.width);
    EXPECT_EQ(camera->m_CameraLockLimits.width, square.width) << "a later lock finds the rectangle again";
}
