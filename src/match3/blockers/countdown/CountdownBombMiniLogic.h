#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Keeps countdown bombs dropping, counts them down and stops the level at zero.
class CountdownBombMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    /// Adds moves to every bomb.
    void AddCountdown(int count);
};

} // namespace Match3Engine
