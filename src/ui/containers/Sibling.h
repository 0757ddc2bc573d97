#pragma once

#include "engine/base/Enum.h"

/// Where a new object goes among its parent's children.
ENGINE_ENUM(Sibling, SetAsFirstSibling, SetAsLastSibling);
