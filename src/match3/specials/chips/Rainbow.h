#pragma once

#include "match3/specials/chips/SpecialChip.h"

namespace engine {
class Animator;
}

namespace Match3Engine {

/// The special chip that takes every chip of one colour, or turns them all into bombs.
class Rainbow : public SpecialChip {
public:
    static void Describe(TypeBuilder<Rainbow>& type);

    void DestroyChipFunction();
    void ActivateForChips(int id, int powerup, int bombType);
    /// Shows the activated look while the chip waits for its turn.
    void PreActivate();
    void PlayExplodeAnimation();
    void LandingOnBoard();

    void OnPointerClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;

    /// The colour to take; -1 until it is chosen.
    int ActId = -1;
    /// 1 when it was swapped with a bomb.
    int ActPowerup = -1;
    /// The `BombType` of that bomb.
    int ActBombType = -1;
    Ref<SceneObject> psIdle, psMove;
    Ref<engine::Animator> RainbowAnimator;
};

} // namespace Match3Engine
