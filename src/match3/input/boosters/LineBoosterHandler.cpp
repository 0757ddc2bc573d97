/*
 * Starts a line booster on an admitted tap and gives the derived effect routines their walk along
 * the line. OnClick begins the cooldown and hosts EffectRoutine on the tapped cell; a routine can
 * then ask EndOfLine for its starting cell and let Sweep explode the cells from there.
 */
#include "match3/input/boosters/LineBoosterHandler.h"

#include "match3/board/cells/Slot.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {
namespace {

constexpr float CellInterval = 0.03f;

Ref<Slot> Next(Ref<Slot> slot, MoveDirection direction)
{
    return AnimationAssistant::GetNextSlotNotNullAsNewTargetSlot(slot, direction, true);
}

} // namespace

void LineBoosterHandler::OnClick(Ref<Slot> slot)
{
    if (!Admit(slot, true, OnSlotClick))
        return;
    engine::Log("{} at {}", engine::EnumName(type), slot->Name());
    SetCoolDown(LineCoolDown);
    ++SessionAssistant::main->bombExplodeEventsCount;
    slot->StartRoutine(EffectRoutine(slot));
}

Ref<Slot> LineBoosterHandler::EndOfLine(Ref<Slot> slot, MoveDirection direction)
{
    while (const Ref<Slot> next = Next(slot, direction))
        slot = next;
    return slot;
}

Routine LineBoosterHandler::Sweep(Ref<Slot> first, MoveDirection direction, std::string crushEffect)
{
    // The next cell is looked up after the explosion and the wait, so the board as it is by then
    // counts. Nine cells take 9 × 0.03 = 0.27 s.
    for (Ref<Slot> target = first; target; target = Next(target, direction)) {
        SessionAssistant::ShowEffect(crushEffect, target->WorldPosition());
        RemoveEmote(target);
        SessionAssistant::CountEvent();
        target->ProcessExplode();
        co_await engine::Seconds(CellInterval);
    }
}

} // namespace Match3Engine
