#pragma once

#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/FlyFishTargeting.h"

namespace engine {
class Animator;
}

namespace Match3Engine {

class FlyFishBombAnimation;

/// A bomb that lies on the board until it launches flying fish, and also each of those fish: it flies to the most
/// useful cell and goes off there with the explosion that it carries.
class FlyFishBomb : public Bomb {
public:
    using FlyFishKeySlot = SessionAssistant::FlyFishKeySlot;

    /// As `SpawnFishCount`: three fish that jump out of a colour bottle.
    static constexpr int BottleFishCount = 300;

    static void Describe(TypeBuilder<FlyFishBomb>& type);

    Routine DestroyChipFunction() override;

    /// What landing on the cell is worth; 100 and more serves a goal.
    int GetTargetSlotRewards(Ref<Slot> slot) const { return FlyFishTargeting(BombTypeCarried).RewardsOf(slot); }
    /// The cell that it flies to has changed: it keeps its course if that is still worth it.
    void TryRetargeting(Ref<Slot> slot);
    /// Looks for a new cell, on a host that outlives the fish's own routines.
    void TryRetargeting();
    /// Gives up its claim on the target's cell and chip.
    void ReleaseTarget();
    float JumpFromBottle(Vec3 midPos, Vec3 endPos, float midDuration, float endDuration);

    void OnCreate() override;
    void OnDestroy() override;

    Ref<engine::Animator> UFOAnimator;
    int SpawnFishCount = 1;
    /// A flying fish's own; on the board, that of the fish launched last.
    Ref<FlyFishBombAnimation> flyAnimationObj;
    Ref<SceneObject> RocketStart;
    bool isFlyingObj = false;
    /// A rainbow has made it, so it spares its neighbours.
    bool IsShootByRainbow = false;
    Ref<Slot> targetSlot;
    Ref<Chip> targetChip;
    /// The candidate that it was sent to; it has a share in that cell's `focusedByUFO`.
    FlyFishKeySlot SlotFocusedByBomb;
    Ref<engine::SpriteRenderer> carriedSquareBombSpriteSr, carriedJamSpriteSr;

private:
    Routine FishOnFieldDestroyRoutine(int rocketCount, FlyFishTargeting targeting);
    /// `lane` is the fish's place in its school.
    void LaunchFish(const FlyFishKeySlot& target, Vec3 lane, bool isFromColorBottle);
    Ref<FlyFishBomb> SpawnFish(Vec3 position, bool isFromColorBottle);
    void LoadCargo(FlyFishBomb& fish);
    void HitNeighbours() const;
    Routine PlaneTakeOff();

    void TakeTarget(const FlyFishKeySlot& target);
    void FocusChip(Ref<Chip> aimedAt);
    Routine RetargetingRoutine();
};

} // namespace Match3Engine
