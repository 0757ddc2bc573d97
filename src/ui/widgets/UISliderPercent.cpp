/*
 * Writes a slider's normalized value as a percentage without decimals, so that 0.5 reads as 50
 * percent.
 */
#include "ui/widgets/UISliderPercent.h"

#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

ENGINE_TYPE(UISliderPercent, Component);

void UISliderPercent::Describe(TypeBuilder<UISliderPercent>& type)
{
    ENGINE_REQUIRED(type, textElement);
    // The bound form takes no argument and looks the slider up itself; one must exist, as SetValue
    // uses it unchecked.
    type.Method("SetValue", [](UISliderPercent& label) { label.SetValue(label.GetComponentInParent<Slider>()); });
}

void UISliderPercent::SetValue(Ref<Slider> slider)
{
    textElement->SetText(ToString(slider->NormalizedValue(), "P0"));
}
