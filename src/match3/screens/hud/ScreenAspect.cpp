/*
 * Picks one uniform scale from the screen's aspect: a table of known screens answers first, and a
 * formula covers the rest. OnStart takes the aspect from the main controller and applies the scale
 * only if the component is set to the backdrop.
 */
#include "match3/screens/hud/ScreenAspect.h"

#include "engine/reflect/Describe.h"
#include "ui/windows/UIMainController.h"

namespace {

struct KnownScreen {
    int aspectInHundredths;
    float scale;
    const char* note = nullptr;
};

constexpr KnownScreen KnownScreens[] = {
    {178, 1, "ss::1.78f -- iPhone 5/6/7/8 SE Plus - 16:9(DESIGN = 720 : 1280) "},
    {217, 1, "ss:: --2.17f iPhoneX - 720 : 1559 去掉上刘海59.5px 下刘海59.5px  == 720 : 1440（有效屏幕）"},
    {133, 1.33f, "ss:: --1.33f iPad Mini/Air - 4:3(1024 : 768) "},
    {150, 1.1f, "ss:: --1.5f iPhone 4 - 3:2(320 : 480) "},
    {160, 0.92f},
    {167, 0.96f},
    {125, 1},
    {206, 1.05f}};

} // namespace

ENGINE_TYPE(ScreenAspect, Component);

void ScreenAspect::Describe(TypeBuilder<ScreenAspect>& type)
{
    ENGINE_FIELDS(type, ObjectToMod);
    ENGINE_REQUIRED(type, SceneObjectToMode);
}

float ScreenAspect::ScaleFor(float aspect)
{
    // Rounding to hundredths lets a float match the table's integers: 2.1653 becomes 217 and gives
    // scale 1.
    const auto known =
        std::ranges::find(KnownScreens, engine::RoundToInt(aspect * 100), &KnownScreen::aspectInHundredths);
    if (known != std::end(KnownScreens)) {
        if (known->note)
            engine::Log("{}", known->note);
        return known->scale;
    }
    if (aspect <= 0.75f)
        return 2.4f;
    // An unlisted 1.4 gives 1.4 * 0.73 = 1.022, and 2.0 gives 2.0 * 0.57 = 1.14.
    return aspect * (aspect < 1.5f ? 0.73f : 0.57f);
}

void ScreenAspect::OnStart()
{
    // Without a controller `_aspect` stays 1, for which the formula gives 0.73.
    if (UIMainController::HasInstance())
        _aspect = UIMainController::Instance()->GetScreenAspect();
    if (ObjectToMod != Backdrop)
        return;
    _targetScale = ScaleFor(_aspect);
    SceneObjectToMode->SetLocalScale(Vec3(_targetScale));
}
