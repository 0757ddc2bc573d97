/*
 * Breaks a roll into ends that run left, right, up and down and spread jam on their way.
 * `DestroyChipFunction` plays the destruction, keeps the chip in its cell and waits for `RollOut`,
 * which measures the arms, schedules the jam and moves the ends. The lengths, `Arms` and the ends
 * in `Part` share one order, by which they are matched. The board is held busy until the last jam
 * has had time to report.
 */
#include "match3/elements/drops/JamRoll.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/routines/Routine.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Field.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/Busy.h"
#include "match3/specials/effects/CameraShake.h"
#include "match3/specials/explosions/MixExplosionShapes.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float SecondsPerCell = 0.267f;
constexpr int Reach = 9;
/// A little more than new jam takes to report to its goal.
constexpr float JamArrival = 0.45f;

/// The offsets of the left, right, upper and lower end, in the order of `JamRoll::Part`.
constexpr std::array<Position, 4> Arms{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

Position Along(Position centre, Position arm, int distance)
{
    return centre + Position{arm.x * distance, arm.y * distance};
}

bool TakesJam(Ref<Slot> cell)
{
    return cell && !cell->GetObstacle();
}

/// How far an end rolls: to the nearest block or wall, or else to the outermost cell.
int ArmLength(Position centre, Position arm)
{
    const Field& field = *FieldAssistant::main->field;
    int outermost = 0;
    // With a block at distance 2 the result is 2. Without one, cells at 1, 2 and 4 give 4, as a
    // gap doesn't stop the end. The result is 0 or a distance that has a cell, and `RollOut`
    // relies on this.
    for (int distance = 1; distance <= Reach; ++distance) {
        const Position at = Along(centre, arm, distance);
        const Ref<Slot> cell = FieldAssistant::main->GetSlot(at);
        // The grids are read only where a cell exists. A cell with an obstacle doesn't stop the
        // end.
        if (TakesJam(cell) && (field.blocks(at) > 0 || field.wallsV(at)))
            return distance;
        if (cell)
            outermost = distance;
    }
    return outermost;
}

void SpreadJam(Position centre, const std::array<int, 4>& lengths)
{
    const auto [left, right, up, down] = lengths;
    for (const Position offset : MixExplosion_H_V::GetExplosionMapHV()) {
        const Ref<Slot> cell = FieldAssistant::main->GetSlot(centre + offset);
        if (!TakesJam(cell) || offset.x < -left || offset.x > right || offset.y > up || offset.y < -down)
            continue;
        // One coordinate is 0 on an arm, so the sum gives the distance: {-3, 0} gives 3 and a
        // delay of 2 * 0.267 = 0.534 seconds.
        const int distance = std::abs(offset.x + offset.y);
        InvokeOnBoard([cell] { cell->ProcessJamSpread(); }, static_cast<float>(distance - 1) * SecondsPerCell);
    }
}

Routine HoldUntilJamIsReported(int distance)
{
    const BusyHold hold(Busy::processing);
    // With a longest arm of 4 this holds for 3 * 0.267 + 0.45 = 1.251 seconds, longer than the
    // roll's own 1.068.
    co_await Seconds(static_cast<float>(std::max(distance - 1, 0)) * SecondsPerCell + JamArrival);
}

} // namespace

ENGINE_TYPE(JamRoll, ChipElement);

void JamRoll::Describe(TypeBuilder<JamRoll>& type)
{
    ENGINE_REQUIRED(type, rollArt, rollArtLeft, rollArtRight, rollArtUp, rollArtDown);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void JamRoll::OnCreate()
{
    ChipElement::OnCreate();
    chip->chipType = Chip::PEBBLE_CHIP_TYPE;
    MakeFriable();
}

Routine JamRoll::DestroyChipFunction()
{
    if (SurvivesDestruction())
        co_return;
    const BusyHold hold(Busy::processing);
    SetMatching(true);
    Log("playanim 0 DestroyChipNowRoutine");
    // Runs alongside the steps below and is awaited at the end, so that the object isn't destroyed
    // in mid-clip.
    const RoutineHandle destroyClip = StartRoutine(CellKit::AwaitDestroyClip(chip));
    ElementKit::PlaySound("PebbleCrush");
    ElementKit::ShowEffect(*this, "PebbleCrush");
    co_await Seconds(0.3f);

    SetMatching(false);
    const Ref<Slot> slot = chip->GetSlot();
    if (!slot)
        co_return;
    // The ends roll out from this cell, so the roll must not sink meanwhile.
    chip->SetLockGravity(true);
    EventManager::NotifyChipDestroy(slot);
    ElementKit::ShowScore(slot->WorldPosition(), 0, 20);
    co_await RollOut({slot->x, slot->y});

    Log("playanim 6 ");
    chip->ParentRemove();
    co_await destroyClip;
    Destroy(Owner());
}

Routine JamRoll::RollOut(Position centre)
{
    Log("playanim 0 组合爆炸 爆点圆心 xy={}{}", centre.x, centre.y);
    CameraShake::ShakeView(0.4f, 0.12f, 0.1f);
    PlayRollAnimation(Open, Centre);
    co_await Seconds(0.6f);

    Log("playanim 1 找出左边阻碍");
    std::array<int, 4> lengths{};
    // All arms are measured before any jam is spread.
    std::ranges::transform(Arms, lengths.begin(), [centre](Position arm) { return ArmLength(centre, arm); });
    SpreadJam(centre, lengths);
    for (int arm = 0; arm < std::ssize(Arms); ++arm) {
        const int end = LeftEnd + arm;
        const bool sideways = Arms[arm].x != 0;
        const float seconds = static_cast<float>(lengths[arm]) * SecondsPerCell;
        // An arm of length 0 gives the centre itself, so there is a slot to ask.
        const Vec3 target = FieldAssistant::main->GetSlot(Along(centre, Arms[arm], lengths[arm]))->WorldPosition();
        Log("playanim end {} rolls {}", end, lengths[arm]);
        PlayRollAnimation(sideways ? HMove : VMove, end);
        AnimationAssistant::main->MoveToPosition(SkeletonOf(end)->Owner(), target, seconds, 1, 0);
        // Captured by value, since the loop's locals are gone when the end arrives.
        CallLater(seconds, [=, this] { PlayRollAnimation(sideways ? HEnding : VEnding, end); });
    }
    Log(" playanim 55 ");
    const int longest = std::ranges::max(lengths);
    // Started on the board because this object may be destroyed before the hold ends.
    StartOnBoard(HoldUntilJamIsReported(longest));
    co_await Seconds(static_cast<float>(longest) * SecondsPerCell);
}

Ref<Skeleton> JamRoll::SkeletonOf(int direction) const
{
    // The order must follow `Part`, whose values index this array.
    const std::array parts{rollArt, rollArtLeft, rollArtRight, rollArtUp, rollArtDown};
    return direction >= Centre && direction <= DownEnd ? parts[direction] : nullptr;
}

void JamRoll::PlayRollAnimation(int kind, int direction)
{
    static const std::map<int, const char*> names{
        {HMove, "H_move"}, {HEnding, "H_ending"}, {VMove, "V_move"}, {VEnding, "V_ending"}};
    const Ref<Skeleton> skeleton = SkeletonOf(direction);
    if (!skeleton)
        return;
    skeleton->Owner()->SetActive(true);
    // `Open`, like any kind without a name in the map, plays "open".
    ElementKit::PlaySkeleton(skeleton, names.contains(kind) ? names.at(kind) : "open");
}

} // namespace Match3Engine
