#pragma once

#include "match3/blockers/pebbles/LevelledPebble.h"

namespace Match3Engine {

/// A vase that takes two hits, and spills purple grass around it along with a goal to clear that.
class PebbleLikeVase : public LevelledPebble {
public:
    PebbleLikeVase() : LevelledPebble(2) {}

    Routine SplashIceGrass(int x, int y);

private:
    Routine Leave(bool taken) override;
    static void OpenGrassGoal();
};

} // namespace Match3Engine
