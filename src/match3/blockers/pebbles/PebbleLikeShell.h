#pragma once

#include "match3/blockers/pebbles/LevelledPebble.h"

namespace Match3Engine {

/// A clam that opens over three hits.
class PebbleLikeShell : public LevelledPebble {
public:
    PebbleLikeShell() : LevelledPebble(3) {}
};

} // namespace Match3Engine
