/*
 * Flies a fish to a cell, decides on arrival whether the cell is still worth hitting, and then
 * lands or looks for another. The flights store `targetSlot` and end in
 * `FlyToWithSimpleBezierCallback`, which counts arrivals and starts `ExplodeFishRoutine` or asks
 * `FlyFishBomb` to retarget. Fish landing on one cell or block take turns through the `landingUFO`
 * flag. A helper's throw instead ends in a new powerup, except for the extra fish, which joins the
 * usual arrival. `LateUpdate` turns the fish to its course by comparing positions between frames.
 */
#include "match3/specials/effects/flights/FlyFishBombAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "match3/blockers/Block.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/flights/FlyBombAnimation.h"

namespace Match3Engine {

using namespace engine;

namespace {

/// At this arrival it lands, whatever the cell is worth.
constexpr int LastArrival = 3;
/// How quickly it turns to its course.
constexpr float TurnRate = 14;

void PlayLandingSound()
{
    AudioAssistant::Shot(Constants::BombCrushSounds[static_cast<size_t>(BombType::Bomb_FishFly)]);
}

} // namespace

ENGINE_TYPE(FlyFishBombAnimation, Component);

void FlyFishBombAnimation::Describe(TypeBuilder<FlyFishBombAnimation>& type)
{
    ENGINE_FIELDS(type, flight, _durationTresholdMinConst, _durationTresholdMaxConst);
    ENGINE_REQUIRED(type, chip, soundFxLoopObj, tailContainer, tailParticles, tailParticlesColored, animController,
                    heading);
}

void FlyFishBombAnimation::OnCreate()
{
    flyFishBomb = GetComponent<FlyFishBomb>();
}

void FlyFishBombAnimation::Initialize(Ref<Bomb> launcher, bool showPS)
{
    // A null launcher keeps the earlier one. With `showPS` there must be one, because its colour
    // picks the tail.
    if (launcher)
        bomb = launcher;
    if (showPS) {
        const bool anyColor = bomb->color == Constants::SimpleChipColor::AnyColor;
        Instantiate(anyColor ? tailParticlesColored : tailParticles, tailContainer)->SetLocalPosition(Vec3(0));
    }
    ForgetLocks();
    flyFishBomb = GetComponent<FlyFishBomb>();
}

void FlyFishBombAnimation::LateUpdate()
{
    // It hangs under no cell, so nothing else removes it with the board.
    if (!board)
        Destroy(Owner());

    // In the first frame there is no last position, so the step is zero and the heading stays as
    // it is.
    const Vec3 step = WorldPosition() - lastPosition.value_or(WorldPosition());
    lastPosition = WorldPosition();
    if (!heading || SamePosition(step, Vec3(0)))
        return;
    const float course = glm::degrees(std::atan2(step.y, step.x));
    // Takes the shorter way round: from a heading of 170 to a course of -170 the turn is 20
    // degrees, not -340.
    const float turn = Repeat(course - heading->LocalAngle() + 180, 360) - 180;
    // A frame of 0.02 seconds covers 28% of the turn. The clamp keeps a long frame from turning
    // past the course.
    const float angle = heading->LocalAngle() + turn * Clamp01(Time::Delta() * TurnRate);
    heading->SetLocalAngle(angle);
    // Flying left, it rolls over so as to stay belly down.
    heading->SetLocalScale({1, std::cos(glm::radians(angle)) < 0 ? -1 : 1, 1});
}

// Gives the signed angle in degrees between two directions, positive when counterclockwise: from
// (1, 0) to (0, 1) it is 90, and the other way round -90. A zero vector has no direction and gives
// 0.
float FlyFishBombAnimation::AngleDir(Vec3 fwd, Vec3 targetDir)
{
    if (SamePosition(fwd, Vec3(0)) || SamePosition(targetDir, Vec3(0)))
        return 0;
    // Rounding can push the product of two unit vectors slightly past 1, where `acos` would return
    // NaN.
    const float cosine = std::clamp(glm::dot(glm::normalize(fwd), glm::normalize(targetDir)), -1.f, 1.f);
    const float angle = glm::degrees(std::acos(cosine));
    return glm::cross(fwd, targetDir).z < 0 ? -angle : angle;
}

void FlyFishBombAnimation::PlayFlyingLoopSound(bool flag)
{
    soundFxLoopObj->SetActive(flag && AudioAssistant::main && !AudioAssistant::main->isSFxMute());
}

void FlyFishBombAnimation::FlytoTargetAfterTakeOff(Ref<Slot> slot)
{
    // `FlyToWithSimpleBezier` does not store the cell itself, yet the arrival reads `targetSlot`.
    targetSlot = slot;
    FlyToWithSimpleBezier(slot);
}

float FlyFishBombAnimation::FlyToWithSimpleBezier(Ref<Slot> slot)
{
    // The former flight ends first, so that two tweens do not pull at the same object.
    KillUFOSequence();
    // The fish listens to the cell while it flies there; the arrival undoes this with
    // `RemoveEvent`.
    slot->BindEvent(flyFishBomb);

    const Vec3 from = chip->WorldPosition();
    const Vec3 to = slot->WorldPosition();
    const bool right = to.x > from.x;
    const bool above = to.y > from.y;
    // The control point is relative to the start. Toward the right it lies 2 to the left, so the
    // fish swings back before it crosses over; toward the upper left it lies 1 to the right for
    // the same reason.
    const Vec2 swing = right ? Vec2(-2, above ? 3 : 4) : above ? Vec2(1, 3) : Vec2(-2, 2);
    // `Lengthen` multiplies the bounds in place. Without the reset each new target could make the
    // flight 1.2 times longer again.
    ResetBounds();
    if (right && !above)
        flight.Lengthen();
    ufoSequence = flight.Fly(Owner(), Vec2(from) + swing, to).OnComplete([this] { FlyToWithSimpleBezierCallback(); });
    return ufoSequence.Duration();
}

float FlyFishBombAnimation::FlytoTargetWithJumpUpWithSimpleBezier(Vec3, Ref<Slot> slot)
{
    Owner()->SetLocalAngle(0);
    targetSlot = slot;

    const Vec3 from = chip->WorldPosition();
    const Vec3 to = slot->WorldPosition();
    ResetBounds();
    if (to.y < from.y)
        flight.Lengthen();
    // The control point is straight above the start, so the fish leaves upward. A target in the
    // same column gets the lower one, 4 instead of 6.
    const Vec2 peak(from.x, from.y + (std::abs(to.x - from.x) < PositionTolerance ? 4.f : 6.f));
    return flight.Fly(Owner(), peak, to).OnComplete([this] { FlyToWithSimpleBezierCallback(); }).Duration();
}

void FlyFishBombAnimation::ResetBounds()
{
    flight._durationTresholdMin = _durationTresholdMinConst;
    flight._durationTresholdMax = _durationTresholdMaxConst;
}

float FlyFishBombAnimation::FlyTo(Vec3 pos, Vec3, float)
{
    constexpr float FlightTime = 0.8f;
    constexpr float PunchTime = 0.3f;
    const AnimationAssistant& curves = *AnimationAssistant::main;
    const Sequence sequence = Tweens::NewSequence(this);
    // Both axes move at the same time but ease by their own curves, which bends the path without
    // waypoints. The punch follows when they are done.
    sequence.Append(Tweens::MoveX(Owner(), pos.x, FlightTime).SetEase(curves.PlaneFlyCurveX));
    sequence.Join(Tweens::MoveY(Owner(), pos.y, FlightTime).SetEase(curves.PlaneFlyCurveY));
    sequence.Append(Tweens::PunchScale(Owner(), Vec3(0.5f), PunchTime, 1, 0.2f));
    return sequence.Duration() + PunchTime;
}

void FlyFishBombAnimation::FlyToWithSimpleBezierCallback()
{
    // The board can be removed during the flight, and then there is nothing to land on.
    if (!board)
        return;
    ++retargetingCount;
    flyFishBomb->StopAllRoutines();
    targetSlot->RemoveEvent(flyFishBomb);
    // A cell without reward sends the fish on at its first and second arrival, but the third lands
    // regardless. This bounds the search even if each new target loses its worth in flight. A
    // completed level also ends it.
    if (SessionAssistant::logic->IsComplete() || retargetingCount >= LastArrival ||
        flyFishBomb->GetTargetSlotRewards(targetSlot) > 0) {
        StartRoutine(ExplodeFishRoutine());
        return;
    }
    // A cell with layers sends no notice, so this fish is told directly.
    Log("ufo noti - before landing");
    targetSlot->NotifiSlotChange();
    flyFishBomb->TryRetargeting(targetSlot);
}

// A block can cover several cells, so a fish that lands on any of them holds back the others.
bool FlyFishBombAnimation::MultiSlotIsLandingUFO() const
{
    const Ref<Block> block = targetSlot->GetBlock();
    return targetSlot->landingUFO ||
           (block && std::ranges::any_of(block->InnerSlots, [](Ref<Slot> slot) { return slot->landingUFO; }));
}

Routine FlyFishBombAnimation::ExplodeFishRoutine()
{
    co_await EndOfFrame();
    // Drops the depth to 0 and keeps x and y.
    Owner()->SetLocalPosition(Vec3(Vec2(Owner()->LocalPosition()), 0));
    // The chip is noted before the wait below, during which another fish may change the cell.
    const Ref<Chip> oldChip = targetSlot->GetChip();
    PlayFlyingLoopSound(false);
    // With the field removed, the fish only gives up its target and hides; no cell is hit.
    if (SessionAssistant::logic->IsFieldRemoved()) {
        PlayLandingSound();
        flyFishBomb->ReleaseTarget();
        chip->HideChip();
        co_return;
    }

    co_await While([this] { return MultiSlotIsLandingUFO(); });
    PlayLandingSound();
    // Nothing suspends between the end of the wait and this line, so a second waiting fish finds
    // the flag set when its turn comes.
    targetSlot->landingUFO = true;
    // The cell is asked again here, since the chip may have gone or arrived during the wait.
    // `oldChip` serves only the check for a rainbow.
    co_await (targetSlot->GetChip() ? LandOnChip(oldChip) : LandOnEmptyCell());
    // The flags are cleared only after the whole landing, which lets the next waiting fish in.
    // `waitChip` is set by `LandOnChip` alone, but clearing it suits both ways.
    targetSlot->waitChip = false;
    targetSlot->landingUFO = false;
}

Routine FlyFishBombAnimation::LandOnChip(Ref<Chip> oldChip)
{
    targetSlot->waitChip = true;
    chip->DestroyChip();
    // The fish's own chip finishes matching before the target is hit. On an empty cell the hit
    // comes first and the wait after it.
    co_await While([this] { return chip->matching; });
    HitTarget(false);
    co_await EndOfFrame();
    // A rainbow that was on the cell before the wait gets the fish's colour, one frame end after
    // the hit.
    if (oldChip && oldChip->powerup == Chip::PowerupType::Rainbow)
        if (const auto rainbow = oldChip->GetComponent<Rainbow>())
            rainbow->ActId = chipcolor;
    flyFishBomb->ReleaseTarget();
}

Routine FlyFishBombAnimation::LandOnEmptyCell()
{
    flyFishBomb->ReleaseTarget();
    chip->DestroyChip();
    HitTarget(true);
    co_await While([this] { return chip->matching; });
    co_await EndOfFrame();
}

// Exactly one thing takes the hit: honey comes before a block, a block before grass, and the cell
// itself is last. Grass counts only for an empty cell; with a chip there, the hit goes to the
// cell.
void FlyFishBombAnimation::HitTarget(bool grassTakesHit) const
{
    if (const auto honey = targetSlot->GetAbility<HoneyAbility>())
        honey->OnExplode();
    else if (const Ref<Block> block = targetSlot->GetBlock())
        block->ProcessExplodeIn();
    else if (grassTakesHit && targetSlot->GetGrass())
        targetSlot->GetGrass()->ProcessExplodeIn();
    else
        targetSlot->ProcessExplode();
}

void FlyFishBombAnimation::SetData(Ref<Character> character)
{
    _psFallInto = character->psFallInto;
}

float FlyFishBombAnimation::CastSkillFlyTo()
{
    constexpr float LookAhead = 0.1f;
    animController->Stop();
    animController->Play("Bomb_Ota");
    // The whole fish turns with this path.
    heading = nullptr;
    // No callback is attached, so both callers wait out the returned time and handle the arrival
    // themselves.
    return flight.Cast(Owner(), targetSlot->WorldPosition(), LookAhead).Duration();
}

Routine FlyFishBombAnimation::CastSkillFlytoTarget(Ref<Slot> slot, int chipColor)
{
    constexpr float EffectLead = 0.3f;
    constexpr float EffectTime = 2.5f;
    BusyHold hold(Busy::flying);
    LockChip(slot->GetChip());
    targetSlot = slot;
    chipcolor = chipColor;
    // The effect starts 0.3 seconds before the arrival: a flight of 1 second waits 0.7, shows it,
    // and waits the remaining 0.3.
    co_await Seconds(CastSkillFlyTo() - EffectLead);
    FlyBombAnimation::ShowFallInto(_psFallInto, *slot, EffectTime);
    co_await Seconds(EffectLead);
    // The hold ends with the flight, before the powerup is placed, and not with the routine.
    hold.Release();

    co_await EndOfFrame();
    // The field makes the fish that stays on the cell; this object was only its flying picture and
    // is destroyed.
    FieldAssistant::main->AddPowerup(slot->x, slot->y, 0, BombType::Bomb_FishFly, chipcolor, 0, 0, true, true, false);
    Destroy(Owner());
}

// This fish takes no hold and locks no chip. Its arrival counts like that of any other flight, so
// it hits the cell itself or flies on if the cell is worth nothing.
Routine FlyFishBombAnimation::CastSkillFlytoTargetExtraFish(Ref<Slot> slot, int chipColor)
{
    targetSlot = slot;
    chipcolor = chipColor;
    co_await Seconds(CastSkillFlyTo());
    FlyToWithSimpleBezierCallback();
}

} // namespace Match3Engine
