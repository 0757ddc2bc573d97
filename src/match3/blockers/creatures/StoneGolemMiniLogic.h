#pragma once

#include "match3/blockers/creatures/CreatureLogic.h"

namespace Match3Engine {

class StoneGolem;

/// Lets golems be born, and jump to the left after each move: they crush what they land on, and leave a stone below.
class StoneGolemMiniLogic : public CreatureLogic {
public:
    void Initialize(const FieldData& fieldData) override;

    void MoveStoneGolemsDown(int steps);
    /// Only stops the jumps.
    void ForceFailLevel() { _failed = true; }

    static bool HasMovingStoneGolems();
    void AddStoneGolemOnField(int count) { BearOn<StoneGolemHole>(count); }

private:
    Routine TakeTurn() override;
    int CountOnField() const override;
    void Bear(const CreatureHole& hole) override;

    static Routine SwapOneItem(Ref<StoneGolem> golem, Ref<Slot> target);
};

} // namespace Match3Engine
