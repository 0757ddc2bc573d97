#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

/// A coloured creature that climbs a row after each move, and is caught like a chip of its colour.
class Lizard : public Collectible {
public:
    void SetupLizard(int colorid);
    void PlayAnim(int type);

    Ref<Chip> chip;
    bool isDestroying = false;
};

} // namespace Match3Engine
