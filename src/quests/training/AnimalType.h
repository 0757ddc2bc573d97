#pragma once

#include "engine/base/Enum.h"

namespace Training {

/// The species whose animals train; each has a tab of its own. The numbers are stored in assets.
ENGINE_ENUM(AnimalType, tigers, lions, panthers, zebras, giraffes, rhinos, other);

} // namespace Training
