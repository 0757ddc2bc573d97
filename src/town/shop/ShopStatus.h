#pragma once

#include "engine/base/Enum.h"

namespace Shop {

/// Whether an item of the decoration shop, or a training, can be had.
ENGINE_ENUM(Status, unlocked, locked, bought);

} // namespace Shop
