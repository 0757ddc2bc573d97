#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace engine {

/// Raises events when its object is pressed, so that a template can bind methods to more than a click.
class PointerTrigger : public Component, public PressHandler {
public:
    static void Describe(TypeBuilder<PointerTrigger>& type);

    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }

    Event<> onDown;
    Event<> onUp;
    Event<> onClick;
};

} // namespace engine
