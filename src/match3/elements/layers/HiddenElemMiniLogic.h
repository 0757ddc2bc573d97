#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

class Gnome;

/// Collects each gnome as soon as no grass lies on it, and keeps the level open until all are found.
class HiddenElemMiniLogic : public LevelMiniLogic {
public:
    bool IsComplete() const override;
    void Initialize(const FieldData& fieldData) override;
    void ResetAll() override;
    int CollectedCount() const { return _collectedCount; }
    int NeedCollectCount() const { return _needCount; }
    void CollectGnome(Ref<Gnome> gnome);
    Routine FinishRoutine();

    void Update() override;

private:
    int _prevMovesCount = -1;
    int _prevJelliesCount = 0;
    int _collectedCount = 0;
    int _needCount = 0;
};

} // namespace Match3Engine
