#pragma once

#include "match3/specials/chips/ColorSpecial.h"

namespace engine {
class Skeleton;
}

namespace Match3Engine {

class Bomb;
class SplashBombFlyingFx;

/// The special chip that repaints every chip of one colour into its own, or turns them all into bombs.
class Splash : public ColorSpecial {
public:
    enum class Animation { Idle = 1, Activation, ActivationDown, ActivationLeft, ActivationRight, ActivationLoop };

    static void Describe(TypeBuilder<Splash>& type);

    void SetColor(int color);
    void DestroyChipFunction();
    /// An `id` below 0 keeps `ActId`; its own colour is exchanged for another.
    void ActivateForChips(int id, int powerup, int bombType);
    int GetRandomColorNotLikeMe(int _actID) const;

    /// Shows the activated look while the chip waits for its turn.
    void PreActivate();
    void PlayVarrowAnimation(Animation _type) const;
    void PlayDoubleFlashRotationVarrow() const { PlayVarrowAnimation(Animation::ActivationLoop); }
    /// The flash of a double splash: "L", "R", "U" or "D".
    void PlayExplodeFX(const std::string& dir) const;

    /// Each launches a projectile and returns its flight time. The second paints with the colour in `ActPowerup`.
    float SplashToTargetSlot(Ref<Slot> targetSlot) const;
    float SplashToTargetSlotDoubleRainbow(Ref<Slot> targetSlot) const;
    static void BombDefeatSingle(Ref<Chip> i);

    void OnPointerClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<engine::Skeleton> VarrowGraphicData;
    int chipColor = -1;
    /// What it was swapped with: 0 a plain chip, 1 a bomb, 2 a rainbow. In a double splash, the colour to paint with.
    int ActPowerup = 0;
    /// The `BombType` of that bomb.
    int _actBombType = 0;
    Ref<SceneObject> psMatch;

private:
    Routine ActivateForChipsRoutine();
    Routine ActivateForChipsRoutineWithNoParentSlot();
    Routine ActivateForChipsRoutineBomb();
    void ShowActivated(Animation animation) const;
    void Announce() const;
    Routine Spray(std::vector<Ref<Slot>> slots) const;
    Ref<SplashBombFlyingFx> NewProjectile(int color) const;
    bool TakesForPaint(const Chip& candidate) const;
    bool TakesForBombs(const Chip& candidate) const;
    bool SetsOff(const Bomb& bomb) const;
    /// With its own chip, row by row from the top left.
    std::vector<Ref<Chip>> ChipsToSetOff() const;
};

} // namespace Match3Engine
