#pragma once

#include "match3/blockers/creatures/CreatureLogic.h"

namespace Match3Engine {

class MinionAbility;

/// Lets the ghosts that the level has placed wander or recover after each move.
class MinionMiniLogic : public CreatureLogic {
public:
    void Initialize(const FieldData& fieldData) override;

    /// A ghost may go there.
    static bool SlotClear(Ref<Slot> targetSlot);
    static bool HasMovingMinions();
    /// No ghost is ever born; this only logs.
    void AddMinionOnField(int count) const;

private:
    Routine TakeTurn() override;
    void OnMovesAdded() override { LogStage("  1"); }
    int CountOnField() const override;

    void Act(Ref<MinionAbility> minion);
    void Wander(Ref<MinionAbility> minion, Ref<Slot> cell);
    Routine SwapOneItem(Ref<MinionAbility> minion, Ref<Slot> from, Ref<Slot> to);
    static void playHittedFx(Ref<MinionAbility> minion);
    void LogStage(const char* marker) const;

    float swapDuration = 0.56f;
};

} // namespace Match3Engine
