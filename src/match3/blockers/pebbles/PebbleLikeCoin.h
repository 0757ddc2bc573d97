#pragma once

#include "match3/blockers/pebbles/PebbleBase.h"

namespace Match3Engine {

/// A coin that one hit sends flying to its goal.
class PebbleLikeCoin : public PebbleBase {
private:
    Routine TakeHit() override;
    Routine DestroyChipNowRoutine();
};

} // namespace Match3Engine
