/*
 * Scores the board's cells for a fish with a given cargo, sorts the useful ones and hands them out
 * as targets. A scan fills two raw lists, one for goal cells and one for the rest;
 * `OrderCandidates` turns them into ordered lists, from which a pick is then made. The lists must
 * be scanned before they are ordered. What spreads the fish is `focusedByUFO`, a counter on the
 * cell itself, so picks through different lists and objects see each other's claims.
 */
#include "match3/specials/chips/FlyFishTargeting.h"

#include "core/RandFuncs.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

namespace Match3Engine {

namespace {

/// A cell that is worth this much serves a goal.
constexpr int TaskWorth = 100;
/// A cell that so many fish aim at is never picked.
constexpr int FocusLimit = 100;

/// A cell takes as many fish as it takes hits.
bool HasRoomForFish(const Slot& slot, bool isTaskTarget)
{
    // With 3 levels, a cell is open to another fish while 0, 1 or 2 aim at it and full at 3. The
    // chip's own level counts only if the cell has no levels.
    if (const int levels = slot.BlockGrassHoneyLevels(); levels > 0)
        return slot.focusedByUFO < levels && (isTaskTarget || !slot.waitChip);
    if (const Ref<Chip> chip = slot.GetChip(); chip && chip->level > 0)
        return slot.focusedByUFO < chip->level;
    return slot.focusedByUFO <= 0 && !(isTaskTarget && slot.waitChip);
}

} // namespace

std::vector<Ref<Slot>> FlyFishTargeting::CellsByColumn()
{
    std::vector<Ref<Slot>> cells;
    for (int x = 0; x < FieldAssistant::Width(); ++x)
        for (int y = 0; y < FieldAssistant::Height(); ++y)
            if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(x, y))
                cells.push_back(slot);
    return cells;
}

int FlyFishTargeting::RewardsOf(Ref<Slot> slot) const
{
    if (!slot || slot->GetObstacle())
        return 0;
    // A random bomb's blast isn't known yet, so the cell is scored with the explosion map of
    // `Bomb_FishFly`.
    const BombType blast = carried == BombType::RandomBomb ? BombType::Bomb_FishFly : carried;
    return SessionAssistant::main->GetFishCarriedBombPowerupRewards(Constants::GetExplosionMap(blast), slot);
}

void FlyFishTargeting::MostValuedTaskTargetChipCheck()
{
    // Cleared before the check of the level's logic, so that a level without `CollectLevelLogic`
    // ends up with empty lists and not with old entries.
    TaskTargetSlotListForFlyfish.clear();
    NoneTaskTargetSlotListForFlyfish.clear();
    if (!SessionAssistant::logic.Is<CollectLevelLogic>()) {
        engine::Log("flyfish:: collectLogic == null");
        return;
    }
    // A worth of 100 goes to the goal list and 99 to the other; 0 goes to neither.
    for (const Ref<Slot>& slot : CellsByColumn())
        if (const int worth = RewardsOf(slot); worth > 0)
            (worth >= TaskWorth ? TaskTargetSlotListForFlyfish : NoneTaskTargetSlotListForFlyfish)
                .push_back({slot, slot->GetChip(), worth});
}

void FlyFishTargeting::updateList()
{
    engine::Log("flyfish:: updateList");
    MostValuedTaskTargetChipCheck();
}

FlyFishTargeting::KeySlots FlyFishTargeting::GetOrderedPotentialKeySlots(bool isTaskTarget)
{
    KeySlots& source = isTaskTarget ? TaskTargetSlotListForFlyfish : NoneTaskTargetSlotListForFlyfish;
    // Sorted ascending in place, then copied backwards. At equal worth the higher y comes first,
    // then the smaller x: (2, 5), (4, 5), (2, 3).
    std::ranges::stable_sort(
        source, {}, [](const KeySlot& entry) { return std::tuple(entry.potencial, entry.slot->y, -entry.slot->x); });
    KeySlots admitted;
    std::copy_if(source.rbegin(), source.rend(), std::back_inserter(admitted),
                 [&](const KeySlot& entry) { return HasRoomForFish(*entry.slot, isTaskTarget); });
    return admitted;
}

void FlyFishTargeting::OrderCandidates()
{
    taskTargetList = GetOrderedPotentialKeySlots(true);
    noneTaskTargetList = GetOrderedPotentialKeySlots(false);
}

int FlyFishTargeting::TaskCapacity() const
{
    // A cell without levels still takes one fish: levels of 3, 0 and 2 give a capacity of 6.
    int capacity = 0;
    for (const KeySlot& entry : taskTargetList)
        capacity += std::max(entry.slot->BlockGrassHoneyLevels(), 1);
    return capacity;
}

std::optional<FlyFishTargeting::KeySlot> FlyFishTargeting::GetUFOTargetSlot(const KeySlots& list)
{
    // The first of equal minimums wins, so in an ordered list the better cell goes first. With
    // counters 1, 0, 0 the second entry is picked and raised to 1, and the next call takes the
    // third.
    const auto least =
        std::ranges::min_element(list, {}, [](const KeySlot& entry) { return entry.slot->focusedByUFO; });
    if (least == list.end() || least->slot->focusedByUFO >= FocusLimit)
        return {};
    ++least->slot->focusedByUFO;
    return *least;
}

FlyFishTargeting::KeySlot FlyFishTargeting::PickTarget(const KeySlots& list)
{
    if (const auto pick = GetUFOTargetSlot(list))
        return *pick;
    const Ref<Slot> slot = FieldAssistant::main->GetRandomSlot([](Ref<Slot> cell) { return !cell->GetObstacle(); },
                                                               [](Ref<Slot>) { return true; });
    if (!slot)
        return {};
    ++slot->focusedByUFO;
    return {slot, slot->GetChip(), 0};
}

void FlyFishTargeting::SetRocketDestinationList(KeySlots& destList, const KeySlots& sourceList, int rocketAmount)
{
    constexpr size_t MostCells = 10;
    constexpr int MostFocus = 4;
    KeySlots cells;
    std::vector<float> weights;
    // Each pass admits cells with one more fish, so the least aimed-at fill the ten places first.
    // Later passes meet the same cells again, hence the check for repeats. A cell with 5 or more
    // fish never gets in.
    for (int focus = 0; focus <= MostFocus; ++focus) {
        for (const KeySlot& entry : sourceList) {
            if (cells.size() < MostCells && entry.slot->focusedByUFO <= focus &&
                std::ranges::none_of(cells, [&](const KeySlot& cell) { return cell.slot == entry.slot; })) {
                cells.push_back(entry);
                weights.push_back(static_cast<float>(entry.potencial));
            }
        }
    }
    // Gives the draw one weight to work on. Index 0 is then not below the cell count of 0, so
    // nothing is appended.
    if (weights.empty())
        weights.push_back(0);

    for (int i = 0; i < rocketAmount; ++i) {
        if (const int index = RandFuncs::Sample(weights); index < std::ssize(cells)) {
            destList.push_back(cells[index]);
            // Keeps later draws off this cell. Unlike `GetUFOTargetSlot`, the draw leaves
            // `focusedByUFO` as it is.
            weights[index] = 0;
        }
    }
}

std::vector<Ref<Slot>> FlyFishTargeting::GetRandomTable(const std::map<int, std::vector<Ref<Slot>>>& table)
{
    // Joins the lists in ascending order of their keys.
    std::vector<Ref<Slot>> cells;
    for (const auto& [key, list] : table)
        cells.insert(cells.end(), list.begin(), list.end());
    return cells;
}

} // namespace Match3Engine
