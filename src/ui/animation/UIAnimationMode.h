#pragma once

#include "engine/base/Enum.h"

/// How an element shows or hides: from where it is, from its other end, at once, or without moving.
ENGINE_ENUM(UIAnimationMode, Default, Force, Immediate, ZoomIn);
