/*
 * Counts down moves to a freeze while hits wear down the bomb's health. `CountMove` listens for
 * changes of the move count and starts `FreezeRoutine` when the delay runs out; `Attack` takes the
 * bomb off the board if health reaches 0 first.
 */
#include "match3/elements/ice/IceBomb.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/ice/Freezing.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float HitCooldown = 0.1f;

}

ENGINE_TYPE(IceBomb, Chip);

void IceBomb::Initialize(int hp, int moveDelay)
{
    _attackCooldown = false;
    _healthPoint = hp;
    _freezeMoveDelay = moveDelay;
}

void IceBomb::OnCreate()
{
    Chip::OnCreate();
    SessionAssistant::OnMovesCountWasChanged.Add(this, &IceBomb::CountMove);
}

void IceBomb::OnDestroy()
{
    Chip::OnDestroy();
    SessionAssistant::OnMovesCountWasChanged.Remove(this, &IceBomb::CountMove);
}

bool IceBomb::DoExplode()
{
    Attack(1);
    return true;
}

void IceBomb::Attack(int points)
{
    // Hits within 0.1 seconds of a counted one are ignored, so two one-point hits at once take
    // health from 3 to 2, not 1.
    if (_attackCooldown || _healthPoint <= 0)
        return;
    _attackCooldown = true;
    _healthPoint = std::max(_healthPoint - points, 0);
    ElementKit::ShowEffect(*this, Constants::ICE_CRUSH_EFFECT);
    ElementKit::PlaySound(Constants::ICE_CRUSH_SOUND);
    CallLater(HitCooldown, [this] {
        _attackCooldown = false;
        if (_healthPoint == 0)
            CellKit::TakeOff(this);
    });
}

void IceBomb::CountMove()
{
    // The decrement comes last in the condition, so moves outside a running level don't count. A
    // delay of 3 goes 2, 1, 0 and freezes on the third.
    if (CellKit::IsLevelRunning() && SessionAssistant::MovesCount() >= 1 && --_freezeMoveDelay <= 0)
        StartRoutine(FreezeRoutine());
}

Routine IceBomb::FreezeRoutine()
{
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, 0.1f);
    const BusyHold hold{Busy::animate, Busy::matching};
    co_await Seconds(0.1f);

    // Kept in a local, since the bomb has been taken off by the time the slot is filled.
    const Ref<Slot> slot = GetSlot();
    if (!slot)
        co_return;
    Freezing::FreezeAround({X(), Y()}, WorldPosition());
    CellKit::TakeOff(this);
    Freezing::FillWithIce(slot);
}

} // namespace Match3Engine
