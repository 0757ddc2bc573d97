#pragma once

#include "match3/blockers/creatures/CreatureLogic.h"

namespace Match3Engine {

class Lizard;

/// Lets lizards be born, climb after each move and escape at the top. One that escapes is replaced.
class LizardMiniLogic : public CreatureLogic {
public:
    void Initialize(const FieldData& fieldData) override;

    void MoveLizardsDown(int steps);
    /// Stops the level, and offers to send the lizards back.
    void ForceFailLevel();

    static bool HasMovingLizards();
    /// Lets those with no cell over them escape; false when there is none.
    bool HasCanRunAwayLizards();
    void AddLizardOnField(int count);

private:
    Routine TakeTurn() override;
    Routine AfterUnlock() override;
    int CountOnField() const override;
    int DrawHole(int count) const override;
    bool GivesWay(const Chip& chip) const override;
    void Bear(const CreatureHole& hole) override;

    void Climb(Ref<Lizard> lizard);
    Routine SwapTwoItems(Ref<Lizard> lizard, Ref<Chip> other);
    Routine SwapOneItem(Ref<Lizard> lizard, Ref<Slot> above);
    Routine Leap(Ref<Lizard> lizard, Ref<Chip> other, Ref<Slot> above) const;
    Routine FailRoutine();

    float swapDuration = 0.24f;
    /// In this turn a lizard has found no cell above it.
    bool reachedTop = false;
};

} // namespace Match3Engine
