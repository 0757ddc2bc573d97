/*
 * Keeps a wide and a close orthographic size for the level camera, chosen by the shape of the
 * screen, and moves the camera between them. Init and Update pick the sizes, SetInitField applies
 * the wide one, and ShowField and HideField start the routines that tween from one to the other.
 * The flags shared by these calls and routines decide whether a request starts a zoom, waits or is
 * dropped.
 */
#include "match3/level/FieldCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "match3/screens/hud/HUDController.h"
#include "ui/windows/UIMainController.h"

namespace Match3Engine {
namespace {

using namespace engine;

constexpr Vec3 Viewpoint{0, 1.36f, -10};
constexpr float ZoomOutSeconds = 0.5f;

struct Sizes {
    /// The screen's height over its width.
    float aspect;
    float wide;
    float close;
    const char* logLine;
};

constexpr std::array<Sizes, 8> KnownScreens{{
    {1.78f, 8.57f, 8.3f, "ss:: _aspect == 1.78f -- iPhone 5/6/7/8 SE Plus - 16:9(DESIGN = 720 : 1280) "},
    {2.17f, 10.5f, 10.1f,
     "ss:: _aspect == 2.0f -- iPhoneX - 720 : 1559 去掉上刘海59.5px 下刘海59.5px  == 720 : 1440（有效屏幕）"},
    {1.33f, 8.5f, 8, "ss:: -- iPad Mini/Air - 4:3(1024 : 768) "},
    {1.5f, 7.27f, 7, "ss:: -- iPhone 3GS/4 - 3:2(320:480 || 640:960) "},
    {1.6f, 7.8f, 7.5f, "ss:: -- 1.6 16:10"},
    {1.67f, 8.1f, 7.8f, "ss:: -- 1.67 5:3"},
    {1.25f, 6.7f, 6.4f, "ss:: -- 1.25  5:4"},
    {2.06f, 10, 9.7f, "ss:: -- 2.06  2960:1440"},
}};

/// As the window manager measures it: the height over the width, to two decimals.
float ScreenAspect()
{
    // 1280 over 720 is about 1.778, which becomes 178 and then 1.78. This rounding lets the exact
    // float comparisons in SizesFor and Update match.
    const double aspect = Screen::Size().y / Screen::Size().x;
    return static_cast<float>(std::nearbyint(aspect * 100.0) / 100);
}

std::optional<Sizes> SizesFor(float aspect)
{
    // The table goes first, so 1.25 gets its own 6.7 and not the 8.5 of the branch below. 2.0 is
    // not listed and gets 9.62 and 9.324.
    if (const auto known = std::ranges::find(KnownScreens, aspect, &Sizes::aspect); known != KnownScreens.end())
        return *known;
    // Infinity and NaN are not below 1.5, so they would reach the products and become a camera
    // size.
    if (!std::isfinite(aspect))
        return {};
    if (aspect < 1.5f)
        return Sizes{aspect, 8.5f, 8, "ss:: < 1.5f 接近正方形"};
    return Sizes{aspect, aspect * 4.81f, aspect * 4.662f, "ss:: > 1.5f 靠近长方形"};
}

} // namespace

ENGINE_TYPE(FieldCamera, Component);

Vec3 FieldCamera::ScreenToWorldPoint(Vec3 point)
{
    return Instance()->Camera()->ScreenToWorldPoint(point);
}

Vec3 FieldCamera::WorldToScreenPoint(Vec3 point)
{
    return Instance()->Camera()->WorldToScreenPoint(point);
}

Ref<engine::Camera> FieldCamera::Camera()
{
    if (!cam)
        cam = GetComponent<engine::Camera>();
    return cam;
}

void FieldCamera::Init()
{
    SetWorldPosition(Viewpoint);
    // The window manager measures the screen.
    if (UIMainController::HasInstance())
        ChooseSizes(UIMainController::Instance()->GetScreenAspect());
}

// A desktop window can change its shape during a level.
void FieldCamera::Update()
{
    // A change seen during a zoom leaves _aspect as it was, so a later frame still finds the
    // difference.
    if (_aspect == ScreenAspect() || inShow || inHide || !UIMainController::HasInstance())
        return;
    ChooseSizes(ScreenAspect());
    Camera()->orthographicSize = isFieldShown ? stageFOV : initFOV;
}

// When no sizes are found the earlier ones stay. The camera itself is not touched here; the caller
// or a later zoom applies the values.
void FieldCamera::ChooseSizes(float aspect)
{
    _aspect = aspect;
    const std::optional<Sizes> sizes = SizesFor(_aspect);
    Log("{}", sizes ? sizes->logLine : "ss:: -- 屏幕不在已知aspect Error ...或横屏竖屏没有设置对");
    if (sizes) {
        initFOV = sizes->wide;
        stageFOV = sizes->close;
    }
}

void FieldCamera::SetInitField()
{
    Log("FieldCamerafc: enter point 0");
    Log("幕布揭开之前需要处理完毕 -- 初始化 StageScale 为接下来的舞台登场做好准备，");
    if (inInit)
        return;
    isFieldShown = false;
    // A level that restarts in place has to be shown anew, whether or not the last one was hidden.
    onShow = inShow;
    Camera()->orthographicSize = initFOV;
}

void FieldCamera::ShowField()
{
    Log("FieldCamerafc: enter point 1");
    Log("FieldCamera0923-- 添加回调  -- try level again 时尚未测试");
    // A running zoom-out lowers onShow when it ends, so the request has to wait for it. Otherwise
    // a raised onShow turns repeated requests away.
    if (inHide)
        showAfterHide = true;
    else if (!std::exchange(onShow, true) && !inShow)
        StartRoutine(ZoomIn());
}

void FieldCamera::HideField()
{
    // A hide cancels a show that is still waiting for the zoom-out to end.
    showAfterHide = false;
    if (!inHide)
        StartRoutine(ZoomOut());
}

void FieldCamera::Zoom(float from, float to, float seconds)
{
    Tweens::Kill(this);
    Tweens::Value(this, from, to, seconds, [this](float size) { Camera()->orthographicSize = size; });
}

Routine FieldCamera::ZoomIn()
{
    inShow = true;
    Zoom(initFOV, stageFOV, ScaleDuratime);
    // With a ScaleDuratime of 0.2 the HUD is called after 0.1 seconds, while the tween still runs.
    co_await Seconds(ScaleDuratime / 2);

    Log("FieldCamera0923-- 镜头调整到位，回调 next phase");
    if (const Ref<HUDController> hud = HUDController::Instance())
        Guarded([hud] { hud->NpcEnterStagePhase(); });
    inShow = false;
    Log("IsFieldShown = true");
    isFieldShown = true;
}

Routine FieldCamera::ZoomOut()
{
    isFieldShown = false;
    inHide = true;
    Zoom(stageFOV, initFOV, ZoomOutSeconds);
    co_await Seconds(ZoomOutSeconds);

    // Both flags have to fall before ShowField, which would otherwise only mark the request as
    // waiting again.
    inHide = onShow = false;
    if (std::exchange(showAfterHide, false))
        ShowField();
}

} // namespace Match3Engine
