#pragma once

#include "match3/board/chips/CollectibleChip.h"

namespace Match3Engine {

struct CellData;

/// Falls with the chips, and is collected on a collector.
class SantaHat : public CollectibleChip {
public:
    void Initialize(const CellData&) {}

    bool DoExplode() override { return false; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void DoCollect() override;
    Routine CollectRoutine();
};

} // namespace Match3Engine
