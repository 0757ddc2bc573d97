#pragma once

#include "match3/blockers/pebbles/LevelledPebble.h"

namespace Match3Engine {

/// A piggy bank that only an explosion breaks.
class PebbleLikePig : public LevelledPebble {
public:
    PebbleLikePig() : LevelledPebble(1) {}

    void OnCreate() override;
};

} // namespace Match3Engine
