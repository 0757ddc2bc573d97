/*
 * Bursts an ice pack: with its count below 1 it freezes its own cell and the eight around it,
 * otherwise it is just collected. DestroyChipFunction admits one burst while the level runs,
 * FreezeRoutine waits, freezes and hands over to DestoryNowRoutine, which counts the pack towards
 * its goal and removes it. _freezeDone and the chip's destroing mark are set together, so the
 * burst does not run twice.
 */
#include "match3/blockers/countdown/CountdownBombIcePack.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/ice/Freezing.h"
#include "match3/elements/ice/IceAbility.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {
constexpr std::array<Position, 9> FreezeMap{
    {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr int IcePower = 1;
} // namespace

ENGINE_TYPE(CountdownBombIcePack, CountdownBomb);

void CountdownBombIcePack::RecountCoundDownMoves()
{
    CountdownBomb::RecountCoundDownMoves();
    Log("CountDownMoves = {}", CountDownMoves);
}

bool CountdownBombIcePack::SlotClear(Ref<Slot> targetSlot)
{
    return !targetSlot->GetShell() && !targetSlot->GetAbility<HoneyAbility>() && !targetSlot->GetBlock();
}

// Outside a running level both flags become false and the pack stays, so a later call can still
// burst it.
Routine CountdownBombIcePack::DestroyChipFunction()
{
    if (_freezeDone)
        co_return;
    // A pack that stays must lose its mark, or creatures would wait for it to go.
    chip->destroing = _freezeDone = CellKit::IsLevelRunning();
    if (_freezeDone)
        co_await FreezeRoutine();
}

Routine CountdownBombIcePack::FreezeRoutine()
{
    _idleParticlesLoop->Play();
    BusyHold hold{Busy::animate, Busy::matching};
    // Taken before the wait, since the chip may have lost its cell by the time the frost comes.
    const Ref<Slot> cell = chip->GetSlot();
    co_await Seconds(0.1f);
    _idleParticlesLoop->Stop();
    // A pack destroyed with moves left, say 3, skips the frost and is collected; at 0 it freezes
    // first.
    if (CountDownMoves < 1 && cell) {
        FreezeAround({cell->x, cell->y});
        ElementKit::ShowEffect(*this, Constants::ICE_CRUSH_EFFECT);
    }
    hold.Release();
    co_await DestoryNowRoutine();
}

void CountdownBombIcePack::FreezeAround(Position centre) const
{
    for (const Position offset : FreezeMap) {
        const Ref<Slot> cell = FieldAssistant::main->GetSlot(centre + offset);
        Ref<Chip> frozen = cell && SlotClear(cell) ? cell->GetChip() : nullptr;
        if (!frozen)
            continue;
        // The pack itself is about to go, so a simple chip with its id takes the cell and is
        // frozen in its stead.
        if (frozen == chip)
            frozen = FieldAssistant::main->GetNewSimpleChip(cell->x, cell->y, cell->WorldPosition(), chip->id);
        if (!frozen->GetAbility<IceAbility>() && !frozen->GetComponent<Ground>())
            Freezing::FreezeChip(frozen, IcePower);
    }
}

Routine CountdownBombIcePack::DestoryNowRoutine()
{
    if (CollectAs(countDownBombChipType)) {
        chip->artRoot->SetActive(false);
        Destroy(Owner(), 0.1f);
    }
    co_return;
}

} // namespace Match3Engine
