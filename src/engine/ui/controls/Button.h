#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// A control that is tapped.
class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    Button() { pressedScale = ButtonPressedScale; }

    /// Raises `onClick` if the button is interactable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> onClick;
};

} // namespace engine
