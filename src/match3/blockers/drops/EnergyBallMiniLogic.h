#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Keeps clovers dropping.
class EnergyBallMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
};

} // namespace Match3Engine
