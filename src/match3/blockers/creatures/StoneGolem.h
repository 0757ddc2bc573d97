#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

/// A stone creature that jumps to the left after each move, and takes three hits.
class StoneGolem : public Collectible {
public:
    Ref<Chip> chip;
    int level = 3;
};

} // namespace Match3Engine
