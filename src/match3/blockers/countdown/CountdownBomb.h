#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace Match3Engine {

/// A coloured chip that counts the moves down, and stops the level at zero.
class CountdownBomb : public Collectible {
public:
    void SetupCountdownBomb(int colorid);
    /// What follows a lost level: the offer to try again, or the way out.
    void PostCloseWindowAction();

    Ref<Chip> chip;
    int CountDownMoves = 0;
    bool isDestroying = false;
};

} // namespace Match3Engine
