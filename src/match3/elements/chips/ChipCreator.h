#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;

/// Makes a loose chip of a `ChipType`: a colour, the cap, a pebble or a special chip. Any other type gives none.
class ChipCreator {
public:
    static Ref<Chip> GetChip(int type);
    static Ref<Chip> GetChip(int type, Vec3 position);
};

} // namespace Match3Engine
