#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Counts the honey that a level asks to be cleared; the level logic opens that goal.
class HoneyMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    /// The honey layers that can break, when the level counts honey as a goal; else 0.
    int NeedCollectCount() const { return _needCount; }
    /// For honey that hatches in a level without any; it opens no goal.
    void TryStartJoyEggHoneyBonusCorotine();

private:
    int _needCount = 0;
};

} // namespace Match3Engine
