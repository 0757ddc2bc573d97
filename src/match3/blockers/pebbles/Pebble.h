#pragma once

#include "match3/blockers/pebbles/PebbleBase.h"

namespace Match3Engine {

/// A cookie that crumbles with one hit.
class Pebble : public PebbleBase {
private:
    Routine TakeHit() override;
};

} // namespace Match3Engine
