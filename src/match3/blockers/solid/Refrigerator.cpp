/*
 * Runs a door with two levels, 2 for closed and 1 for open, driven by hits and by changes of the
 * move count. Blasts and nearby matches pass guards that compare the moves left with a stored
 * count, and end in `TryCrush`, which lowers the level and either opens the door or starts
 * `DestroyChipFunction`. A change of the count starts `CloseDoorRoutine`, which shuts an open door
 * if the move brought no hit. Both paths share the two stored counts.
 */
#include "match3/blockers/solid/Refrigerator.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Refrigerator, Block);

void Refrigerator::Describe(TypeBuilder<Refrigerator>& type)
{
    ENGINE_REQUIRED(type, ChipSkeletonArt, processParticles);
}

void Refrigerator::OnCreate()
{
    Block::OnCreate();
    processParticles->Stop();
}

void Refrigerator::OnStart()
{
    SessionAssistant::OnMovesCountWasChanged.Add(this, &Refrigerator::OnMoveHandler);
    _prevRefCount = SessionAssistant::MovesCount();
}

void Refrigerator::OnDestroy()
{
    Block::OnDestroy();
    // The event holds a handler bound to this object, so the handler must go when the object does.
    SessionAssistant::OnMovesCountWasChanged.RemoveAll(this);
}

void Refrigerator::Initialize()
{
    slot->locked = true;
    OccupyCell();
}

bool Refrigerator::ProcessExplodeIn()
{
    // The refusal is remembered because the return value is true either way;
    // `ForceProcessExplodeIn` reads it.
    lastExplosionRefused = SessionAssistant::MovesCount() == _prevMovesCount;
    if (!lastExplosionRefused)
        BombExplodeInForceTryCrush();
    return true;
}

bool Refrigerator::ForceProcessExplodeIn()
{
    // Reading the flag also clears it, so one refusal lets through one hit at most.
    if (std::exchange(lastExplosionRefused, false))
        BombExplodeInForceTryCrush();
    return true;
}

bool Refrigerator::ProcessMatchNear(int)
{
    if (!WasHitThisEvent() && SessionAssistant::MovesCount() != _prevMovesCount)
        TryCrush();
    return true;
}

void Refrigerator::BombExplodeInForceTryCrush()
{
    if (!ElementKit::IsLevelFinished() && level > 0)
        TryCrush();
}

void Refrigerator::TryCrush()
{
    Log("{}box:: trycrush", Type().Name());
    if (level < 1)
        return;
    // With 19 moves left both counts become 19: the first refuses further blasts and matches at
    // 19, the second tells `CloseDoorRoutine` that this move has hit.
    _prevMovesCount = _prevRefCount = SessionAssistant::MovesCount();
    NoteEvent();
    ElementKit::ShowEffect(*this, "BlockCrush_1");
    ElementKit::PlaySound("BlockCrush");
    LoseLevel();
    if (level > 0)
        PlaySkeletonAnim(Door::Opens);
    else
        StartRoutine(DestroyChipFunction());
}

void Refrigerator::ForceTryCrush()
{
    // From level 1, the one loss in `TryCrush` leads straight to the breaking branch.
    level = OpenLevel;
    TryCrush();
}

void Refrigerator::OnMoveHandler()
{
    if (CellKit::IsLevelRunning() && SessionAssistant::MovesCount() > 0)
        StartRoutine(CloseDoorRoutine());
}

Routine Refrigerator::CloseDoorRoutine()
{
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, 0.1f);
    const int moves = SessionAssistant::MovesCount();
    if (moves < 1)
        co_return;
    // Set ahead of the early return, so that in either case the next hit needs a new count.
    _prevMovesCount = moves;
    // Any other count than the present one means that this move has missed it, also after moves were added.
    if (std::exchange(_prevRefCount, moves) == moves)
        co_return;
    Log("{}CloseDoorRoutine 0 _prevRefCount={}", Type().Name(), _prevRefCount);
    if (level == OpenLevel) {
        SetLevelOnGrid(ClosedLevel);
        PlaySkeletonAnim(Door::Closes);
        Log("{}CloseDoorRoutine 2 level={}", Type().Name(), level);
    }
}

Routine Refrigerator::DestroyChipFunction()
{
    // It may win the level on its last move.
    const BusyHold hold{Busy::processing};
    slot->locked = false;
    slot->gravity = true;
    PlaySkeletonAnim(Door::Breaks);
    // The object must outlast its breaking animation, so collecting and destroying come after this
    // wait.
    co_await Seconds(0.667f);

    const bool counted = ElementKit::Collect({.id = ChipType::Refrigerator,
                                              .item = Owner(),
                                              .bornPos = WorldPosition() + Vec3(0, 0.5f, 0),
                                              .mouldName = "1001_RefrigeratorOta"});
    ElementKit::ShowScore(WorldPosition() + Vec3(0.5f, 0, 0), ChipSet::GetRandomSimpleChipId(), counted ? 1500 : 15);
    HitBowTie(false);
    Destroy(Owner());
}

void Refrigerator::PlaySkeletonAnim(Door animation) const
{
    // The enum's numbers serve as animation names: `Closes` plays "1", `Opens` "2" and `Breaks`
    // "3".
    ElementKit::PlaySkeleton(ChipSkeletonArt, std::to_string(static_cast<int>(animation)));
}

} // namespace Match3Engine
