#pragma once

#include "engine/base/Enum.h"

/// Which box a set of gifts comes in; `None` is a single gift without one.
ENGINE_ENUM(GiftBoxSize, Small, Medium, Big, Star, AdChest, StarTour, None, ClanTour);
