/*
 * Checks the size that the field camera settles on for a screen, and the zooms that show and hide
 * the field. Time is stepped by hand, so that states half way through a zoom can be seen.
 */
#include "match3/level/FieldCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "support/EngineTest.h"
#include "ui/windows/UIMainController.h"

using Match3Engine::FieldCamera;

class FieldCameraTest : public EngineTest {
protected:
    const Ref<FieldCamera> camera = Build(R"({"Camera": {}, "FieldCamera": {}})")->GetComponent<FieldCamera>();
};

TEST_F(FieldCameraTest, FitsTheScreenThatTheWindowManagerMeasures)
{
    engine::Screen::SetSize(1000, 1780);
    RunFrames(2);
    EXPECT_FLOAT_EQ(camera->stageFOV, 8) << "nothing measures the screen yet";
    UIMainController::Instance();
    // At the slope of the taller screens a height of 1400 would give about 6.5, but the size stops
    // at 8.
    for (const auto [height, size] : {std::pair{1780, 8.3f}, {1770, 8.252f}, {1400, 8.f}, {2170, 10.1f}}) {
        engine::Screen::SetSize(1000, height);
        RunFrames(2);
        EXPECT_NEAR(camera->stageFOV, size, 1e-3) << height;
    }
}

TEST_F(FieldCameraTest, HandsOverHalfWayAndShowsAgainAfterAZoomOut)
{
    camera->SetInitField();
    camera->ShowField();
    RunSeconds(0.12);
    EXPECT_TRUE(camera->IsFieldShown());
    // The field counts as shown while the camera is still zooming in.
    EXPECT_GT(camera->Camera()->orthographicSize, camera->stageFOV);

    camera->HideField();
    camera->ShowField();
    // The hiding zoom runs first, so the field is still away after 0.5 s.
    RunSeconds(0.5);
    EXPECT_FALSE(camera->IsFieldShown());
    RunSeconds(0.3);
    EXPECT_TRUE(camera->IsFieldShown());
    EXPECT_FLOAT_EQ(camera->Camera()->orthographicSize, camera->stageFOV);

    // A level that starts again in place, without being hidden first, is shown again.
    camera->SetInitField();
    EXPECT_FALSE(camera->IsFieldShown());
    camera->ShowField();
    RunSeconds(0.12);
    EXPECT_TRUE(camera->IsFieldShown());
}
