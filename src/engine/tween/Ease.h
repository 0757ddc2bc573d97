#pragma once

#include "engine/base/Enum.h"

namespace engine {

/// The shape of a motion: `In` starts gently, `Out` ends gently. `Step` holds still and jumps at the end.
ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce, Step);

/// The fraction of the way covered at time `t`. It is exactly 0 up to time 0 and exactly 1 from time 1.
float Evaluate(Ease ease, float t);

} // namespace engine
