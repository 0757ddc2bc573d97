#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Opens the goal of clearing a level's honey.
class HoneyMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    /// For honey that hatches in a level without any; it opens no goal.
    void TryStartJoyEggHoneyBonusCorotine();
};

} // namespace Match3Engine
