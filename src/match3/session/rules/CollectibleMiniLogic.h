#pragma once

#include "match3/board/support/EventManager.h"
#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

struct CollectibleItem;

/// Has the refill drop one kind of item, a few at a time, until all have been born.
class CollectibleMiniLogic : public LevelMiniLogic, public IChipEventHandler {
public:
    using LevelMiniLogic::Initialize;
    void Initialize(const CollectibleItem& item, const FieldData& fieldData);
    void ResetAll() override;
    void OnCreated(Ref<Chip> chip) override;
    void OnDestroyed(Ref<Chip> chip) override;

    void Update() override;
    void OnDestroy() override;

    int id = 0;
    int chance = 0;
    int totalCount = 0;
    int maxOnField = 0;

private:
    int _bornedCount = 0;
    int _onFieldCount = 0;
    bool _waitForGeneration = false;
};

} // namespace Match3Engine
