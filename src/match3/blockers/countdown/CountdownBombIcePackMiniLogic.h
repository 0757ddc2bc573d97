#pragma once

#include "core/Pending.h"
#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Keeps ice packs dropping, counts them down and bursts them at zero.
class CountdownBombIcePackMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    /// Adds moves to every ice pack.
    void AddCountdown(int /*count*/) { Pending(); }
};

} // namespace Match3Engine
