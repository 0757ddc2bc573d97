#pragma once

#include "match3/blockers/creatures/CreatureLogic.h"

namespace Match3Engine {

class Unicorn;

/// Lets unicorns be born, and hop along the rails whenever the board rests. The first to reach the box ends it all.
class UnicornMiniLogic : public CreatureLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    /// Clovers drive the walk, not moves.
    Routine MainRoutine() override;

    void MoveUnicornsDown(int steps);

    static bool HasMovingUnicorns();
    void AddUnicornOnField(int count) { BearOn<UnicornHole>(count); }

    bool isTaskCompleted = false;

private:
    Routine TakeTurn() override;
    int CountOnField() const override;
    void Bear(const CreatureHole& hole) override;

    /// Uses up its hops.
    Routine Walk(Ref<Unicorn> unicorn);
    Routine SwapTwoItems(Ref<Unicorn> unicorn, Ref<Slot> next) const;
    /// It hits a covered cell and bounces back.
    Routine SwapTwoItemsWithSmash(Ref<Unicorn> unicorn, Ref<Slot> next) const;
    Routine SwapToEnd(Ref<Unicorn> unicorn, Ref<Slot> nextSlot);
    Routine Hop(Ref<Unicorn> unicorn, Ref<Chip> other, Ref<Slot> next) const;

    float swapDuration = 0.367f;
};

} // namespace Match3Engine
