#pragma once

#include "core/Basics.h"

/// Which way an input device asks the town's camera to go.
class BaseInputController : public Component {
public:
    static void Describe(TypeBuilder<BaseInputController>& type);

    bool MovingUp = false;
    bool MovingDown = false;
    bool MovingRight = false;
    bool MovingLeft = false;
    bool ZoomIn = false;
    bool ZoomOut = false;
};
