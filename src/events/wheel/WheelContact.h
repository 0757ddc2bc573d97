#pragma once

#include "core/Basics.h"

/// Whether the wheel's pointer lies within `halfDegrees` of the direction from the wheel's centre to `part`.
/// The centre is the part's parent, on which the wheel's sectors and pegs turn.
bool PointerTouches(const Component& part, Vec3 partPosition, float halfDegrees);
