/*
 * Turns raw pointer events into taps and timed holds. A finger going down stores the time and, if
 * holds are handled, starts a routine that reports the press frame by frame; lifting the finger
 * stops it and reports the end. Clicks are judged apart from this, by the time since the last
 * accepted finger down.
 */
#include "town/map/BaseInteractableGameobject.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using namespace engine;

ENGINE_TYPE(BaseInteractableGameobject, Component);

void BaseInteractableGameobject::Describe(TypeBuilder<BaseInteractableGameobject>& type)
{
    ENGINE_FIELDS(type, maxClickDuration, maxPressDuration, handlePressEvent);
}

bool BaseInteractableGameobject::IsMultiTouch()
{
    return Input::TouchCount() > 1;
}

void BaseInteractableGameobject::OnPointerDown(const PointerEvent& eventData)
{
    if (IsMultiTouch())
        return;
    _lastPointerDownTime = Time::Now();
    if (!handlePressEvent)
        return;
    // The routine runs on after this call returns, so it works from a stored copy of the event.
    _pressPointerData = eventData;
    _pressStartTime = Time::Now();
    pressRoutine = StartRoutine(PressRoutine());
}

Routine BaseInteractableGameobject::PressRoutine()
{
    while (Time::Now() < _pressStartTime + maxPressDuration) {
        co_await NextFrame();
        OnPointerPress(_pressPointerData);
    }
    // With a limit of zero the loop is skipped and this is the hold's one report.
    OnPointerPress(_pressPointerData);
    OnBreakPress(_pressPointerData);
}

void BaseInteractableGameobject::OnPointerPress(const PointerEvent& eventData)
{
    if (IsMultiTouch())
        return;
    OnPress(eventData, static_cast<float>(Time::Now() - _pressStartTime));
}

void BaseInteractableGameobject::OnPointerUp(const PointerEvent&)
{
    if (!handlePressEvent || !pressRoutine)
        return;
    // The handle stays after a hold that ran out, so lifting the finger then tells the end once more.
    pressRoutine->Stop();
    OnBreakPress(_pressPointerData);
}

void BaseInteractableGameobject::OnPointerClick(const PointerEvent& eventData)
{
    if (eventData.dragging)
        return;
    // With the default 0.5, a tap of 0.3 seconds counts and one of exactly 0.5 does not.
    if (Time::Now() - _lastPointerDownTime < maxClickDuration)
        OnClick(eventData);
}
