#pragma once

#include "engine/ui/pointer/PointerEvent.h"

/// Everything a finger can do to a town object, and a hold that goes on.
class IPointerEventsHandler : public engine::PressHandler, public engine::DragHandler, public engine::HoverHandler {
public:
    /// A finger that stays down on the object, told once a frame.
    virtual void OnPointerPress(const engine::PointerEvent& eventData) = 0;

protected:
    ~IPointerEventsHandler() = default;
};
