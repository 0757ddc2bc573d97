#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

class Slot;

/// A creature that hops along the rails, one cell for each clover that it is fed.
class Unicorn : public Collectible {
public:
    void Initialize();
    void PlayAnim(int aniType);
    void StartBodyGlow();

    Ref<Chip> chip;
    /// The cell from which it walks on.
    Ref<Slot> slot;
    /// The hops that it holds.
    int _cloverCount = 0;
    int level = 3;
};

} // namespace Match3Engine
