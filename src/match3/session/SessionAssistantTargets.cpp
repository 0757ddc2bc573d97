// What the cells are worth to a flying fish.
#include "match3/session/SessionAssistant.h"

#include "match3/blockers/multicell/MultiBlock.h"
#include "match3/blockers/multicell/MultiBlockClearBox.h"
#include "match3/blockers/multicell/MultiBlockIceSculpture.h"
#include "match3/blockers/multicell/MultiBlockSafebox.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/blocks/Mailbox.h"
#include "match3/elements/blocks/WoodenBox.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

namespace Match3Engine {
namespace {

/// Sums what speaks for a cell; at the centre of the blast each reason counts one more.
struct Tally {
    // A reason that doesn't apply adds nothing, not even the bonus. One of 3 counts 4 at the
    // centre.
    void Add(bool applies, int amount) { total += applies ? amount + bonus : 0; }

    int bonus = 0;
    int total = 0;
};

/// The block is of one of these kinds, and not yet broken.
template <class... Kinds>
bool Stands(Ref<Block> block)
{
    return (block.Is<Kinds>() || ...) && block->level > 0;
}

bool HoldsAny(const Slot& slot, std::initializer_list<int> ids)
{
    const Ref<Chip> chip = slot.GetChip();
    return chip && std::ranges::count(ids, chip->id) > 0;
}

bool HasOpenMailbox(const Slot& slot)
{
    return slot.GetBlock().Is<Mailbox>() && !slot.GetBlock().As<Mailbox>()->IsClosed;
}

bool HasGrass(const Slot& slot)
{
    return slot.GetGrass() && slot.GetGrass()->level > 0;
}

bool HasHoney(const Slot& slot)
{
    return static_cast<bool>(slot.GetAbility<HoneyAbility>());
}

void RateObstacles(const Slot& slot, Tally& tally)
{
    const Ref<Block> block = slot.GetBlock();
    const bool isLarge = block.Is<MultiBlock>() || block.Is<MultiBlockClearBox>() ||
                         block.Is<MultiBlockIceSculpture>() || block.Is<MultiBlockSafebox>();
    tally.Add(HasHoney(slot), 101);
    tally.Add(HasOpenMailbox(slot), 3);
    // A closed mailbox gets nothing from this line or the one above, and a large block is left to
    // the next, so no block is rated twice here.
    tally.Add(block && !block.Is<Mailbox>() && !isLarge, 3);
    tally.Add(isLarge && block->level > 0, 12);
    tally.Add(HasGrass(slot), 2);
    tally.Add(HoldsAny(slot, {ChipType::PebbleLikeJar, ChipType::Pebble, ChipType::Coin}), 2);
    tally.Add(static_cast<bool>(slot.GetLock()), 3);
    tally.Add(static_cast<bool>(slot.GetShell()), 3);
    tally.Add(HoldsAny(slot, {ChipType::Cap}), 2);
    // A jar, coin or pebble counts in both lists, 2 + 1, while a pig or vase gets only the 1. At
    // the centre the two reasons give 5 instead of 3.
    tally.Add(HoldsAny(slot, {ChipType::PebbleLikeJar, ChipType::PebbleLikePig, ChipType::PebbleLikeVase,
                              ChipType::Coin, ChipType::Pebble}),
              1);
}

void RateForGoal(const Slot& slot, int goal, bool isBelowLamp, Tally& tally)
{
    constexpr int GoalItem = 100;
    constexpr int LargeGoalItem = 112;
    const Ref<Block> block = slot.GetBlock();
    const bool holdsGoal = HoldsAny(slot, {goal});
    // Asked for each unfinished goal whatever its id, so two open goals give a standing sculpture
    // 224.
    tally.Add(Stands<MultiBlockIceSculpture>(block), LargeGoalItem);
    switch (goal) {
    case ChipType::Lamp:
    // A cell that holds the goal itself counts only while it is locked, and another cell only when
    // it is in the list of those below a lamp.
    case ChipType::ChipMilkShake: return holdsGoal ? tally.Add(slot.locked, 125) : tally.Add(isBelowLamp, 122);
    case ChipType::Honey: return tally.Add(HasHoney(slot), GoalItem);
    case ChipType::PebbleLikeJar:
    case ChipType::PebbleLikePig:
    case ChipType::PebbleLikeVase:
    case ChipType::Coin:
    case ChipType::Pebble: return tally.Add(holdsGoal, GoalItem);
    case ChipType::Mailbox: return tally.Add(HasOpenMailbox(slot), GoalItem);
    case ChipType::Grass: return tally.Add(HasGrass(slot), GoalItem);
    case ChipType::WoodenBox: return tally.Add(Stands<WoodenBox>(block), GoalItem);
    case ChipType::Stone: return tally.Add(Stands<Stone>(block), GoalItem);
    case ChipType::MultiSlotBlock: return tally.Add(Stands<MultiBlock>(block), LargeGoalItem);
    case ChipType::MultiBlockClearBox: return tally.Add(Stands<MultiBlockClearBox>(block), LargeGoalItem);
    case ChipType::MultiSlotSafeBox: return tally.Add(Stands<MultiBlockSafebox>(block), LargeGoalItem);
    // Other ids count only if they are colours, that is below ColorCount, and the cell holds that
    // colour.
    default: return tally.Add(goal < ColorCount && holdsGoal, GoalItem);
    }
}

// An empty, uncovered cell is not in the way, nor is one that holds a ChipMilkShake, whatever else
// lies there.
bool IsInLampsWay(const Slot& slot)
{
    return (slot.GetChip() || slot.GetBlock() || slot.GetLock() || slot.IsCovered()) &&
           !HoldsAny(slot, {ChipType::ChipMilkShake});
}

} // namespace

int SessionAssistant::GetFishCarriedBombPowerupRewards(const Constants::Shape& explosionMap, Ref<Slot> slot) const
{
    if (!slot)
        return 0;
    // Worked out once for the whole shape, as the list is the same for each of its cells.
    const std::vector<Ref<Slot>> slotsBelowLamp = GetSlotsBelowLamp();
    int rewards = 0;
    // The centre bonus goes to index 0, so the first offset of the map has to be the centre. The
    // index also advances for cells that turn out to be missing, which are worth 0.
    for (int i = 0; const Position offset : explosionMap)
        rewards += CalSlotPotenticalForUFO(FieldAssistant::main->GetSlot(slot->x + offset.x, slot->y + offset.y),
                                           slotsBelowLamp, i++);
    return rewards;
}

std::vector<Ref<Slot>> SessionAssistant::GetSlotsBelowLamp() const
{
    std::vector<Ref<Slot>> slots;
    for (const Ref<Lamp>& lamp : FieldAssistant::GetCachedItems<Lamp>()) {
        const Ref<Chip> chip = lamp ? lamp->GetComponent<Chip>() : nullptr;
        if (!chip || !chip->GetSlot())
            continue;
        // Runs down until there is no further cell. Two lamps in one column meet the same cells,
        // and the count keeps these from being listed twice.
        for (Ref<Slot> slot = (*chip->GetSlot())[Side::Bottom]; slot; slot = (*slot)[Side::Bottom])
            if (IsInLampsWay(*slot) && std::ranges::count(slots, slot) == 0)
                slots.push_back(slot);
    }
    return slots;
}

int SessionAssistant::CalSlotPotenticalForUFO(Ref<Slot> slot2, const std::vector<Ref<Slot>>& slotsBelowLamp,
                                              int i) const
{
    // A cell whose chip is already being destroyed is worth nothing, unless a block is there as
    // well; then it is rated as usual.
    if (!slot2 || slot2->GetObstacle() || (slot2->GetChip() && slot2->GetChip()->destroing && !slot2->GetBlock()))
        return 0;
    Tally tally{.bonus = i == 0 ? 1 : 0};
    RateObstacles(*slot2, tally);
    // Under another kind of logic only the obstacles count. Under this one, a lone pebble at the
    // centre that is the only open goal gets 3 + 2 + 101 = 106.
    if (const auto collectLogic = logic.As<CollectLevelLogic>())
        for (const auto& task : collectLogic->TaskList)
            if (task->Collected() < task->Need())
                RateForGoal(*slot2, task->TargetId(), std::ranges::count(slotsBelowLamp, slot2) > 0, tally);
    return tally.total;
}

int SessionAssistant::GetBombTypeActivatePotencials(BombType bombTypeFrom, BombType bombTypeTo)
{
    // A row for each partner, from none on; a column for each bomb.
    static constexpr int Worth[7][6] = {{9, 11, 6, 25, 0, 28},   {19, 19, 15, 45, 0, 56}, {19, 19, 15, 45, 0, 56},
                                        {15, 15, 12, 31, 0, 64}, {45, 45, 31, 50, 0, 64}, {},
                                        {56, 56, 56, 64, 0, 81}};
    // A bombTypeTo of -1 means row 0. A lower value becomes a huge size_t, which the size test
    // below answers with 0. Types 5 and 5 give row 6, column 5, worth 81.
    const auto row = static_cast<size_t>(static_cast<int>(bombTypeTo) + 1);
    const auto column = static_cast<size_t>(bombTypeFrom);
    return row < std::size(Worth) && column < std::size(Worth[0]) ? Worth[row][column] : 0;
}

Ref<Slot> SessionAssistant::GetNextNoneBlockedSlot(Ref<Slot> currSlot, MoveDirection dir)
{
    // currSlot is dereferenced without a test, so it must not be null.
    return (*currSlot)[Utils::SideOf(dir)];
}

} // namespace Match3Engine
