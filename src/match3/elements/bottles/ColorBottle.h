/*
 * Joins a board block to a liquid container. The overrides for blasts and nearby matches change
 * nothing in the bottle, while LiquidHolder forwards capacity and level to a LiquidBottle
 * component, whose events move the bottle on.
 */
#pragma once

#include "engine/tween/Curve.h"
#include "match3/blockers/Block.h"
#include "match3/blockers/shared/HiddenGoal.h"
#include "match3/elements/bottles/LiquidBottle.h"
#include "match3/session/Busy.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

struct CellData;

/// A bottle that fills with matched chips of one colour after another, and after the last launches fish.
class ColorBottle : public Block, public LiquidHolder {
public:
    static void Describe(TypeBuilder<ColorBottle>& type);

    // Set-up needs the cell data, so the overload without it does nothing.
    void Initialize() override {}
    void Initialize(const CellData& cell);
    bool ProcessExplodeIn() override { return true; }
    bool ProcessMatchNear(int) override { return true; }
    void BombExplodeInForceTryCrush() override {}
    void TryCrush() override;

    // Before Initialize the target is -1, which matches no colour, not even -1.
    bool ItSameColor(int colorId) const { return TargetColor != -1 && TargetColor == colorId; }
    int GetColorCounts() const { return static_cast<int>(colorEnumeration.size()); }
    void StartBodyAnimation();

    void OnDestroy() override;

    int TargetColor = -1;
    std::vector<int> colorEnumeration;
    int _targetColorIndex = -1;

private:
    void SetLiquidSkin(int index);
    void SetFilled(float fraction);
    void CreateTask();
    void OnFilled();
    void OnEmptied();
    Routine FinalRoutine();
    void CreateFlyfishAndLaunch();

    Ref<engine::SpriteRenderer> luquidRenderer, luquidTopRenderer, topBottleopRenderer, topBottleopRenderer2, labelChip;
    engine::Curve luquidScaleCurve;
    std::string _filledParamName = "_Filled";
    HiddenGoal _activateTask;
    Ref<engine::ClipPlayer> _animation;
    // Set from the start of a run to its finish, so the session counts as processing while liquid
    // moves.
    BusyFlag pouring{this, Busy::processing};
};

} // namespace Match3Engine
