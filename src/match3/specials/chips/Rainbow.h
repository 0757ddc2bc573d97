#pragma once

#include "match3/specials/chips/ColorSpecial.h"
#include "match3/specials/effects/beams/RainbowLightEffectParticle.h"

namespace engine {
class Animator;
}

namespace Match3Engine {

class SmoothLightning;

/// The special chip that takes every chip of one colour, or turns them all into bombs.
class Rainbow : public ColorSpecial {
public:
    static void Describe(TypeBuilder<Rainbow>& type);

    void DestroyChipFunction();
    /// With a `powerup` other than 0, or an `id` of -1, it takes the commonest colour.
    void ActivateForChips(int id, int powerup, int bombType);
    /// Shows the activated look while the chip waits for its turn.
    void PreActivate();
    void PlayExplodeAnimation();
    void LandingOnBoard();
    static void FadeLightning(Ref<SmoothLightning> lightning);

    void OnPointerClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;
    void OnDestroy() override;

    /// 1 when it was swapped with a bomb.
    int ActPowerup = -1;
    /// The `BombType` of that bomb.
    int ActBombType = -1;
    Ref<SceneObject> psMove;
    Ref<engine::Animator> RainbowAnimator;

private:
    Routine ActivateForChipsRoutine();
    Routine ActivateForChipsRoutineBomb();
    /// False, with the rainbow gone, when it lies in no cell.
    bool BeginActivation();
    void ShowActivated() const;
    void ShootBeam(const Slot& target) const;
    void SpreadJamLater(Ref<Slot> slot) const;
    void ChipDefeatEffect(Ref<Slot> i);
    /// Chips that outlive the burst stop trembling.
    void CalmSurvivors();
    bool TakesForBombs(const Chip& candidate) const;
    void ChipToBomb(Ref<Slot> i);
    void Finish(Ref<Slot> home);

    RainbowLightEffectParticle::LightningParams parameters;
    /// The pause before the burst.
    float LightningLifeTime = 1;
    /// The cells whose chips have become bombs.
    std::vector<Ref<Slot>> slotListForCurBomb;
    /// The clip that each chip played before its beam came.
    std::vector<std::pair<Ref<Chip>, std::string>> prevAnims;
    std::vector<Ref<SceneObject>> defeatEffects;
};

} // namespace Match3Engine
