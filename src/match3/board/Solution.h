#pragma once

#include "match3/board/Side.h"

namespace Match3Engine {

/// A match found at one cell, or the activation of the special chip there.
struct Solution {
    /// The chips that it takes, that of the cell included.
    int count = 0;
    /// Its worth; the highest is resolved first.
    int ecps = 0;
    /// The colour, or -1.
    int id = -1;
    int x = 0;
    int y = 0;
    bool v = false;
    bool h = false;
    /// The runs of the colour above, below, right and left of the cell.
    int posV = 0;
    int negV = 0;
    int posH = 0;
    int negH = 0;
    /// The diagonal that closes a 2 x 2 square.
    Side cornerF = Side::Null;
    bool isBombSwap = false;
};

} // namespace Match3Engine
