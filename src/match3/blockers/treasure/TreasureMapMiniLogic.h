#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// Collects each map once the grass over it is gone.
class TreasureMapMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    int NeedCollectCount() const { return _needCount; }
    int DebrisID() const { return _debrisID; }
    void SetDebrisID(int value) { _debrisID = value; }

private:
    int _needCount = 0;
    int _debrisID = 0;
};

} // namespace Match3Engine
