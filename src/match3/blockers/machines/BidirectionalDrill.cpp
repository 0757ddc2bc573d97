/*
 * Sends two bits from a charged drill along one line in opposite directions, and removes the drill
 * when both are done. Initialize fixes the directions and starts the charging, UpdateBottle shows
 * the charge, and GoOff leads to DestroyLine. That starts one DirectionDestroy routine for each
 * bit, and the two report back through _moveDoneCount.
 */
#include "match3/blockers/machines/BidirectionalDrill.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(BidirectionalDrill, ChargedBlock);

void BidirectionalDrill::Describe(TypeBuilder<BidirectionalDrill>& type)
{
    ENGINE_FIELDS(type, viewDirection);
    ENGINE_REQUIRED(type, gauge, directBit, reverseBit);
}

void BidirectionalDrill::Initialize()
{
    OccupyCell();
    SetMoveDirection();
    ChargeFromSessionStart(Owner(), 0, 0);
}

void BidirectionalDrill::OnDestroy()
{
    ChargedBlock::OnDestroy();
    VacateCell();
}

void BidirectionalDrill::SetMoveDirection()
{
    using enum MoveDirection;
    if (viewDirection < Down || viewDirection > Right)
        throw Error("a drill cannot face direction {}", static_cast<int>(viewDirection));
    // Indexed by MoveDirection, so the order must follow the enum: Left, at 2, gives Right. The
    // range test above keeps the index inside the table.
    constexpr std::array opposites{Up, Down, Right, Left};
    _directDirection = viewDirection;
    _reverseDirection = opposites[static_cast<size_t>(viewDirection)];
}

Ref<Slot> BidirectionalDrill::GetNextSlot(Ref<Slot> cell, MoveDirection direction)
{
    constexpr std::array sides{Side::Bottom, Side::Top, Side::Left, Side::Right};
    return cell->GetNearSlot(sides.at(static_cast<size_t>(direction)));
}

void BidirectionalDrill::UpdateBottle()
{
    Log("UpdateBottle {}", _bottleCount);
    // A charge of 3 out of 12 fills 0.25; the floor of 1 avoids a division by zero.
    gauge->OwnMaterial().SetFloat("_Filled",
                                  static_cast<float>(_bottleCount) / static_cast<float>(std::max(activateCount, 1)));
    GetComponent<ClipPlayer>()->Play("DrillCharge");
}

Routine BidirectionalDrill::DestroyLine()
{
    Log("Activate!");
    const BusyHold hold{Busy::animate};
    ElementKit::PlaySound("drill");
    StartRoutine(DirectionDestroy(_directDirection, directBit));
    StartRoutine(DirectionDestroy(_reverseDirection, reverseBit));
    co_await Utils::WaitFor([this] { return _moveDoneCount > 1; }, 0);
    RemoveTask();
    ElementKit::ShowEffect(*this, "DrillCrush");
    Destroy(Owner());
}

Routine BidirectionalDrill::DirectionDestroy(MoveDirection direction, Ref<SceneObject> bit)
{
    constexpr float SecondsPerCell = 0.1f;
    // Starts beside the drill and stops short of the first gap, block or obstacle, which is not
    // hit. Cells without a chip are passed over.
    for (Ref<Slot> cell = GetNextSlot(slot, direction); cell && !cell->GetBlock() && !cell->GetObstacle();
         cell = GetNextSlot(cell, direction)) {
        const RoutineHandle motion = StartRoutine(ElementKit::DriveTo(bit, cell, 1 / SecondsPerCell));
        co_await Seconds(SecondsPerCell);
        // Ends this drive before the next one starts, so that two do not pull at the same bit.
        motion.Stop();
        if (const Ref<Chip> chip = cell->GetChip())
            chip->OnExplode();
    }
    bit->SetActive(false);
    // Counts even when the bit had no cell to enter; otherwise DestroyLine would wait for it
    // forever.
    ++_moveDoneCount;
}

} // namespace Match3Engine
