// How a chip gets to its place: by falling to its holder, or by walking a path of the simulated fall.

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "match3/blockers/conveyors/Transporter.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/FullLockAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/ChipAnimations.h"

namespace Match3Engine {
namespace {

using namespace engine;

// The speed that a fall begins with, in cells a second. At 40 more each second, the limit of 60 is
// reached after (60 - 2) / 40 = 1.45 seconds.
constexpr float StartSpeed = 2;
/// On each frame while the board is being removed.
constexpr float RemovalSpeedUp = 1.414f;
/// A diagonal slide closes the sideways gap first.
constexpr Vec2 DirectionWeights{56.56f, 40};
// Compared with the squared speed, so it stands for a speed of 0.01.
constexpr float FallClipThreshold = 0.0001f;
// Share of the scale error removed per second of frame time: at 60 frames a second, 15 / 60 closes
// a quarter of the gap each frame.
constexpr float ScaleReturnRate = 15;

constexpr float FirstStepSeconds = 0.18f;
constexpr float StepDecrement = 0.045f;
constexpr float ShortestStep = 0.045f;

void PlayLandingSound()
{
    // Chips that land while no match is running make no sound.
    if (SessionAssistant::main->matching > 0)
        AudioAssistant::Shot(Constants::CHIP_HIT_SOUND);
}

} // namespace

// Restores scale and depth first, even for a chip that may not move. Then one of three things
// happens in a frame: a chip off its holder travels, one that has arrived lands, and one at rest
// drops a leftover fall clip. Landing therefore comes a frame after the last step of travel.
void Chip::Update()
{
    if (SessionAssistant::main->isShuffling || collapseToPowerup)
        return;
    SceneObject& object = *Owner();
    if (!SamePosition(object.LocalScale(), defScale))
        object.SetLocalScale(Lerp(object.LocalScale(), defScale, Time::Delta() * ScaleReturnRate));
    if (const Vec3 position = object.LocalPosition(); position.z != 0)
        object.SetLocalPosition({position.x, position.y, 0});
    // Here something else controls the chip; falling toward the holder at the same time would
    // fight with a walk or a swap animation.
    if (destroing || swappingAnim || pathing || GetAbility<FullLockAbility>())
        return;

    moveVector.x = moveVector.y = 0;
    if (parentSlot && !IsAtHolder())
        Travel();
    else if (parentSlot && move)
        Land();
    else if (animations && animations->IsPlayFallAnimation(childAnimController))
        animations->PlayIdleAnimation(childAnimController, false);
}

// Moves the chip one frame closer to its holder, gaining speed as it goes. The move flag marks the
// fall as begun and stays set until Land, so the starting speed is given once per fall.
void Chip::Travel()
{
    if (!move) {
        move = true;
        velocity = StartSpeed;
    }
    velocity += acceleration * Time::Delta() * chipmultiply;
    if (SessionAssistant::logic && SessionAssistant::logic->IsFieldRemoved())
        velocity *= RemovalSpeedUp;
    // Capped after the removal speed-up, which multiplies on every frame and would otherwise grow
    // without bound.
    velocity = std::min(velocity, velocityLimit);

    const Vec3 target = parentSlot->WorldPosition();
    // Takes the holder's depth at once, so only x and y are left to travel.
    Vec3 position(Vec2(WorldPosition()), target.z);
    Vec3 direction(0);
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that this frame's step would reach is set exactly on the target and drops out of
        // the direction, so the chip cannot overshoot and swing back. At speed 60 and 1/60 second
        // the step is 1, so a gap of 0.3 is closed at once.
        if (std::abs(target[axis] - position[axis]) < velocity * Time::Delta())
            position[axis] = target[axis];
        direction[axis] = glm::sign(target[axis] - position[axis]) * DirectionWeights[axis];
    }
    // For a slide with both gaps open, the weights give x about 0.82 of the speed and y about
    // 0.58. Once x is closed, y gets the full speed.
    moveVector = Normalized(direction) * velocity;
    SetWorldPosition(position + moveVector * Time::Delta());
    // Far from the origin, the way through world space can miss by more than the tolerance.
    if (position == target && Owner()->Parent() == parentSlot->Owner())
        Owner()->SetLocalPosition(Vec3(0));

    if (!IsOnConveyor()) {
        // When both axes were set on the target, the direction is zero and no fall clip is started
        // for the last frame.
        if (glm::dot(moveVector, moveVector) > FallClipThreshold)
            FallAnimation();
    } else if (animations && !animations->IsPlayIdleAnimation(childAnimController)) {
        // Idle replaces a running fall clip at once, but queues behind any other clip.
        animations->PlayIdleAnimation(childAnimController, !animations->IsPlayFallAnimation(childAnimController));
    }
}

bool Chip::IsOnConveyor() const
{
    return Owner()->Parent() && Owner()->Parent()->GetComponentInChildren<Transporter>();
}

void Chip::Land()
{
    // Lets the next fall start its clip again; without this, FallAnimation would return early.
    playFallAni = false;
    move = false;
    velocity = 0;
    movementID = SessionAssistant::main->GetMovementID();
    // A chip carried by a conveyor arrives cell after cell, so it gets its movement number but no
    // sound or bump.
    if (IsOnConveyor())
        return;
    PlayLandingSound();
    PlayBump();
}

void Chip::PlayBump()
{
    if (!animations || !childAnimController || shell)
        return;
    // Only an idle, falling or silent player is interrupted; an appear clip, for instance, runs to
    // its end.
    if (!childAnimController->IsPlaying() || animations->IsPlayIdleAnimation(childAnimController) ||
        animations->IsPlayFallAnimation(childAnimController)) {
        animations->PlayBumpDownAnimation(childAnimController, false);
        animations->PlayIdleAnimation(childAnimController, true);
    }
}

void Chip::FallAnimation()
{
    // Travel calls this on every frame, and the flag makes the clip start once per fall.
    if (std::exchange(playFallAni, true) || !animations || !childAnimController)
        return;
    // The flag is taken back while the chip still appears, so the next frame tries again.
    if (animations->IsPlayAppearAnimation(childAnimController))
        playFallAni = false;
    else
        animations->PlayFallAnimation(childAnimController, !animations->IsPlayIdleAnimation(childAnimController));
}

// Does for a walk what Land does for a fall, since a walking chip is skipped by Update. Without a
// holder it does nothing.
void Chip::BumpDownAnimation()
{
    if (!parentSlot)
        return;
    if (focusedByUFO > 0 && prevSlot && prevSlot->slot)
        prevSlot->slot->NotifiSlotChangeFromChip();
    playFallAni = false;
    movementID = SessionAssistant::main->GetMovementID();
    PlayLandingSound();
    if (animations && animations->IsPlayAppearAnimation(childAnimController))
        Log("BumpDownAnimation IsPlayAppearAnimation");
    PlayBump();
}

void Chip::Move(const std::vector<Position>& newPath)
{
    if (newPath.empty())
        return;
    // Compares addresses, not contents: the chip's own path is not walked again, but an equal list
    // held elsewhere is.
    if (&newPath == &path)
        return Log("Move path 相同 = {}", path.size());
    path = newPath;
    StartRoutine(Walk(path));
}

// The steps are taken by value, because the routine outlives the call and a later Move overwrites
// the path member.
Routine Chip::Walk(std::vector<Position> steps)
{
    const bool continuation = pathing;
    pathing = true;
    // However the walk ends, the chip must not stay marked as walking.
    const std::unique_ptr<BusyFlag, void (*)(BusyFlag*)> endWalk(&pathing, [](BusyFlag* flag) { *flag = false; });

    const Ref<FieldAssistant> board = FieldAssistant::main;
    // Claims the last cell before the first step, so the board counts the chip there during the
    // whole walk. The list must not be empty and its last cell must exist; Move sees to the first.
    board->GetSlot(steps.back())->SetChip(this);
    float seconds = FirstStepSeconds;
    for (const Position cell : steps) {
        // The decrement is taken before the step, so a fresh walk spends 0.135, 0.09 and then
        // 0.045 seconds on each further cell. A walk started while another was running keeps 0.18
        // throughout.
        if (!continuation)
            seconds = std::max(seconds - StepDecrement, ShortestStep);
        // Only the row is compared. The art of a generated chip is shown when its walk reaches the
        // birth row.
        if (!onboard && cell.y == birthPoint.y) {
            onboard = true;
            artRoot->SetActive(true);
            FallAnimation();
        }
        const Vec3 point = board->PositionByXY(cell.x, cell.y);
        if (const Ref<Slot> slot = board->GetSlot(cell); slot && slot->SlotIsPortalOut()) {
            co_await PassPortal(point, seconds);
        } else {
            const Tween step = Tweens::Move(Owner(), point, seconds).SetEase(Ease::Linear);
            co_await Seconds(seconds);
            // The wait and the tween are timed separately; completing the tween puts the chip
            // exactly on the cell before the next step.
            step.Complete();
        }
    }
    BumpDownAnimation();
}

// Spends half the time at the entrance and half at the exit, with the jump between the two clips.
// A portal step thus takes as long as an ordinary one.
Routine Chip::PassPortal(Vec3 exit, float seconds)
{
    const bool animated = childAnimController && animController;
    if (animated)
        animController->Play("PortalIn");
    co_await Seconds(seconds / 2);
    SetWorldPosition(exit);
    if (animated)
        animController->Play("PortalOut");
    CallLater(seconds / 2, [this] { artRoot->SetActive(true); });
    co_await Seconds(seconds / 2);
}

// Impulses add up, so several can act together; a delay of zero or less takes effect at once.
void Chip::AddImpulse(Vec3 impulse, float delay)
{
    if (delay > 0)
        StartRoutine(ImpulseLater(impulse, delay));
    else
        impuls += impulse;
}

Routine Chip::ImpulseLater(Vec3 impulse, float delay)
{
    co_await Seconds(delay);
    impuls += impulse;
}

} // namespace Match3Engine
