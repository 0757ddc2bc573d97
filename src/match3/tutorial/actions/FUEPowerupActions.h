#pragma once

#include "match3/board/Side.h"
#include "match3/tutorial/actions/FUEAction.h"
#include "match3/tutorial/actions/SceneSlot.h"
#include "match3/tutorial/data/FUESearchItemStepData.h"
#include "match3/tutorial/data/FUESearchStepData.h"

namespace Match3Engine {

class Bomb;
class LiquidBottle;
class Rainbow;

/// A step that points at something special on the board.
class FUEPowerupAction : public FUEAction {
public:
    virtual Vec3 GetCenterOfSwap() { return (centerSlot.SlotPosition() + nearSlot.SlotPosition()) / 2.f; }
    virtual Vec3 GetCenterOfSwapUI() { return (centerSlot.SlotWorldPosition() + nearSlot.SlotWorldPosition()) / 2.f; }

    SceneSlot centerSlot;
    /// The rainbow's partner.
    SceneSlot nearSlot;

protected:
    /// Shows nothing for a cell that is not there.
    void HighlightCell(SceneSlot cell);
};

/// Lets the player fill a colour bottle, and stops the board to show it.
class FUEColorBottleAction : public FUEStep<FUEPowerupAction, FUESearchSlotItemStepData> {
public:
    Routine PlayAction() override;
    void OnEnergyBottleLiquidChange(Ref<LiquidBottle> bottle);

    float CurrentBottleProgress = 0;
    float MaxFillingProgressLimit = 0;
};

/// Lets the player make a bomb of one kind, and then has them set it off. It needs a popup place for a bomb in the
/// upper half of the board, and one for the lower.
class FUEFindBombAction : public FUEStep<FUEPowerupAction, FUESearchByChipStepData, FUEWaitUntilMoveCondition> {
public:
    static void Describe(TypeBuilder<FUEFindBombAction>& type);

    Routine PlayAction() override;
    virtual Ref<Bomb> GetPumpkinPowerup() const;

private:
    int bombRadius = 0;
    bool inTask = false;
};

/// Explains what is in one cell.
class FUEShowItemAtPositionAction : public FUEStep<FUEPowerupAction, FUESearchSlotItemStepData> {
public:
    Routine PlayAction() override;
};

/// The same, once the board is still.
class FUEShowItemAtPositionActionWaitStop : public FUEShowItemAtPositionAction {
public:
    Routine PlayAction() override;
};

/// Shows where the helper's skill drops a booster.
class FUEShowSkillBoosterAtPositionAction : public FUEStep<FUEPowerupAction, FUESearchSlotItemStepData> {
public:
    static void Describe(TypeBuilder<FUEShowSkillBoosterAtPositionAction>& type);

    Routine PlayAction() override;
    bool SetPosition(Ref<Slot> slot);

private:
    Ref<Slot> boosterSlot;
    /// Which of the helper's cells, from 1.
    int slotN = 1;
};

/// Lets the player make a rainbow, and then has them swap it upward or downward. Its popup places are for a rainbow
/// in the lower half of the board, in the upper, and in the middle.
class FUEUseEnergyAction
    : public FUEStep<FUEPowerupAction, FUESimpleWithAdditionalItemsStepData, FUEWaitUntilMoveCondition> {
public:
    Routine PlayAction() override;
    FUECondition& GetActionFinishCondition() override;
    void ShowAdditionalItems() override;
    virtual Ref<Rainbow> GetRainbowPowerup() const;

private:
    void ChoosePartner();
    size_t PopupPlace() const;

    Side side = Side::Top;
    /// Ends the step when the rainbow has no partner.
    FUEWaitForSecondsCondition nothingToTeach;
};

} // namespace Match3Engine
