/*
 * Turns presses and drags into a value from 0 to 1 and lays out the handle to match. The handle
 * travels only over the part of the bar that it does not fill, so value and place convert through
 * `1 - handleSize`.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Scrollbar, Track);

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type)
{
    ENGINE_FIELDS(type, value, handleSize);
}

void Scrollbar::SetValue(float wanted)
{
    const float before = value;
    SetValueSilently(wanted);
    if (value != before)
        onValueChanged.Raise(value);
}

void Scrollbar::SetValueSilently(float wanted)
{
    value = Clamp01(wanted);
    Show();
}

void Scrollbar::SetHandleSize(float share)
{
    handleSize = Clamp01(share);
    Show();
}

void Scrollbar::OnPointerDown(const PointerEvent& pointer)
{
    Track::OnPointerDown(pointer);
    if (!handle)
        return;
    // A press beside the handle takes it by its middle and brings it there at once.
    grip = ShareAt(*handle, pointer.position) - HandleStart();
    if (grip < 0 || grip > handleSize) {
        grip = handleSize / 2;
        OnDrag(pointer);
    }
}

void Scrollbar::OnDrag(const PointerEvent& pointer)
{
    // With a size of 0.2 and a grip of 0.05, a pointer at 0.65 gives 0.6 / 0.8 = 0.75. A handle
    // that fills the bar has no way to go, and would divide by zero.
    if (handle && handleSize < 1 && IsInteractable())
        SetValue((ShareAt(*handle, pointer.position) - grip) / (1 - handleSize));
}

void Scrollbar::Show()
{
    if (handle)
        Span(*handle, HandleStart(), HandleStart() + handleSize);
}

} // namespace engine
