/*
 * Keeps a value within its limits and shows it through handle and fill. Changes pass through
 * SetValueSilently(), which limits the value and redraws; SetValue() adds the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Slider, Track);

void Slider::Describe(TypeBuilder<Slider>& type)
{
    ENGINE_FIELDS(type, fill, wholeNumbers, minValue, maxValue, value);
    ENGINE_METHODS(type, SetValue);
}

void Slider::SetValue(float wanted)
{
    const float before = value;
    SetValueSilently(wanted);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueSilently(float wanted)
{
    // Rounding comes before the limits, so a fractional limit can itself be the value: with a
    // maximum of 2.5, 2.7 rounds to 3 and ends as 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
    Show();
}

void Slider::SetMinValue(float limit)
{
    minValue = limit;
    SetValue(value);
}

void Slider::SetMaxValue(float limit)
{
    maxValue = limit;
    // Redraws even if the value stays: 5 of 10 fills half, 5 of 20 a quarter. The event is raised
    // only if the new limit moves the value.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer)
{
    Track::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer)
{
    if (handle && IsInteractable())
        SetNormalizedValue(ShareAt(*handle, pointer.position));
}

void Slider::Show()
{
    const float share = NormalizedValue();
    // Equal ends put both anchors at one point.
    if (handle)
        Span(*handle, share, share);
    if (!fill)
        return;
    if (const Ref<Image> fillImage = fill->GetComponent<Image>(); fillImage && fillImage->mode == ImageMode::Filled)
        fillImage->SetFillAmount(share);
    else
        Span(*fill, 0, share);
}

} // namespace engine
