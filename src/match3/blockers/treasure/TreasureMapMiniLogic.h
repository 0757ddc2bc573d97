#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

class TreasureMap;

/// Collects each map once the grass over it is gone.
class TreasureMapMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    void ResetAll() override;
    bool IsComplete() const override;

    int NeedCollectCount() const { return _needCount; }
    /// The goal id of the maps.
    int DebrisID() const { return _debrisID; }
    void SetDebrisID(int value) { _debrisID = value; }

    void CollectTreasureMap(Ref<TreasureMap> treasureMap) const;

    void Update() override;

private:
    int _prevGrassCount = 0;
    int _needCount = 0;
    int _debrisID = 0;
};

} // namespace Match3Engine
