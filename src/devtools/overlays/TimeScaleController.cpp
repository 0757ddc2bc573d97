/*
 * Passes the slider's value on to the engine's time scale while the component is enabled, and can
 * set both back to 1.
 */
#include "devtools/overlays/TimeScaleController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"

ENGINE_TYPE(TimeScaleController, Component);

void TimeScaleController::Describe(TypeBuilder<TimeScaleController>& type)
{
    ENGINE_REQUIRED(type, timeScaleSlider);
    ENGINE_METHODS(type, SetDefaultTimeScale);
}

void TimeScaleController::OnEnable()
{
    timeScaleSlider->onValueChanged.Add(this, &TimeScaleController::SetTimeScale);
}

void TimeScaleController::OnDisable()
{
    if (timeScaleSlider)
        timeScaleSlider->onValueChanged.Clear();
}

void TimeScaleController::SetTimeScale(float value)
{
    engine::Time::SetScale(value);
}

void TimeScaleController::SetDefaultTimeScale()
{
    // Sets the scale directly too, so the result doesn't depend on the slider reporting a change.
    SetTimeScale(1);
    timeScaleSlider->SetValue(1);
}
