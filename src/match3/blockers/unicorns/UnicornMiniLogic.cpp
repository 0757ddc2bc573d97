/*
 * Runs the unicorns' turns for as long as their task is open. After the board has settled, each
 * unicorn with clovers walks along its rail, and then any births that are due take place. A walk
 * is a chain of hops that swap with a chip, smash a shell or enter the target box. Entering the
 * box completes the task, which ends the main loop.
 */
#include "match3/blockers/unicorns/UnicornMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/conveyors/Rails.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/unicorns/Unicorn.h"
#include "match3/blockers/unicorns/UnicornTargetBox.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/ControlAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float SecondsBetweenHops = 0.5f;

/// Where its next hop leads, if it has one to make.
Ref<Slot> NextCell(Ref<Unicorn> unicorn)
{
    // Gives null for a unicorn that can't or needn't move, which ends both the turn and the walk
    // for it. The standing check comes before its slot is used below.
    if (!unicorn || !CreatureKit::IsStanding(unicorn->chip) || unicorn->_cloverCount < 1)
        return nullptr;
    const Ref<Rails> rail = unicorn->chip->GetSlot()->GetRail();
    return rail && rail->Next ? rail->Next->slot : nullptr;
}

bool HasBox(Ref<Slot> cell)
{
    return cell->GetBlock().Is<UnicornTargetBox>();
}

} // namespace

ENGINE_TYPE(UnicornMiniLogic, Component);

void UnicornMiniLogic::Initialize(const FieldData& fieldData)
{
    Populate(fieldData);
    if (FieldAssistant::HasCachedItems<UnicornHole>())
        StartRoutine(MainRoutine());
}

int UnicornMiniLogic::CountOnField() const
{
    return FieldAssistant::GetCachedItemsCount<Unicorn>();
}

bool UnicornMiniLogic::HasMovingUnicorns()
{
    return std::ranges::any_of(FieldAssistant::GetCachedItems<Unicorn>(),
                               [](Ref<Unicorn> unicorn) { return CreatureKit::IsUnsettled(*unicorn->chip); });
}

Routine UnicornMiniLogic::MainRoutine()
{
    while (!isTaskCompleted) {
        // Out of moves or failed, the loop idles instead of ending, so turns resume if that
        // changes.
        if (!_failed && SessionAssistant::MovesCount() > 0) {
            co_await SessionAssistant::WaitFor(&SessionAssistant::CanUnicornWait, 0.05f);
            co_await SessionAssistant::WaitFor(&SessionAssistant::IsCollectTaskDone, 0.1f);
            // The earlier waits take time, so the unicorns themselves are checked last, just
            // before the turn.
            co_await While(HasMovingUnicorns);
            co_await TakeTurn();
        }
        co_await NextFrame();
    }
    Log("{}Unicorn 任务完成", Type().Name());
}

Routine UnicornMiniLogic::TakeTurn()
{
    for (const Ref<Unicorn>& unicorn : FieldAssistant::GetCachedItems<Unicorn>()) {
        const Ref<Slot> next = NextCell(unicorn);
        if (!next)
            continue;
        Log("{}Unicorn 准备移动unicron 1", Type().Name());
        // Read before the walk, which changes what lies next.
        const bool standsAtBox = HasBox(next);
        ControlAssistant::LockInput();
        // Input lock and busy marks cover one walk at a time, and both are lifted before the next
        // unicorn is looked at.
        BusyHold hold{Busy::animate, Busy::matching};
        co_await Walk(unicorn);
        hold.Release();
        ControlAssistant::UnlockInput();
        // A unicorn that began next to the box has finished the task, so the others don't walk and
        // none are born.
        if (standsAtBox)
            co_return;
    }
    AddUnicornOnField(BirthsDue());
}

Routine UnicornMiniLogic::Walk(Ref<Unicorn> unicorn)
{
    // The next cell is worked out anew after every hop. With 3 clovers and a free rail it makes
    // three hops with two pauses; clovers that arrive on the way lengthen the walk.
    while (const Ref<Slot> next = NextCell(unicorn)) {
        // Entering the box takes no clover off the count, though NextCell still demands at least
        // one.
        if (HasBox(next)) {
            co_await SwapToEnd(unicorn, next);
            co_return;
        }
        --unicorn->_cloverCount;
        // A shell costs a clover without any progress: the unicorn smashes it and stays, and may
        // try the same cell again with its next clover.
        co_await (next->IsSlotWithShell() ? SwapTwoItemsWithSmash(unicorn, next) : SwapTwoItems(unicorn, next));
        SessionAssistant::CountEvent();
        if (unicorn->_cloverCount > 0)
            co_await Seconds(SecondsBetweenHops);
    }
}

// Plays the jump and glides the chips, but leaves the slots as they are; each caller must settle
// the chips afterwards. A null other means that no chip comes back the other way.
Routine UnicornMiniLogic::Hop(Ref<Unicorn> unicorn, Ref<Chip> other, Ref<Slot> next) const
{
    const Ref<Slot> cell = unicorn->chip->GetSlot();
    unicorn->PlayAnim(Unicorn::TakeOff);
    co_await Seconds(0.167f);
    unicorn->PlayAnim(Unicorn::Flight);
    ElementKit::PlaySound("hatjump");
    co_await CreatureKit::Glide(unicorn->chip, other, cell, next, swapDuration);
    unicorn->PlayAnim(Unicorn::Landing);
}

Routine UnicornMiniLogic::SwapTwoItems(Ref<Unicorn> unicorn, Ref<Slot> next) const
{
    Log("{}Unicorn 准备移动unicron 2 普通移动", Type().Name());
    const Ref<Slot> cell = unicorn->chip->GetSlot();
    const Ref<Chip> other = next->GetChip();
    // Both cells are marked as waiting for the whole glide, and freed just before the chips trade
    // places.
    cell->waitChip = next->waitChip = true;
    co_await Hop(unicorn, other, next);
    unicorn->StopAnim();
    cell->waitChip = next->waitChip = false;
    CreatureKit::Exchange(unicorn->chip, other, cell, next);
    // Keeps the unicorn's own record in step with the slot that now holds its chip.
    unicorn->slot = next;
}

Routine UnicornMiniLogic::SwapTwoItemsWithSmash(Ref<Unicorn> unicorn, Ref<Slot> next) const
{
    const Ref<Slot> cell = unicorn->chip->GetSlot();
    cell->waitChip = true;
    co_await Hop(unicorn, nullptr, next);
    // Counted before the blast, so blockers that take one hit per event see the smash as a new
    // one. Walk counts another after the hop.
    SessionAssistant::CountEvent();
    next->ProcessExplode();
    // Puts it back into the cell it came from, so its slot needs no update.
    CreatureKit::Settle(unicorn->chip, cell);
    unicorn->StopAnim();
    cell->waitChip = false;
}

Routine UnicornMiniLogic::SwapToEnd(Ref<Unicorn> unicorn, Ref<Slot> nextSlot)
{
    // Set before the first wait. The main loop ends once this turn is over, and closing the goal
    // stops further clovers from being counted.
    isTaskCompleted = true;
    unicorn->RemoveTask();
    nextSlot->waitChip = true;
    co_await Hop(unicorn, nullptr, nextSlot);
    nextSlot->waitChip = false;
    CreatureKit::Settle(unicorn->chip, nextSlot);
    Log("unicorn: 到达终点 RailsStep");
    unicorn->TryCrush();

    co_await Seconds(0.166f);
    // Relies on Walk having found the target box in this cell; the block isn't checked again. The
    // pause lets TryCrush's own routine, which waits 0.1 seconds, begin collecting first.
    nextSlot->GetBlock().As<UnicornTargetBox>()->HideCarrot();
    SessionAssistant::CountEvent();
}

// Places a new unicorn at the hole's cell and gives it a goal at once, so it can gather clovers
// for a later turn.
void UnicornMiniLogic::Bear(const CreatureHole& hole)
{
    const Vec3 position = hole.slot->WorldPosition();
    const Ref<Chip> chip = FieldAssistant::main->GetNewUnicorn(hole.slot->x, hole.slot->y, position, ChipType::Unicorn);
    // The start of the session, which gives the others their task, is long past.
    chip->GetComponent<Unicorn>()->CreateTask();
    SessionAssistant::ShowEffect("CreatureBorn", position);
}

void UnicornMiniLogic::MoveUnicornsDown(int steps)
{
    PushAllDown<Unicorn>(steps);
}

} // namespace Match3Engine
