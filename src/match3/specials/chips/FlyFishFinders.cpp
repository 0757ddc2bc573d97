// The searches of `FlyFishTargeting` for the cells that serve one kind of goal.

#include "match3/blockers/Block.h"
#include "match3/blockers/creatures/Lizard.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/blockers/unicorns/UnicornClover.h"
#include "match3/board/Field.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/covers/BubbleAbility.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/items/Ground.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/elements/layers/SodaWater.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/chips/FlyFishTargeting.h"

namespace Match3Engine {

using engine::Log;

namespace {

// These worths become an entry's `potencial`. In a sorted list only their order counts, but
// `SetRocketDestinationList` uses them as draw weights, so there a 40 is twice as likely to be
// drawn as a 20.
constexpr int BlockerWorth = 5;
constexpr int HoneyWorth = 20;
constexpr int GoalWorth = 30;
constexpr int BelowLampWorth = 31;
constexpr int CoveredGoalWorth = 40;
constexpr int HoneyedGoalWorth = 41;

// Dereferences both pointers unchecked, so a level with its field must be loaded before a search
// reads the grids.
const Field& Grids()
{
    return *FieldAssistant::main->field;
}

bool ChipIsOpen(Ref<Slot> slot)
{
    return slot->GetChip() && slot->GetChip()->IsChipCanBeFocusedByPlane();
}

// Either permission is enough, so a cell without a chip can still qualify through the cell's own
// check.
bool ChipOrCellIsOpen(Ref<Slot> slot)
{
    return ChipIsOpen(slot) || slot->IsSlotCanBeFocusedByPlane();
}

/// The cells that hold the chips of the board's elements of one kind.
template <class Element>
std::vector<Ref<Slot>> CellsOf(bool onlyOpen)
{
    std::vector<Ref<Slot>> cells;
    for (const Ref<Element>& element : FieldAssistant::GetCachedItems<Element>()) {
        const Ref<Chip> chip = element->GetChip();
        // A chip that is in no cell gives the fish nowhere to go and is left out. `onlyOpen` also
        // drops the chips that refuse to be aimed at.
        if (chip && chip->GetSlot() && (!onlyOpen || chip->IsChipCanBeFocusedByPlane()))
            cells.push_back(chip->GetSlot());
    }
    return cells;
}

bool LeadsToCollector(Ref<Slot> slot)
{
    // Walks down by lowering y: from (3, 4) it looks at (3, 3), then (3, 2). The starting cell
    // counts too, and a missing cell ends the walk with no collector found.
    while (slot && !slot->GetCollector())
        slot = FieldAssistant::main->GetSlot(slot->x, slot->y - 1);
    return slot != nullptr;
}

} // namespace

void FlyFishTargeting::AddTask(Ref<Slot> slot, int potencial)
{
    // Records the chip that is in the cell now, which is null for an empty cell. The slot itself
    // must not be null, as it is dereferenced here.
    TaskTargetSlotListForFlyfish.push_back({slot, slot->GetChip(), potencial});
}

void FlyFishTargeting::AddTasks(const std::vector<Ref<Slot>>& slots)
{
    for (const Ref<Slot>& slot : slots)
        AddTask(slot, GoalWorth);
}

void FlyFishTargeting::AddTasksWhere(const SlotCondition& condition, int potencial)
{
    for (const Ref<Slot>& slot : CellsByColumn())
        if (condition(slot))
            AddTask(slot, potencial);
}

void FlyFishTargeting::FindKeySlotWithLockForFlyfish()
{
    // Writes to the list of the lesser targets, not to the goal list that `AddTask` fills. An
    // element without a cell is logged and skipped.
    const auto add = [this](Ref<Slot> slot, bool onlyOpen) {
        if (!slot)
            Log("flyfish:: 自己所在格子异常");
        else if (!onlyOpen || slot->IsSlotCanBeFocusedByPlane())
            NoneTaskTargetSlotListForFlyfish.push_back({slot, slot->GetChip(), BlockerWorth});
    };
    // Locks are listed even if their cell refuses to be aimed at; blocks have to pass that check.
    for (const Ref<Lock>& lock : FieldAssistant::GetCachedItems<Lock>())
        add(lock->slot, false);
    for (const Ref<Block>& block : FieldAssistant::GetCachedItems<Block>())
        add(block->slot, true);
    // Grass is the fallback when nothing is in the list, and entries from before this call count
    // as well. The grass cells go to the goal list, so this one stays empty.
    if (NoneTaskTargetSlotListForFlyfish.empty() && FieldAssistant::HasCachedItems<Grass>())
        FindKeySlotForGrassCollectForFlyfish();
}

void FlyFishTargeting::FindKeySlotForGrassCollectForFlyfish()
{
    AddTasksWhere([](Ref<Slot> slot) { return Grids().grasses(slot->x, slot->y) > 0 && ChipOrCellIsOpen(slot); },
                  GoalWorth);
}

void FlyFishTargeting::FindKeyChipForColorBottleForFlyfish()
{
    // Bottles of the same colour list the same chips once per bottle. The repeats share their
    // cell's `focusedByUFO`, so a claim through one entry shows in the others.
    for (const Ref<ColorBottle>& bottle : FieldAssistant::GetCachedItems<ColorBottle>())
        FindKeyChipForSimpleChipForFlyfish(bottle->color);
}

void FlyFishTargeting::FindKeyChipForSimpleChipForFlyfish(int collectingTaskID)
{
    // The id alone is not enough here: the chip must also be a gem.
    // `FindKeyChipForTaskIDForFlyfish` matches chips of every type by id.
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (chip->GetSlot() && chip->chipType == Chip::GEM_CHIP_TYPE && chip->id == collectingTaskID)
            AddTask(chip->GetSlot(), GoalWorth);
}

void FlyFishTargeting::FindKeyChipForTaskIDForFlyfish(int collectingTaskID)
{
    Log("he: FindKeyChipForTaskIDForFlyfish");
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (chip->GetSlot() && chip->id == collectingTaskID)
            AddTask(chip->GetSlot(), GoalWorth);
}

void FlyFishTargeting::FindKeySlotForEnergyCollectForFlyfish()
{
    // Clovers count even if their chip refuses to be aimed at, as do the bubbles below; ground,
    // lizards and soda water must be open.
    AddTasks(CellsOf<UnicornClover>(false));
}

void FlyFishTargeting::FindKeySlotForGroundCollectForFlyfish()
{
    AddTasks(CellsOf<Ground>(true));
}

void FlyFishTargeting::FindKeySlotForLizardCollectForFlyfish()
{
    AddTasks(CellsOf<Lizard>(true));
}

void FlyFishTargeting::FindKeySlotForBubbleAbilityForFlyfish()
{
    AddTasks(CellsOf<BubbleAbility>(false));
}

void FlyFishTargeting::FindKeySlotForSodaWaterCollectForFlyfish()
{
    Log("flyfish:: FindKeySlotForSodaWaterCollectForFlyfish  in ");
    AddTasks(CellsOf<SodaWater>(true));
}

void FlyFishTargeting::FindKeySlotForTreasureMapCollectForFlyfish()
{
    for (const Ref<TreasureMap>& map : FieldAssistant::GetCachedItems<TreasureMap>()) {
        for (const Ref<Slot>& slot : CellsByColumn()) {
            // The map's bounds are inclusive on both axes, and only cells with grass inside them
            // count. A cell within two maps is listed for each.
            if (!slot->GetGrass() || slot->x < map->startX || slot->x > map->endX || slot->y < map->startY ||
                slot->y > map->endY)
                continue;
            // Honey is tested before the shell, so an open chip with both gets 41 and not 40. A
            // chip with neither gets 30.
            if (ChipIsOpen(slot) && slot->GetChip()->GetAbility<HoneyAbility>())
                AddTask(slot, HoneyedGoalWorth);
            else if (ChipIsOpen(slot))
                AddTask(slot, slot->GetShell() ? CoveredGoalWorth : GoalWorth);
            // Independent of the chip's entry, so one cell can be listed twice, for instance at 40
            // and at 30. `SetRocketDestinationList` takes such a cell once, from the entry that it
            // meets first.
            if (slot->IsSlotCanBeFocusedByPlane())
                AddTask(slot, GoalWorth);
        }
    }
}

void FlyFishTargeting::FindKeySlotForLampCollectForFlyfish()
{
    for (const Ref<Lamp>& lamp : FieldAssistant::GetCachedItems<Lamp>()) {
        const Ref<Slot> slot = lamp->GetChip()->GetSlot();
        // Lamps without a parent slot or a cell are logged and passed over, so that one of them
        // doesn't end the search for the rest.
        if (!lamp->GetChip()->parentSlot) {
            Log("flyfish:: 奶昔 是孤儿");
        } else if (!slot) {
            Log("flyfish:: 奶昔下方格子不存在所在格子异常，继续遍历下个奶昔");
        } else if (LeadsToCollector(slot)) {
            // Only a covered lamp makes its own cell a target. At 40 it ranks above the cells
            // below it, which get 31, because the cover has to go before clearing the way helps.
            if (slot->GetBlock() || slot->GetLock() || slot->GetShell())
                AddTask(slot, CoveredGoalWorth);
            findFishFlyTargetsBelowLamp(slot);
        }
    }
}

void FlyFishTargeting::findFishFlyTargetsBelowLamp(Ref<Slot> slot)
{
    // Steps before it tests, so the lamp's own cell is not added here. The walk ends when there is
    // no next cell.
    while ((slot = AnimationAssistant::GetNextSlotNotNullAsNewTargetSlot(slot, MoveDirection::Down, true)))
        if (ChipOrCellIsOpen(slot))
            AddTask(slot, BelowLampWorth);
}

void FlyFishTargeting::FindKeySlotForHoneyAbilityCollectForFlyfish()
{
    // Asks for honey and a chip, but not whether either can be aimed at. The worth of 20 keeps
    // these cells behind the goal cells at 30.
    AddTasksWhere([](Ref<Slot> slot) { return Grids().honey(slot->x, slot->y) > 0 && slot->GetChip(); }, HoneyWorth);
}

void FlyFishTargeting::FindKeySlotForSpreadJamForFlyfish()
{
    // Wants the cells that have no jam yet, provided that they hold a chip.
    AddTasksWhere([](Ref<Slot> slot) { return Grids().jam(slot->x, slot->y) < 1 && slot->GetChip(); }, GoalWorth);
}

void FlyFishTargeting::FindKeySlotForSimpleBlockDestroyForFlyfish(const SlotCondition& cond, int potencial)
{
    const auto qualifies = [&](Ref<Slot> slot) {
        // An empty `cond` falls back to asking for a block in the cell. With either test, the grid
        // must show a block level above 0 and the cell must be open.
        const bool wanted = cond ? cond(slot) : slot->GetBlock() != nullptr;
        return Grids().blocks(slot->x, slot->y) > 0 && wanted && slot->IsSlotCanBeFocusedByPlane();
    };
    AddTasksWhere(qualifies, potencial);
}

} // namespace Match3Engine
