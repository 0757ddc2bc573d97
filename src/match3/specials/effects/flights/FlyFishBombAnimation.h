#pragma once

#include "match3/session/Busy.h"
#include "match3/specials/effects/flights/ArcFlight.h"
#include "match3/specials/effects/flights/FlyAnimation.h"
#include "match3/specials/effects/flights/SkillLocks.h"

class Character;

namespace engine {
class ClipPlayer;
}

namespace Match3Engine {

class Bomb;
class FlyFishBomb;
class Slot;

/// Flies a fish to its target cell and lands it there. A landing that would be worth nothing sends it off again, twice
/// at most.
class FlyFishBombAnimation : public FlyAnimation, public SkillLocks {
public:
    static void Describe(TypeBuilder<FlyFishBombAnimation>& type);

    /// With `showPS` it gets a tail that suits the bomb that launched it.
    void Initialize(Ref<Bomb> launcher, bool showPS);

    /// While it flies, a change of the cell makes the fish reconsider.
    void FlytoTargetAfterTakeOff(Ref<Slot> slot);
    float FlyToWithSimpleBezier(Ref<Slot> slot);
    /// The high arc out of a colour bottle, which keeps its target until it arrives.
    float FlytoTargetWithJumpUpWithSimpleBezier(Vec3 midPos, Ref<Slot> slot);
    float FlyTo(Vec3 pos, Vec3 scale, float timeScale) override;
    void KillUFOSequence() { ufoSequence.Kill(); }

    /// The signed angle in degrees that turns `fwd` toward `targetDir` in the board's plane; counterclockwise is
    /// positive.
    static float AngleDir(Vec3 fwd, Vec3 targetDir);

    void PlayFlyingLoopSound(bool flag);
    void hideTail() { tailContainer->SetActive(false); }

    // A helper's throw: the first fish becomes a bomb in the cell, an extra one lands as usual.
    void SetData(Ref<Character> character);
    Routine CastSkillFlytoTarget(Ref<Slot> slot, int chipColor);
    Routine CastSkillFlytoTargetExtraFish(Ref<Slot> slot, int chipColor);

    void OnCreate() override;
    void LateUpdate() override;

    Ref<Slot> targetSlot;
    int chipcolor = 0;

private:
    void FlyToWithSimpleBezierCallback();
    bool MultiSlotIsLandingUFO() const;
    Routine ExplodeFishRoutine();
    Routine LandOnChip(Ref<Chip> oldChip);
    Routine LandOnEmptyCell();
    void HitTarget(bool grassTakesHit) const;
    float CastSkillFlyTo();
    /// A fish's own flights start from the usual bounds; a helper's throw keeps what earlier throws have made of them.
    void ResetBounds();

    ArcFlight flight{14, 1, 3};
    float _durationTresholdMinConst = 1;
    float _durationTresholdMaxConst = 3;
    Ref<Chip> chip;
    Ref<SceneObject> soundFxLoopObj;
    Ref<SceneObject> tailContainer;
    /// For a launcher of one colour, and for one of any.
    Ref<SceneObject> tailParticles, tailParticlesColored;
    Ref<engine::ClipPlayer> animController;
    /// The part of its art that is turned to face where it flies.
    Ref<SceneObject> heading;

    Ref<FlyFishBomb> flyFishBomb;
    Ref<Bomb> bomb;
    Ref<SceneObject> _psFallInto;
    engine::Tween ufoSequence;
    /// Its arrivals so far.
    int retargetingCount = 0;
    std::optional<Vec3> lastPosition;
    BoardTicket board;
};

} // namespace Match3Engine
