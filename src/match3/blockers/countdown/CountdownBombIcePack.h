#pragma once

#include "match3/blockers/countdown/CountdownBomb.h"
#include "match3/board/Position.h"

namespace Match3Engine {

class Slot;

/// A countdown chip that freezes the cells around it at zero.
class CountdownBombIcePack : public CountdownBomb {
public:
    void RecountCoundDownMoves() override;
    Routine DestroyChipFunction() override;

    /// No shell, honey or block keeps the frost off.
    static bool SlotClear(Ref<Slot> targetSlot);

private:
    Routine FreezeRoutine();
    void FreezeAround(Position centre) const;
    Routine DestoryNowRoutine() override;

    bool _freezeDone = false;
};

} // namespace Match3Engine
