#pragma once

#include "engine/base/Enum.h"

namespace Match3Engine {

/// A side of a cell; y grows upward. The line sides name the halves of the columns beside a blast and have no offset.
ENGINE_ENUM(Side, Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft, LeftLineTop,
            LeftLineBottom, RightLineTop, RightLineBottom);

ENGINE_ENUM(MoveDirection, Down, Up, Left, Right);

/// The way a hinted chip leans.
enum class WantTo { Null, UP, Down, Left, Right };

} // namespace Match3Engine
