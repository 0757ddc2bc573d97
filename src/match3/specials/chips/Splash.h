#pragma once

#include "match3/specials/chips/SpecialChip.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

/// The special chip that repaints every chip of one colour into its own, or turns them all into bombs.
class Splash : public SpecialChip {
public:
    static void Describe(TypeBuilder<Splash>& type);

    void SetColor(int color);
    void DestroyChipFunction();
    void ActivateForChips(int id, int powerup, int bombType);
    /// Shows the activated look while the chip waits for its turn.
    void PreActivate();

    void OnPointerClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;

    Ref<engine::Skeleton> VarrowGraphicData;
    /// The colour to repaint; -1 until it is chosen.
    int ActId = -1;
    int chipColor = -1;
    /// What it was swapped with: 0 a plain chip, 1 a bomb, 2 a rainbow.
    int ActPowerup = 0;
    /// The `BombType` of that bomb.
    int _actBombType = 0;
    Ref<SceneObject> psIdle, psMatch;
};

} // namespace Match3Engine
