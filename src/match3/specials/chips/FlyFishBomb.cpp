/*
 * Plays both parts of a fish bomb: the chip on the board, which launches fish, and the flying
 * fish, which explodes where it lands. `isFlyingObj` tells them apart. The chip scans for targets,
 * picks a cell for each fish and spawns it with its own cargo and explosion. A flying fish holds a
 * claim on its cell and on the chip there, counted in `focusedByUFO`, and gives both back when it
 * changes its aim or is destroyed. If its target loses its worth, it searches again in mid-air.
 */
#include "match3/specials/chips/FlyFishBomb.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/layers/Grass.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/flights/FlyFishBombAnimation.h"
#include "match3/specials/explosions/MixExplosion.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr int SchoolSize = 3;
/// Between the fish of a school, in cells and in seconds.
constexpr float FishSpacing = 0.9f;
constexpr float FishInterval = 0.15f;
constexpr float BottleJumpHeight = 3;

constexpr float TakeOffTime = 0.5f;
constexpr float NeighbourHitDelay = 0.06f;
constexpr float LaunchAftermath = 0.3f;
constexpr float RemovalDelay = 1;

constexpr int ScanRetries = 3;
constexpr float ScanRetryPause = 0.03f;

// Accepts null, so a missing neighbour at the edge of the board needs no check by the caller.
void HitWithGrass(Ref<Slot> slot)
{
    if (!slot)
        return;
    slot->ProcessExplode();
    if (const Ref<Grass> grass = slot->GetGrass())
        grass->ProcessExplodeIn();
}

/// A cell that has been chosen for a fish that is not in the air yet. Its claim on the cell is given up unless a fish
/// takes it over.
class PickedTarget {
public:
    // Takes over a claim that is already counted on the cell, and so does not raise the count
    // itself.
    explicit PickedTarget(SessionAssistant::FlyFishKeySlot target) : target(std::move(target)) {}
    PickedTarget(const PickedTarget&) = delete;
    // Gives the claim back if no fish took it, whether the launch was skipped or the routine ended
    // early.
    ~PickedTarget()
    {
        if (target.slot)
            --target.slot->focusedByUFO;
    }

    bool Holds() const { return target.slot != nullptr; }
    // Leaves this one empty, so the destructor does not lower a count that now belongs to the
    // fish.
    SessionAssistant::FlyFishKeySlot HandOver() { return std::exchange(target, {}); }

private:
    SessionAssistant::FlyFishKeySlot target;
};

/// The place of a carried bomb's picture in `sprites`.
std::optional<size_t> CargoSpriteOf(BombType carried)
{
    // The order is that of the pictures in `sprites`: a square bomb is found at 2 and shows the
    // third one.
    constexpr std::array Cargo{BombType::Bomb_H, BombType::Bomb_V, BombType::Bomb_Square};
    const auto found = std::ranges::find(Cargo, carried);
    return found == Cargo.end() ? std::nullopt : std::optional<size_t>(found - Cargo.begin());
}

} // namespace

ENGINE_TYPE(FlyFishBomb, Bomb);

void FlyFishBomb::Describe(TypeBuilder<FlyFishBomb>& type)
{
    ENGINE_REQUIRED(type, UFOAnimator);
    ENGINE_FIELDS(type, SpawnFishCount, flyAnimationObj, RocketStart, isFlyingObj, carriedSquareBombSpriteSr,
                  carriedJamSpriteSr);
}

void FlyFishBomb::OnCreate()
{
    Bomb::OnCreate();
    // `Bomb::OnCreate` has just registered the object with the field. A flying fish is no board
    // chip, so it is taken out again and skips the warm-up.
    if (isFlyingObj) {
        RemoveCachedFlyfish();
        return;
    }
    chip->IsWarmingUp = true;
    UFOAnimator->Play("UFO_Combine");
}

// The claims go back first, or the cell and chip would still count as aimed at by a fish that no
// longer exists.
void FlyFishBomb::OnDestroy()
{
    ReleaseTarget();
    Bomb::OnDestroy();
}

Routine FlyFishBomb::DestroyChipFunction()
{
    // The lock protects the chip on the board. A fish in flight ignores it, since it must go off
    // on arrival.
    if (!isFlyingObj && chip->LockDestroy()) {
        chip->destroing = false;
        co_return;
    }
    RemoveCachedFlyfish();
    if (isFlyingObj) {
        if (flyAnimationObj)
            flyAnimationObj->hideTail();
        co_await Bomb::DestroyChipFunction();
        co_return;
    }

    chip->collapseToPowerup = false;
    chip->matching = true;
    // The jam is read while the chip is still in its cell, and `LoadCargo` passes it on to the
    // fish.
    PickUpJam();
    Sr->Owner()->SetActive(false);
    FlyFishTargeting targeting(BombTypeCarried);
    // The scan comes before the end of the frame and the ordering after it, so the candidates are
    // ordered as late as possible before the first pick.
    targeting.MostValuedTaskTargetChipCheck();
    co_await EndOfFrame();
    co_await FishOnFieldDestroyRoutine(SpawnFishCount, std::move(targeting));
}

Routine FlyFishBomb::FishOnFieldDestroyRoutine(int rocketCount, FlyFishTargeting targeting)
{
    BusyHold hold{Busy::animate, Busy::matching};
    // Here `BottleFishCount` is a marker for fish from a colour bottle, not a number to launch. It
    // is replaced by the school of 3.
    const bool isFromColorBottle = rocketCount == BottleFishCount;
    if (isFromColorBottle)
        rocketCount = SchoolSize;
    targeting.OrderCandidates();
    const int taskCapacity = targeting.TaskCapacity();

    for (int i = 0; i < rocketCount; ++i) {
        // Each fish chooses its cell as soon as its turn comes, and keeps it while it waits to be spawned.
        PickedTarget target(
            FlyFishTargeting::PickTarget(i < taskCapacity ? targeting.taskTargetList : targeting.noneTaskTargetList));
        // A school lines up from left to right.
        const bool inLine = i == 0 ? rocketCount == SchoolSize : i < SchoolSize;
        // A school of three gets -0.9, 0 and 0.9. A lone fish is not in line and starts at 0, and
        // so does a fourth.
        const Vec3 lane(inLine ? static_cast<float>(i - 1) * FishSpacing : 0, 0, 0);
        // An ordinary school pauses before its first and second fish, and the third leaves right
        // after the second. One from a bottle pauses before the second only, and a lone fish not
        // at all.
        if (i == 1 || (i == 0 && inLine && !isFromColorBottle))
            co_await Seconds(FishInterval);

        // Without a cell this fish is left out, but the round goes on, so the chip still
        // disappears and its own cell is still hit.
        if (target.Holds())
            LaunchFish(target.HandOver(), lane, isFromColorBottle);
        chip->artRoot->SetActive(false);
        // The chip's own cell is hit along with the first and the third fish, so a school hits it
        // twice.
        if (i == 0 || i == 2) {
            ++SessionAssistant::main->bombExplodeEventsCount;
            HitWithGrass(chip->GetSlot());
        }
    }

    co_await Seconds(NeighbourHitDelay);
    // The neighbours are hit once, after the last launch, however many fish there were.
    if (!isFromColorBottle && !IsShootByRainbow)
        HitNeighbours();
    co_await Seconds(LaunchAftermath);
    // From here the fish keep the session busy through their own flying flags, and the launching
    // chip can leave its cell.
    hold.Release();
    chip->ParentRemove();
    co_await Seconds(RemovalDelay);
    chip->HideChip();
}

void FlyFishBomb::HitNeighbours() const
{
    if (const Ref<Slot> slot = chip->GetSlot())
        for (const Ref<Slot>& neighbour : {slot->topSlot, slot->bottomSlot, slot->leftSlot, slot->rightSlot})
            HitWithGrass(neighbour);
}

// `SpawnFish` has pointed `flyAnimationObj` at the new fish, so the bottle's jump moves that fish
// and not this chip. From a bottle the fish starts in the middle and spreads into its lane at the
// top of the jump; otherwise it starts in its lane.
void FlyFishBomb::LaunchFish(const FlyFishKeySlot& target, Vec3 lane, bool isFromColorBottle)
{
    const Vec3 start = RocketStart->WorldPosition();
    const Ref<FlyFishBomb> fish = SpawnFish(isFromColorBottle ? start : start + lane, isFromColorBottle);
    fish->TakeTarget(target);
    SessionAssistant::ShowEffect("FishTakeoff", start);
    if (isFromColorBottle)
        flyAnimationObj->FlytoTargetWithJumpUpWithSimpleBezier(start + lane + Vec3(0, BottleJumpHeight, 0),
                                                               target.slot);
    else
        fish->StartRoutine(fish->PlaneTakeOff());
}

Ref<FlyFishBomb> FlyFishBomb::SpawnFish(Vec3 position, bool isFromColorBottle)
{
    const auto fish = ContentAssistant::main->GetItem<FlyFishBomb>("Bomb_FishFlying", position);
    // Its chip grows it back to full size.
    fish->Owner()->SetLocalScale(Vec3(0));
    // Type and colour come first, because `Init` builds an explosion from the type. `LoadCargo`
    // has to follow `Init`, as it replaces that explosion.
    fish->color = color;
    fish->BombType = BombType;
    fish->IsShootByRainbow = IsShootByRainbow;
    if (isFromColorBottle) {
        fish->chip->artRoot->SetLocalAngle(0);
        fish->color = Constants::SimpleChipColor::AnyColor;
        // Changes the id of the launching chip, which the fish and its animation take over below.
        chip->id = static_cast<int>(fish->color);
    }
    fish->Init(true, false);
    // Ends the warm-up at once, as the fish is about to fly.
    fish->Warmuped();
    fish->SetFlyingStatus(true);
    fish->isFlyingObj = true;
    LoadCargo(*fish);
    fish->chip->id = chip->id;
    fish->chip->setSortingLayerName(Constants::PARTICLES_RENDER_LAYER, 100);

    // Both objects point to the new fish's animation. For the launching chip it is therefore that
    // of the latest fish.
    flyAnimationObj = fish->flyAnimationObj = fish->GetComponent<FlyFishBombAnimation>();
    flyAnimationObj->chipcolor = chip->id;
    flyAnimationObj->Initialize(this, true);
    return fish;
}

// If the cargo makes a mix with a fish, the launching chip takes on the mixed explosion and shares
// it with the fish. Otherwise the fish gets the one that the chip already had, perhaps set by a
// combo.
void FlyFishBomb::LoadCargo(FlyFishBomb& fish)
{
    fish.BombTypeCarried = BombTypeCarried;
    fish.BombColorCarried = BombColorCarried;
    if (const auto mixed = Constants::GetExplosion(Constants::BombType::Bomb_FishFly, BombTypeCarried))
        SetExplosion(mixed);
    fish.SetExplosion(_explosion);
    // Cargo other than a line or square bomb has no picture, and the fish flies without one.
    if (const auto picture = CargoSpriteOf(BombTypeCarried)) {
        fish.carriedSquareBombSpriteSr->sprite = fish.sprites.at(*picture);
        fish.carriedSquareBombSpriteSr->Owner()->SetActive(true);
    }
    fish.SpreadJamToExplosionMap = SpreadJamToExplosionMap;
    fish.carriedJamSpriteSr->Owner()->SetActive(SpreadJamToExplosionMap);
}

Routine FlyFishBomb::PlaneTakeOff()
{
    AudioAssistant::Shot(Constants::UFO_TAKEOFF);
    chip->animController->Stop();
    UFOAnimator->Play("UFO_Takeoff");
    co_await Seconds(TakeOffTime);
    flyAnimationObj->PlayFlyingLoopSound(true);
    // The cell is read after the wait, so a target changed during take-off counts.
    flyAnimationObj->FlytoTargetAfterTakeOff(targetSlot);
}

float FlyFishBomb::JumpFromBottle(Vec3 midPos, Vec3 endPos, float midDuration, float endDuration)
{
    return AnimationAssistant::main->FishJumpOutBottle(Owner(), midPos, endPos, midDuration, endDuration, 1, 0.3f);
}

// The cell must not be null. Its claim was counted when it was picked, so only the chip's count
// rises here. An earlier claim on a cell has to be released first, as the assignment forgets it.
void FlyFishBomb::TakeTarget(const FlyFishKeySlot& target)
{
    SlotFocusedByBomb = target;
    targetSlot = target.slot;
    FocusChip(targetSlot->GetChip());
}

// The old chip is let go before the new one is counted, so aiming at the same chip again leaves
// its count unchanged. Null just lets go.
void FlyFishBomb::FocusChip(Ref<Chip> aimedAt)
{
    if (targetChip)
        --targetChip->focusedByUFO;
    targetChip = aimedAt;
    if (targetChip)
        ++targetChip->focusedByUFO;
}

// Can be called twice, since both claims are emptied as they are given back. `targetSlot` keeps
// the last cell.
void FlyFishBomb::ReleaseTarget()
{
    FocusChip(nullptr);
    if (const Ref<Slot> slot = std::exchange(SlotFocusedByBomb, {}).slot)
        --slot->focusedByUFO;
}

void FlyFishBomb::TryRetargeting(Ref<Slot> slot)
{
    Log("ufo -- TryRetargeting confirmed, slot({},{})", slot->x, slot->y);
    slot->RemoveEvent(this);
    targetSlot = slot;
    if (!flyAnimationObj)
        return;
    // The running flight must stop before a new one starts, or two would move the same fish.
    flyAnimationObj->KillUFOSequence();

    // The cell is still worth a hit, or the level is already won, so the fish keeps its course and
    // claims whatever chip is there now. Otherwise it gives up both claims and searches the board.
    if (GetTargetSlotRewards(slot) > 0 || SessionAssistant::logic->IsComplete()) {
        FocusChip(slot->GetChip());
        flyAnimationObj->FlytoTargetAfterTakeOff(slot);
    } else {
        ReleaseTarget();
        TryRetargeting();
    }
}

void FlyFishBomb::TryRetargeting()
{
    // The routine runs on the board rather than on the fish, which may be destroyed during the
    // search.
    StartOnBoard(RetargetingRoutine());
}

Routine FlyFishBomb::RetargetingRoutine()
{
    Log("ufo -- RetargetingRoutine 0.1");
    FlyFishTargeting targeting(BombTypeCarried);
    targeting.MostValuedTaskTargetChipCheck();
    co_await EndOfFrame();
    targeting.OrderCandidates();
    // Scans up to 3 more times while both lists are empty, with a pause of 0.03 seconds and a
    // frame each time, so that a board in motion can offer a target again.
    for (int repeat = 0;
         repeat < ScanRetries && targeting.taskTargetList.empty() && targeting.noneTaskTargetList.empty(); ++repeat) {
        targeting.MostValuedTaskTargetChipCheck();
        co_await Seconds(ScanRetryPause);
        targeting.OrderCandidates();
        co_await NextFrame();
    }
    PickedTarget target(FlyFishTargeting::PickTarget(targeting.taskTargetList.empty() ? targeting.noneTaskTargetList
                                                                                      : targeting.taskTargetList));
    // The waits above may have outlasted the fish. Leaving here hands the picked cell back through
    // `PickedTarget`.
    if (IsDestroyed()) {
        Log("ufo -- RetargetingRoutine 4");
        co_return;
    }
    // If nothing was found, `targetSlot` still names the previous cell and the fish flies there
    // without a claim.
    if (target.Holds())
        TakeTarget(target.HandOver());
    Log("ufo -- 重新锁定 focusedByRockets ({},{})", targetSlot->x, targetSlot->y);
    flyAnimationObj->FlytoTargetAfterTakeOff(targetSlot);
}

} // namespace Match3Engine
