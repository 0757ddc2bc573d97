#pragma once

#include "core/Pending.h"
#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Has fireworks drop onto the board.
class FireworkMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& /*fd*/) override
    {
        Pending();
        _complete = true;
    }
};

} // namespace Match3Engine
