#pragma once

#include "match3/tutorial/actions/FUEBaseSlotAction.h"

namespace Match3Engine {

/// Has the player make a certain swap.
class FUEMatchSlotsAction : public FUEStep<FUEBaseSlotAction, FUESlotStepData, FUEWaitUntilMoveCondition> {
public:
    static void Describe(TypeBuilder<FUEMatchSlotsAction>& type);

    /// No hint is shown meanwhile.
    static inline bool showingMatch = false;

    Routine PlayAction() override;
    Routine SetSceneDefault(float delay) override;
    void ShowAdditionalItems() override;
    void Abandon() override;
    bool SwapsWithNearCell() const override { return true; }

protected:
    /// After `InitSlots`: takes an input lock, which the caller releases, and points at the centre cell once the board
    /// rests.
    Routine LockAndPoint();
    /// Lets the player touch the allowed cells, and swap only among them.
    void ArmCells();
    /// After `InitSlots`: the board takes the swap of the lit cell and its partner as a move.
    bool IsSwapAMove() const;

private:
    int waitMovesBeforeShowFUE = 0;
    bool lockBombPowerup = false;
    float delayBeforeBlackMask = 0;
};

/// A swap after which the HUD shows fewer moves than there are, for a later step to count them up.
class FUEMatchAddMoveAction : public FUEMatchSlotsAction {
public:
    static void Describe(TypeBuilder<FUEMatchAddMoveAction>& type);

    Routine SetSceneDefault(float delay) override;

private:
    int deltaMovesCount = 0;
};

/// Has the player tap the bomb in the centre cell.
class FUETapBombAction : public FUEMatchSlotsAction {
public:
    Routine PlayAction() override;
    bool SwapsWithNearCell() const override { return false; }

private:
    /// The centre cell holds a chip that a tap sets off.
    bool HoldsTapSpecial() const;
};

class FUETapBigBombAction : public FUETapBombAction {};

} // namespace Match3Engine
