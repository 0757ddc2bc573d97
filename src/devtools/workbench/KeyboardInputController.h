#pragma once

#include "town/map/BaseInputController.h"

/// Steers with the arrow keys and the mouse wheel.
class KeyboardInputController : public BaseInputController {
public:
    void FixedUpdate() override;
};
