#pragma once

#include "match3/tutorial/actions/FUEAction.h"
#include "match3/tutorial/data/FUESearchItemStepData.h"

class EnergyBottle;

namespace Match3Engine {

/// A step that explains a part of the HUD.
class FUEShowUIAction : public FUEAction {
public:
    /// All stand at the first offset from the hole.
    void ShowAdditionalItems() override;

protected:
    /// Switches the HUD's buttons off, and highlights the step's point after a pause.
    Routine HighlightAfter(float seconds, float fromOpacity = 0);
    void GiveBoardAndButtons();
};

/// Lights a booster's button until it is tapped, and gives one to a player who has none.
class FUEBoosterPanelAction
    : public FUEStep<FUEShowUIAction, FUESearchBoosterPanelStepData, FUEWaitUntilButtonClickedStepData> {
public:
    static void Describe(TypeBuilder<FUEBoosterPanelAction>& type);

    Routine PlayAction() override;
    Routine SetSceneDefault(float delay) override;

    BoosterType boosterType = BoosterType::WoodenSpoon;
    /// Replaces the step's text for a player who holds the booster already, such as one who sees the lesson again:
    /// the step gives such a player nothing, so this text must not promise a present.
    std::string heldPopupTextKey;

private:
    void GiveBooster() const;
};

/// Shows the energy bar when the first energy has been collected.
class FUEEnergyBarAction : public FUEStep<FUEShowUIAction, FUESearchEnergyBarStepData> {
public:
    Routine PlayAction() override;

private:
    bool collected = false;
};

/// Shows the energy bar without waiting for the player.
class FUEChargeEnergyAction : public FUEEnergyBarAction {
public:
    Routine PlayAction() override;
};

/// Shows the moves counter, and counts it up to the level's moves if it shows fewer.
class FUEMovesCountAction : public FUEStep<FUEShowUIAction, FUESearchMovesCountStepData> {
public:
    Routine PlayAction() override;
};

/// Shows the middle of the scene, where random boosters come from.
class FUERandomBoosterAction : public FUEStep<FUEShowUIAction, FUESearchRandomBoosterData> {
public:
    static void Describe(TypeBuilder<FUERandomBoosterAction>& type);

    Routine PlayAction() override;

private:
    int waitMovesBeforeShowFUE = 0;
};

/// Shows the energy bar's chip when the first energy has entered the bottle.
class FUESkillBarPosAction : public FUEStep<FUEShowUIAction, FUESearchSkillBarData> {
public:
    Routine PlayAction() override;
    void OnEnergyBottleLiquidChange(Ref<EnergyBottle> bottle);

    float CurrentSkillChipCount = 0;

protected:
    /// The player plays until the bottle's level is `enough`.
    Routine PlayUntil(std::function<bool()> enough);
};

/// The same when the bottle is full, with the board stopped.
class FUESkillBarAction : public FUESkillBarPosAction {
public:
    Routine PlayAction() override;

    float MaxSkillChipCount = 0;
};

/// Shows one goal.
class FUETaskPanelAction : public FUEStep<FUEShowUIAction, FUESearchTaskPanelStepData> {
public:
    Routine PlayAction() override;
};

/// Shows the goal panel.
class FUETaskPanelSlotAction : public FUEStep<FUEShowUIAction, FUESearchTaskPanelData> {
public:
    Routine PlayAction() override;
};

} // namespace Match3Engine
